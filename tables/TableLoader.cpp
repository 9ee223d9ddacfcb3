#include "tables/TableLoader.h"

#include "app/core/AppError.h"
#include "app/core/RegularFile.h"
#include "tables/NumberScanner.h"
#include "tables/TableParser.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace TableLoader {

namespace {

[[noreturn]] void raiseSystemError(int error) {
    switch (error) {
    case ENOENT:
        throw AppError("File not found");
    case ENOTDIR:
    case ENAMETOOLONG:
        throw AppError("Invalid filename");
    case EMFILE:
    case ENFILE:
        throw AppError("Too many open files");
    case EACCES:
    case EPERM:
    case EISDIR:
        throw AppError("File access denied");
    default:
        throw NumberedIoError("I/O error " + std::to_string(error), error);
    }
}

constexpr std::size_t PieceSize = 256 * 1024;

// From this size on a file is read on a thread of its own while this one parses what has arrived,
// so that the system's copy of the bytes and the parse run side by side. A smaller file is read
// in less time than a thread takes to start.
constexpr std::size_t ReadAlongsideFrom = 4 * 1024 * 1024;

// Reads up to the buffer's capacity on a thread of its own, handing each piece to `parser` as it
// arrives. Returns the bytes read: fewer than the capacity where the file ended sooner.
std::size_t readAlongside(int descriptor, FileBytes& bytes, TableParser& parser) {
    // The bytes read so far, with Done set once the reading thread has finished.
    constexpr std::size_t Done = std::size_t(1) << (sizeof(std::size_t) * 8 - 1);
    std::atomic<std::size_t> arrived{0};
    int error = 0;
    char* const data = bytes.data();
    const std::size_t capacity = bytes.capacity();
    {
        // Joined when this block is left, even by an exception from the parse.
        const std::jthread reader([&] {
            std::size_t filled = 0;
            while (filled < capacity) {
                const ssize_t got = ::read(descriptor, data + filled, std::min(PieceSize, capacity - filled));
                if (got < 0 && errno == EINTR) {
                    continue;
                }
                if (got < 0) {
                    error = errno;
                }
                if (got <= 0) {
                    break;
                }
                filled += std::size_t(got);
                arrived.store(filled, std::memory_order_release);
                arrived.notify_one();
            }
            arrived.store(filled | Done, std::memory_order_release);
            arrived.notify_one();
        });
        std::size_t parsed = 0;
        for (std::size_t state = 0; (state & Done) == 0;) {
            arrived.wait(parsed, std::memory_order_acquire);
            state = arrived.load(std::memory_order_acquire);
            const std::size_t available = state & ~Done;
            if (available > parsed) {
                bytes.setSize(available);
                parser.feed(data, available);
                parsed = available;
            }
        }
    }
    if (error != 0) {
        raiseSystemError(error);
    }
    return bytes.size();
}

// Reads the file in pieces that the processor's cache holds, each parsed as soon as it is read, into
// storage that nothing touched before.
std::int32_t readTable(const std::string& fileName, int columnCount, CategoryTable& table) {
    RegularFile file(fileName.c_str());
    if (!file.isOpen()) {
        // Only a regular file is read: a folder, FIFO or device of that name is refused.
        raiseSystemError(file.error() != 0 ? file.error() : EACCES);
    }
    const struct stat& info = file.status();
    if (std::uint64_t(info.st_size) > std::numeric_limits<std::uint32_t>::max()) {
        raiseSystemError(EFBIG);
    }
    FileBytes bytes{std::size_t(info.st_size)};
    TableParser parser(columnCount, bytes.capacity());
    std::size_t filled = bytes.capacity() >= ReadAlongsideFrom ? readAlongside(file.descriptor(), bytes, parser) : 0;
    char probe[4096];
    for (;;) {
        // Read into the buffer while it has room; once it is full, a small probe
        // tells whether the file grew since fstat, without growing the buffer for nothing.
        const bool full = filled == bytes.capacity();
        const ssize_t got =
            full ? ::read(file.descriptor(), probe, sizeof probe)
                 : ::read(file.descriptor(), bytes.data() + filled, std::min(PieceSize, bytes.capacity() - filled));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            raiseSystemError(errno);
        }
        if (got == 0) {
            break;
        }
        if (full) {
            if (filled + std::size_t(got) > std::numeric_limits<std::uint32_t>::max()) {
                raiseSystemError(EFBIG);
            }
            bytes.reserve(std::min<std::size_t>(std::max(filled * 2, filled + std::size_t(got)),
                                                std::numeric_limits<std::uint32_t>::max()));
            std::memcpy(bytes.data() + filled, probe, std::size_t(got));
        }
        filled += std::size_t(got);
        bytes.setSize(filled);
        parser.feed(bytes.data(), filled);
    }
    return parser.finish(std::move(bytes), table);
}

} // namespace

std::optional<std::int32_t> parseCountToken(std::string_view token) {
    const auto [afterSign, negative] = NumberScanner::sign(token, 0);
    const auto [digitsStart, base] = NumberScanner::radix(token, afterSign);
    if (digitsStart == token.size()) {
        return std::nullopt;
    }
    // Eight hexadecimal digits at most; decimal digits up to 2147483648, the magnitude of the lowest value.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : 0x80000000u;
    std::uint64_t value = 0;
    for (std::size_t pos = digitsStart; pos < token.size(); ++pos) {
        const int digit = NumberScanner::digitValue(token[pos], base);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * base + std::uint64_t(digit);
        if (value > limit) {
            return std::nullopt;
        }
    }
    if (base == 16) {
        // The bits of a 32-bit value, the highest bit set reading as negative.
        const std::uint32_t bits = std::uint32_t(value);
        return std::int32_t(negative ? 0u - bits : bits);
    }
    if (!negative && value > std::uint64_t(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return std::int32_t(negative ? -std::int64_t(value) : std::int64_t(value));
}

std::int32_t parseTable(std::string_view bytes, int columnCount, CategoryTable& table) {
    FileBytes file(bytes);
    TableParser parser(columnCount, file.size());
    parser.feed(file.data(), file.size());
    return parser.finish(std::move(file), table);
}

void LoadCategoryTable(const std::string& fileName, int columnCount, CategoryTable& table, std::int32_t& count) {
    try {
        count = readTable(fileName, columnCount, table);
    } catch (const std::bad_alloc&) {
        // A file that the memory cannot hold cannot be read, as the system would say it.
        raiseSystemError(ENOMEM);
    }
}

} // namespace TableLoader
