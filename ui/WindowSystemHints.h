#pragma once

class QWidget;

// What an X11 window manager is told about a window beyond what Qt's window flags can say, and
// what it has done with the window.
//
// Each call creates the window's native window if it has none yet, so it belongs after the
// window's flags and title are set; on other platforms (Wayland, offscreen) the hints do nothing.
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

// Whether what is painted into the window now reaches the screen. Under X11 that needs the
// window manager's frame mapped too, which comes after the window itself is mapped and Qt calls
// it exposed; elsewhere Qt's word is taken.
bool isViewable(QWidget& window);

} // namespace WindowSystemHints
