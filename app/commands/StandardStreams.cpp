#include "app/commands/StandardStreams.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace StandardStreams {

void reportWriteError(const WriteFailed& failure) {
    try {
        writeErr("brenk-rudida: write error: " + std::string(std::strerror(failure.error)) + "\n");
    } catch (const WriteFailed&) {
        // Standard error is gone too: the exit status is all that is left to tell.
    }
}

} // namespace StandardStreams
