#include "TableLoader.h"

#include "app/AppError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace TableLoader {

namespace {

constexpr char ctrlZ = 0x1A;
constexpr std::size_t maxTokenBytes = 32;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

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
        throw AppError("I/O error " + std::to_string(error));
    }
}

// Closes the descriptor on every way out of the load.
class FileHandle {
public:
    explicit FileHandle(int fd)
        : m_fd(fd) {}
    ~FileHandle() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

std::string readWholeFile(const std::string& fileName) {
    FileHandle file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        raiseSystemError(errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        raiseSystemError(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        raiseSystemError(EISDIR);
    }
    if (std::uint64_t(info.st_size) > std::numeric_limits<std::uint32_t>::max()) {
        raiseSystemError(EFBIG);
    }
    std::string bytes;
    bytes.resize(std::size_t(info.st_size));
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The file may have grown since fstat; read on until its end.
            if (bytes.size() >= std::numeric_limits<std::uint32_t>::max()) {
                raiseSystemError(EFBIG);
            }
            bytes.resize(std::min<std::size_t>(std::max<std::size_t>(bytes.size() * 2, 4096),
                                               std::numeric_limits<std::uint32_t>::max()));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            raiseSystemError(errno);
        }
        if (got == 0) {
            break;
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

} // namespace

std::optional<std::int32_t> parseCountToken(std::string_view token) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < token.size() && (token[pos] == '+' || token[pos] == '-')) {
        negative = token[pos] == '-';
        ++pos;
    }
    bool hex = false;
    if (pos < token.size() && (token[pos] == '$' || token[pos] == 'x' || token[pos] == 'X')) {
        hex = true;
        pos += 1;
    } else if (pos + 1 < token.size() && token[pos] == '0' && (token[pos + 1] == 'x' || token[pos + 1] == 'X')) {
        hex = true;
        pos += 2;
    }
    if (pos == token.size()) {
        return std::nullopt;
    }
    if (hex) {
        std::uint64_t value = 0;
        for (; pos < token.size(); ++pos) {
            const int digit = hexDigit(token[pos]);
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + std::uint64_t(digit);
            if (value > 0xFFFFFFFFu) {
                return std::nullopt;
            }
        }
        // The bits of a 32-bit value, the highest bit set reading as negative.
        std::uint32_t bits = std::uint32_t(value);
        if (negative) {
            bits = 0u - bits;
        }
        return std::int32_t(bits);
    }
    std::int64_t value = 0;
    for (; pos < token.size(); ++pos) {
        if (token[pos] < '0' || token[pos] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (token[pos] - '0');
        if (value > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return std::int32_t(value);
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

    CategoryTable loaded;
    loaded.setRowCount(count);
    const std::uint64_t cellLines = std::uint64_t(std::max(columnCount, 0)) * std::uint64_t(loaded.rowCount());

    std::vector<std::uint32_t> lineStarts;
    std::vector<std::size_t> oddLines;
    std::size_t lineStart = cellsStart;
    while (lineStart < size && lineStarts.size() < cellLines) {
        lineStarts.push_back(std::uint32_t(lineStart));
        const void* lf = std::memchr(data + lineStart, '\n', size - lineStart);
        lineStart = lf ? std::size_t(static_cast<const char*>(lf) - data) + 1 : size;
    }
    lineStarts.push_back(std::uint32_t(lineStart));
    const std::size_t linesEnd = lineStart;

    // Lines that hold a stray CR or a Ctrl-Z are rare: find them by scanning for those bytes alone.
    auto markOddLines = [&](char byte) {
        std::size_t at = cellsStart;
        while (at < linesEnd) {
            const void* hit = std::memchr(data + at, byte, linesEnd - at);
            if (!hit) {
                break;
            }
            const std::size_t offset = std::size_t(static_cast<const char*>(hit) - data);
            at = offset + 1;
            if (byte == '\r' && offset + 1 < size && data[offset + 1] == '\n') {
                continue;
            }
            auto it = std::upper_bound(lineStarts.begin(), lineStarts.end() - 1, std::uint32_t(offset));
            oddLines.push_back(std::size_t(it - lineStarts.begin()) - 1);
        }
    };
    markOddLines('\r');
    markOddLines(ctrlZ);

    const int rows = loaded.rowCount();
    std::vector<std::pair<std::size_t, std::string>> cleaned;
    for (std::size_t index : oddLines) {
        std::size_t end = lineStarts[index + 1];
        if (end > lineStarts[index] && data[end - 1] == '\n') {
            --end;
        }
        if (end > lineStarts[index] && data[end - 1] == '\r') {
            --end;
        }
        cleaned.emplace_back(index, cleanCell(std::string_view(data + lineStarts[index], end - lineStarts[index])));
    }

    lineStarts.shrink_to_fit();
    loaded.adoptBuffer(std::move(bytes), std::move(lineStarts), std::max(columnCount, 0));
    for (auto& [index, text] : cleaned) {
        loaded.setCell(int(index / std::size_t(rows)), int(index % std::size_t(rows)), std::move(text));
    }
    table = std::move(loaded);
    return count;
}

void LoadCategoryTable(const std::string& fileName, int columnCount, CategoryTable& table, std::int32_t& count) {
    count = parseTable(readWholeFile(fileName), columnCount, table);
}

} // namespace TableLoader
