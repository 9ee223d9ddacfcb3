#pragma once

// Makes the windows readable by screen readers as the windows of other programs are: the main
// window, the splash, the table window and its comparison are frames named by their captions, and the application is
// named by its title, "Brenk Rudida", where Qt would give its id, the window class that desktops know it by. A plain
// widget window would read as an unnamed filler.
namespace WindowAccessible {
// Call before any screen reader asks for the application, as soon as it is made.
void installFactory();
} // namespace WindowAccessible
