#pragma once

class QObject;

// Starts learning from the desktop whether a screen reader follows the keyboard focus, and tells ScreenReader
// now and whenever that changes. What it learns it from is the platform's: the accessibility bus's registry under
// X11 and Wayland (AccessibilityBusWatch), the system's screen reader flag on Windows. What it starts is owned by
// `parent`.
void startScreenReaderWatch(QObject* parent);
