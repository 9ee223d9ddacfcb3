/*
 * Writes text straight to the descriptors and throws the errno of a failure. guard() must run
 * before other files are opened: it puts /dev/null in closed descriptors and marks them.
 * writeAll() refuses marked ones, as /dev/null would swallow the text without an error.
 */
#include "app/commands/StandardStreams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace StandardStreams {

namespace {

// Whether each of the three streams was closed when the program started.
bool closedAtStart[3] = {false, false, false};

void writeAll(int descriptor, std::string_view text) {
    if (closedAtStart[descriptor]) {
        throw WriteFailed{EBADF};
    }
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw WriteFailed{errno};
        }
        // After a short write, say 4096 of 10000 bytes, the loop sends the rest.
        text.remove_prefix(std::size_t(written));
    }
}

} // namespace

void guard() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free descriptor is this one.
            if (::open("/dev/null", O_RDWR) == descriptor) {
                closedAtStart[descriptor] = true;
            }
        }
    }
}

void writeOut(std::string_view text) {
    writeAll(STDOUT_FILENO, text);
}

void writeErr(std::string_view text) {
    writeAll(STDERR_FILENO, text);
}

void closeOut() {
    if (closedAtStart[STDOUT_FILENO]) {
        return;
    }
    // An interrupted close is not retried: the descriptor may already be free.
    if (::close(STDOUT_FILENO) != 0 && errno != EINTR) {
        throw WriteFailed{errno};
    }
}

} // namespace StandardStreams
