#pragma once

class QPalette;
class QWidget;

// The colours the windows were designed with. Their navy, purple, maroon and teal texts were
// chosen against a light button face; on a dark desktop theme's face they cannot be read. So
// the program's own windows keep the style's standard light palette whatever the desktop's
// theme, while the dialogs that Qt draws (the folder chooser, the error box) follow the desktop.
namespace DesignPalette {
QPalette palette();
// Gives `window` and everything in it the design's palette.
void applyTo(QWidget* window);
} // namespace DesignPalette
