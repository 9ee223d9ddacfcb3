#pragma once

#include <string_view>

// Standard output and error as the commands write them: with the system's own write, every write checked. A
// script must be able to tell a lost export from a good one, so the first failure ends the command.
namespace StandardStreams {

// Thrown by a write that failed, with the system's error number.
struct WriteFailed {
    int error = 0;
};

// Makes sure that descriptors 0, 1 and 2 are open, so that no file the program opens later takes the place of a
// stream that was closed when the program started. Writes to such a stream fail, as the stream is gone.
void guard();

// Writes all of `text` to standard output or error. Throws WriteFailed when the system refuses it; a closed
// pipe kills the program with SIGPIPE, or, where that signal is ignored, fails with EPIPE.
void writeOut(std::string_view text);
void writeErr(std::string_view text);

// Closes standard output after the last write, which reports errors that only the close finds. Throws WriteFailed.
void closeOut();

// "brenk-rudida: write error: <what the system says>" on standard error, if it can still be written.
void reportWriteError(const WriteFailed& failure);

} // namespace StandardStreams
