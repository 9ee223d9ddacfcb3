#pragma once

class QWidget;

// What an X11 window manager is told about a window beyond what Qt's window flags can say.
//
// Each call creates the window's native window if it has none yet, so it belongs after the
// window's flags and title are set; on other platforms (Wayland, offscreen) it does nothing.
namespace WindowSystemHints {

// Shows no caption at all. Qt puts the application name in place of an empty title, so that
// taskbars and pagers would otherwise name the window after the program.
void showNoCaption(QWidget& window);

// A thin dialog frame with no title bar, system menu or buttons; the window may be moved but
// not closed, resized, minimised or maximised. Qt's flags offer a frame only with a title bar.
void showBareDialogFrame(QWidget& window);

// Keeps an owned window an ordinary top-level window for the window manager, which would
// otherwise treat it as a dialog and drop its maximise button. Call it before each showing.
void markOrdinaryWindow(QWidget& window);

} // namespace WindowSystemHints
