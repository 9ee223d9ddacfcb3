#pragma once

// Makes the main window a frame to screen readers, named by its caption, as the windows of
// other programs are; a plain widget window would read as an unnamed filler.
namespace WindowAccessible {
void installFactory();
} // namespace WindowAccessible
