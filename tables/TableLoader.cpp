#include "tables/TableLoader.h"

#include "app/core/AppError.h"
#include "app/core/RegularFile.h"
#include "tables/NumberScanner.h"
#include "tables/TableParser.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <sys/stat.h>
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
    constexpr std::size_t pieceSize = 256 * 1024;
    FileBytes bytes{std::size_t(info.st_size)};
    TableParser parser(columnCount, bytes.capacity());
    std::size_t filled = 0;
    char probe[4096];
    for (;;) {
        // Read into the buffer while it has room; once it is full, a small probe
        // tells whether the file grew since fstat, without growing the buffer for nothing.
        const bool full = filled == bytes.capacity();
        const ssize_t got =
            full ? ::read(file.descriptor(), probe, sizeof probe)
                 : ::read(file.descriptor(), bytes.data() + filled, std::min(pieceSize, bytes.capacity() - filled));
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
