#pragma once

// Runs the program: splash window, main window with its loading, then the event loop.
int runProgram(int argc, char** argv);
