#include "tables/TableLoader.h"

#include "app/core/AppError.h"
#include "app/core/RegularFile.h"
#include "tables/NumberScanner.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace TableLoader {

namespace {

constexpr char ctrlZ = 0x1A;
constexpr std::size_t maxTokenBytes = 32;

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

std::string readWholeFile(const std::string& fileName) {
    RegularFile file(fileName.c_str());
    if (!file.isOpen()) {
        // Only a regular file is read: a folder, FIFO or device of that name is refused.
        raiseSystemError(file.error() != 0 ? file.error() : EACCES);
    }
    const struct stat& info = file.status();
    if (std::uint64_t(info.st_size) > std::numeric_limits<std::uint32_t>::max()) {
        raiseSystemError(EFBIG);
    }
    std::string bytes;
    bytes.resize(std::size_t(info.st_size));
    std::size_t filled = 0;
    char probe[4096];
    for (;;) {
        // Read into the buffer while it has room; once it is full, a small probe
        // tells whether the file grew since fstat, without growing the buffer for nothing.
        const bool full = filled == bytes.size();
        const ssize_t got = full ? ::read(file.descriptor(), probe, sizeof probe)
                                 : ::read(file.descriptor(), bytes.data() + filled, bytes.size() - filled);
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
            if (bytes.size() + std::size_t(got) > std::numeric_limits<std::uint32_t>::max()) {
                raiseSystemError(EFBIG);
            }
            bytes.append(probe, std::size_t(got));
        }
        filled += std::size_t(got);
    }
    bytes.resize(filled);
    return bytes;
}

// Removes stray CRs (not followed by LF) from a cell and cuts it at a Ctrl-Z.
std::string cleanCell(std::string_view text) {
    text = text.substr(0, std::min(text.size(), text.find(ctrlZ)));
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c != '\r') {
            clean.push_back(c);
        }
    }
    return clean;
}

// The number of bits set in a 16-bit mask. Without a processor instruction for it, which not every
// x86-64 has, a count through the compiler is a call into the runtime library per block of sixteen
// bytes; these few steps add the bits up in place.
inline unsigned bitsSetIn16(unsigned mask) {
    mask = mask - ((mask >> 1) & 0x5555u);
    mask = (mask & 0x3333u) + ((mask >> 2) & 0x3333u);
    mask = (mask + (mask >> 4)) & 0x0F0Fu;
    return (mask + (mask >> 8)) & 0x1Fu;
}

// Where the cell lines end and how many there are.
struct LineScan {
    std::size_t lineCount = 0;
    std::size_t linesEnd = 0;
};

// Finds the line ends from `from` on, up to `maxLines` lines, keeping the start
// of every eighth line. Sixteen bytes are compared at a time where the processor allows.
LineScan scanLines(const char* data, std::size_t from, std::size_t size, std::uint64_t maxLines,
                   std::vector<std::uint32_t>& checkpoints) {
    LineScan scan;
    if (from >= size || maxLines == 0) {
        scan.linesEnd = std::min(from, size);
        return scan;
    }
    checkpoints.reserve(
        std::size_t(std::min<std::uint64_t>(maxLines, (size - from) / 4 + 1) / CategoryTable::LinesPerCheckpoint) + 1);
    checkpoints.push_back(std::uint32_t(from));
    std::uint64_t lines = 0; // line ends seen so far
    std::size_t pos = from;
    auto onLineEnd = [&](std::size_t at) {
        ++lines;
        scan.linesEnd = at + 1;
        if (lines % CategoryTable::LinesPerCheckpoint == 0 && at + 1 < size) {
            checkpoints.push_back(std::uint32_t(at + 1));
        }
    };
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    while (pos + 16 <= size && lines < maxLines) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lf)));
        const unsigned found = bitsSetIn16(mask);
        // Most blocks need no checkpoint and do not reach the last line: count their line ends at once.
        if (lines % CategoryTable::LinesPerCheckpoint + found < CategoryTable::LinesPerCheckpoint &&
            lines + found < maxLines) {
            lines += found;
            pos += 16;
            continue;
        }
        while (mask != 0 && lines < maxLines) {
            onLineEnd(pos + unsigned(__builtin_ctz(mask)));
            mask &= mask - 1;
        }
        if (lines >= maxLines) {
            break;
        }
        pos += 16;
    }
#endif
    if (lines < maxLines) {
        // The rest, or everything where no vector compare is at hand.
        std::size_t at = pos;
        while (at < size && lines < maxLines) {
            const void* hit = std::memchr(data + at, '\n', size - at);
            if (!hit) {
                break;
            }
            const std::size_t offset = std::size_t(static_cast<const char*>(hit) - data);
            onLineEnd(offset);
            at = offset + 1;
        }
    }
    if (lines >= maxLines) {
        // The cell lines end after the last one's LF; lines after them are ignored.
        scan.lineCount = std::size_t(maxLines);
        // A checkpoint past the last cell line is not needed.
        if (checkpoints.size() >
            (scan.lineCount + CategoryTable::LinesPerCheckpoint - 1) / CategoryTable::LinesPerCheckpoint) {
            checkpoints.pop_back();
        }
    } else {
        // The file ended first: a last line without a line end counts too.
        const bool unterminated = size > 0 && data[size - 1] != '\n';
        scan.lineCount = std::size_t(lines) + (unterminated ? 1 : 0);
        scan.linesEnd = size;
    }
    return scan;
}

// The offsets of the CRs in [from, end) that no LF follows. Every line of a
// CR LF file holds a CR, so they are compared sixteen bytes at a time.
std::vector<std::size_t> strayCarriageReturns(const char* data, std::size_t from, std::size_t end, std::size_t size) {
    std::vector<std::size_t> found;
    std::size_t pos = from;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    // The block and the block one byte further must both lie within the buffer.
    while (pos + 17 <= size && pos + 16 <= end) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos + 1));
        unsigned stray =
            unsigned(_mm_movemask_epi8(_mm_andnot_si128(_mm_cmpeq_epi8(next, lf), _mm_cmpeq_epi8(block, cr))));
        while (stray != 0) {
            found.push_back(pos + unsigned(__builtin_ctz(stray)));
            stray &= stray - 1;
        }
        pos += 16;
    }
#endif
    for (; pos < end; ++pos) {
        if (data[pos] == '\r' && !(pos + 1 < size && data[pos + 1] == '\n')) {
            found.push_back(pos);
        }
    }
    return found;
}

// The index of the cell line that holds byte `offset`.
std::size_t lineIndexAt(const char* data, const std::vector<std::uint32_t>& checkpoints, std::size_t offset) {
    auto it = std::upper_bound(checkpoints.begin(), checkpoints.end(), std::uint32_t(offset));
    const std::size_t checkpoint = std::size_t(it - checkpoints.begin()) - 1;
    std::size_t index = checkpoint * CategoryTable::LinesPerCheckpoint;
    const char* at = data + checkpoints[checkpoint];
    while (true) {
        const void* lf = std::memchr(at, '\n', std::size_t(data + offset - at));
        if (!lf) {
            return index;
        }
        at = static_cast<const char*>(lf) + 1;
        ++index;
    }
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

std::int32_t parseTable(std::string bytes, int columnCount, CategoryTable& table) {
    const std::size_t size = bytes.size();
    const char* data = bytes.data();

    // The count token: skip control bytes and blanks, take the run of bytes above 0x20.
    std::size_t pos = 0;
    while (pos < size && static_cast<unsigned char>(data[pos]) <= 0x20 && data[pos] != ctrlZ) {
        ++pos;
    }
    std::int32_t count = 0;
    if (pos < size && data[pos] != ctrlZ) {
        const std::size_t tokenStart = pos;
        while (pos<size&& static_cast<unsigned char>(data[pos])> 0x20) {
            ++pos;
        }
        const std::string_view token(data + tokenStart, std::min(pos - tokenStart, maxTokenBytes));
        const auto parsed = parseCountToken(token);
        if (!parsed) {
            throw AppError("Invalid numeric input");
        }
        count = *parsed;
    }
    // A Ctrl-Z before the count ends the file: no cells follow.
    const bool endedByCtrlZ = pos < size && data[pos] == ctrlZ;

    // The rest of the count's line is skipped.
    std::size_t cellsStart = size;
    if (!endedByCtrlZ) {
        const void* lf = std::memchr(data + pos, '\n', size - pos);
        cellsStart = lf ? std::size_t(static_cast<const char*>(lf) - data) + 1 : size;
    }

    const std::uint64_t rowCount = count < 1 ? 1 : std::uint64_t(count);
    const std::uint64_t cellLines = std::uint64_t(std::max(columnCount, 0)) * rowCount;

    // One pass over the line ends keeps the start of every eighth cell line.
    std::vector<std::uint32_t> checkpoints;
    const LineScan scan = scanLines(data, cellsStart, size, cellLines, checkpoints);

    // Lines that hold a stray CR or a Ctrl-Z are rare: find them by scanning for those bytes alone.
    std::vector<std::size_t> oddLines;
    for (std::size_t offset : strayCarriageReturns(data, cellsStart, scan.linesEnd, size)) {
        oddLines.push_back(lineIndexAt(data, checkpoints, offset));
    }
    for (std::size_t at = cellsStart; at < scan.linesEnd;) {
        const void* hit = std::memchr(data + at, ctrlZ, scan.linesEnd - at);
        if (!hit) {
            break;
        }
        const std::size_t offset = std::size_t(static_cast<const char*>(hit) - data);
        oddLines.push_back(lineIndexAt(data, checkpoints, offset));
        at = offset + 1;
    }

    CategoryTable loaded;
    loaded.setRowCount(count);
    const std::size_t rows = std::size_t(loaded.rowCount());
    std::vector<std::pair<std::size_t, std::string>> cleaned;
    cleaned.reserve(oddLines.size());
    loaded.adoptBuffer(std::move(bytes), std::move(checkpoints), scan.lineCount, scan.linesEnd,
                       std::max(columnCount, 0));
    for (std::size_t index : oddLines) {
        cleaned.emplace_back(index, cleanCell(loaded.line(index)));
    }
    for (auto& [index, text] : cleaned) {
        loaded.setCell(int(index / rows), int(index % rows), std::move(text));
    }
    table = std::move(loaded);
    return count;
}

void LoadCategoryTable(const std::string& fileName, int columnCount, CategoryTable& table, std::int32_t& count) {
    try {
        count = parseTable(readWholeFile(fileName), columnCount, table);
    } catch (const std::bad_alloc&) {
        // A file that the memory cannot hold cannot be read, as the system would say it.
        raiseSystemError(ENOMEM);
    }
}

} // namespace TableLoader
