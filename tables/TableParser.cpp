#include "tables/TableParser.h"

#include "app/core/AppError.h"
#include "tables/TableLoader.h"

#include <algorithm>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

constexpr char ctrlZ = 0x1A;
constexpr std::size_t maxTokenBytes = 32;

bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 0x20 && c != ctrlZ;
}

#if defined(__SSE2__)
// The number of bits set in a 32-bit mask, for a processor without an instruction for it; a count
// through the compiler would there be a call into the runtime library.
inline unsigned bitsSetPortably(unsigned mask) {
    mask = mask - ((mask >> 1) & 0x55555555u);
    mask = (mask & 0x33333333u) + ((mask >> 2) & 0x33333333u);
    mask = (mask + (mask >> 4)) & 0x0F0F0F0Fu;
    return (mask * 0x01010101u) >> 24;
}

// The line ends among the 32 bytes at `at`, and their odd bytes (a CR that no LF follows, a Ctrl-Z),
// as bit masks. Reads one byte past them: whether a CR is stray depends on it.
inline void marksOf32Bytes(const char* at, unsigned& ends, unsigned& odd) {
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i eof = _mm_set1_epi8(ctrlZ);
    ends = 0;
    odd = 0;
    for (int half = 0; half < 2; ++half) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * half));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * half + 1));
        ends |= unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lf))) << (16 * half);
        odd |= unsigned(_mm_movemask_epi8(_mm_or_si128(
                   _mm_andnot_si128(_mm_cmpeq_epi8(next, lf), _mm_cmpeq_epi8(block, cr)), _mm_cmpeq_epi8(block, eof))))
               << (16 * half);
    }
}

// The same marks with one compare of 32 bytes, where the processor has AVX2.
[[gnu::target("avx2"), gnu::always_inline]] inline void marksOf32BytesAvx2(const char* at, unsigned& ends,
                                                                           unsigned& odd) {
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1));
    const __m256i lfs = _mm256_cmpeq_epi8(block, _mm256_set1_epi8('\n'));
    ends = unsigned(_mm256_movemask_epi8(lfs));
    odd = unsigned(
        _mm256_movemask_epi8(_mm256_or_si256(_mm256_andnot_si256(_mm256_cmpeq_epi8(next, _mm256_set1_epi8('\n')),
                                                                 _mm256_cmpeq_epi8(block, _mm256_set1_epi8('\r'))),
                                             _mm256_cmpeq_epi8(block, _mm256_set1_epi8(ctrlZ)))));
}

// Where a scan of quiet blocks stopped.
struct QuietScan {
    std::size_t pos;
    std::uint64_t lines;
};

// The starts of checkpointed lines that a scan found, gathered in place so that the scan calls nothing.
struct FoundStarts {
    static constexpr std::size_t room = 512;
    std::uint32_t starts[room];
    std::size_t count = 0;
    bool full() const { return count + 2 > room; } // a block of 32 bytes holds at most two
};

// Counts the line ends of blocks of 32 bytes that hold no odd byte and do not reach the last cell
// line, keeping the start of every sixteenth line; stops at a block that is not so, where fewer
// than 33 bytes are here, or when the room for the starts is full.
template <typename Marks, typename CountBits>
[[gnu::always_inline]] inline QuietScan scanQuietBlocks(const char* data, QuietScan scan, std::size_t available,
                                                        std::uint64_t maxLines, FoundStarts& found, Marks marksOf,
                                                        CountBits countBits) {
    constexpr unsigned perCheckpoint = CategoryTable::LinesPerCheckpoint;
    while (scan.pos + 33 <= available && !found.full()) {
        unsigned ends = 0;
        unsigned odd = 0;
        marksOf(data + scan.pos, ends, odd);
        const unsigned lineEnds = countBits(ends);
        if (odd != 0 || scan.lines + lineEnds >= maxLines) {
            break;
        }
        unsigned rest = ends;
        unsigned passed = 0;
        for (unsigned need = perCheckpoint - unsigned(scan.lines % perCheckpoint); need <= lineEnds;
             need += perCheckpoint) {
            for (; passed + 1 < need; ++passed) {
                rest &= rest - 1;
            }
            found.starts[found.count++] = std::uint32_t(scan.pos + unsigned(__builtin_ctz(rest)) + 1);
            rest &= rest - 1;
            ++passed;
        }
        scan.lines += lineEnds;
        scan.pos += 32;
    }
    return scan;
}

[[gnu::target("avx2,popcnt")]] QuietScan scanQuietBlocksAvx2(const char* data, QuietScan scan, std::size_t available,
                                                             std::uint64_t maxLines, FoundStarts& found) {
    return scanQuietBlocks(data, scan, available, maxLines, found, marksOf32BytesAvx2,
                           [](unsigned mask) { return unsigned(__builtin_popcount(mask)); });
}

QuietScan scanQuietBlocksPortably(const char* data, QuietScan scan, std::size_t available, std::uint64_t maxLines,
                                  FoundStarts& found) {
    return scanQuietBlocks(data, scan, available, maxLines, found, marksOf32Bytes, bitsSetPortably);
}

// Every x86-64 has SSE2; most made since 2013 also AVX2 and an instruction that counts bits.
const auto scanQuiet =
    __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") ? scanQuietBlocksAvx2 : scanQuietBlocksPortably;
#endif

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

TableParser::TableParser(int columnCount, std::size_t expectedSize)
    : m_columnCount(std::max(columnCount, 0))
    , m_expectedSize(expectedSize) {}

void TableParser::feed(const char* data, std::size_t available) {
    if (m_stage != Stage::Cells) {
        readCount(data, available, false);
    }
    if (m_stage == Stage::Cells) {
        scanCells(data, available, false);
    }
}

// The count token: control bytes and blanks skipped, then the run of bytes above 0x20.
void TableParser::readCount(const char* data, std::size_t available, bool atEnd) {
    if (m_stage == Stage::BlankBeforeCount) {
        while (m_pos < available && isBlank(data[m_pos])) {
            ++m_pos;
        }
        if (m_pos < available) {
            if (data[m_pos] == ctrlZ) {
                // A Ctrl-Z before the count ends the file: no count, no cells.
                m_stage = Stage::Done;
                return;
            }
            m_tokenStart = m_pos;
            m_stage = Stage::Count;
        } else if (atEnd) {
            m_stage = Stage::Done;
            return;
        }
    }
    if (m_stage == Stage::Count) {
        while (m_pos<available&& static_cast<unsigned char>(data[m_pos])> 0x20) {
            ++m_pos;
        }
        if (m_pos < available || atEnd) {
            countEnded(data, available);
        }
        if (m_stage == Stage::Done) {
            return;
        }
    }
    if (m_stage == Stage::RestOfCountLine) {
        // The rest of the count's line is skipped.
        const void* lf = m_pos < available ? std::memchr(data + m_pos, '\n', available - m_pos) : nullptr;
        if (lf || atEnd) {
            m_cellsStart = lf ? std::size_t(static_cast<const char*>(lf) - data) + 1 : available;
            m_pos = m_linesEnd = m_cellsStart;
            m_stage = Stage::Cells;
        } else {
            m_pos = available;
        }
    }
}

void TableParser::countEnded(const char* data, std::size_t available) {
    const std::size_t tokenEnd = m_pos;
    m_count = TableLoader::parseCountToken(
        std::string_view(data + m_tokenStart, std::min(tokenEnd - m_tokenStart, maxTokenBytes)));
    if (!m_count) {
        m_stage = Stage::Done;
        return;
    }
    const std::uint64_t rowCount = *m_count < 1 ? 1 : std::uint64_t(*m_count);
    m_maxLines = std::uint64_t(m_columnCount) * rowCount;
    // A Ctrl-Z right after the count ends the file too.
    m_stage = tokenEnd < available && data[tokenEnd] == ctrlZ ? Stage::Done : Stage::RestOfCountLine;
}

void TableParser::lineEnd(std::size_t at) {
    ++m_lines;
    m_linesEnd = at + 1;
    if (m_lines % CategoryTable::LinesPerCheckpoint == 0) {
        m_checkpoints.push_back(std::uint32_t(at + 1));
    }
}

// A stray CR or a Ctrl-Z in the current line: the line is cleaned once the table is made.
void TableParser::oddByte() {
    const std::size_t line = std::size_t(m_lines);
    if (m_oddLines.empty() || m_oddLines.back() != line) {
        m_oddLines.push_back(line);
    }
}

void TableParser::scanCells(const char* data, std::size_t available, bool atEnd) {
    constexpr unsigned perCheckpoint = CategoryTable::LinesPerCheckpoint;
    if (m_lines >= m_maxLines) {
        return;
    }
    if (m_checkpoints.empty() && m_pos < available) {
        // Room for a checkpoint every sixteenth line of four bytes or more, as table lines mostly are.
        const std::size_t expectedLines = m_expectedSize > m_cellsStart ? (m_expectedSize - m_cellsStart) / 4 + 1 : 1;
        m_checkpoints.reserve(std::size_t(std::min<std::uint64_t>(m_maxLines, expectedLines) / perCheckpoint) + 1);
        m_checkpoints.push_back(std::uint32_t(m_cellsStart));
    }
    std::size_t pos = m_pos;
#if defined(__SSE2__)
    while (m_lines < m_maxLines) {
        FoundStarts found;
        const QuietScan quiet = scanQuiet(data, {pos, m_lines}, available, m_maxLines, found);
        pos = quiet.pos;
        m_lines = quiet.lines;
        m_checkpoints.insert(m_checkpoints.end(), found.starts, found.starts + found.count);
        if (found.full()) {
            continue;
        }
        if (pos + 33 > available) {
            break;
        }
        // A block with an odd byte or the last cell line: each mark in turn.
        unsigned ends = 0;
        unsigned odd = 0;
        marksOf32Bytes(data + pos, ends, odd);
        for (unsigned marks = ends | odd; marks != 0 && m_lines < m_maxLines; marks &= marks - 1) {
            const unsigned bit = unsigned(__builtin_ctz(marks));
            if (odd & (1u << bit)) {
                oddByte();
            }
            if (ends & (1u << bit)) {
                lineEnd(pos + bit);
            }
        }
        pos += 32;
    }
#endif
    // Byte by byte: the rest, once the file has ended, or everything where no vector compare is at hand.
    const std::size_t until = atEnd ? available : (available > 0 ? available - 1 : 0);
    for (; pos < until && m_lines < m_maxLines; ++pos) {
        const char c = data[pos];
        if (c == ctrlZ || (c == '\r' && !(pos + 1 < available && data[pos + 1] == '\n'))) {
            oddByte();
        }
        if (c == '\n') {
            lineEnd(pos);
        }
    }
    m_pos = pos;
}

std::int32_t TableParser::finish(FileBytes bytes, CategoryTable& table) {
    const std::size_t size = bytes.size();
    const char* data = bytes.data();
    if (m_stage != Stage::Cells && m_stage != Stage::Done) {
        readCount(data, size, true);
    }
    if (!m_count) {
        throw AppError("Invalid numeric input");
    }
    std::size_t lineCount = 0;
    // Without cell lines (a count line alone, or a file ended by a Ctrl-Z), they begin and end at the file's end.
    std::size_t linesEnd = size;
    if (m_stage == Stage::Cells) {
        linesEnd = std::min(m_cellsStart, size);
        scanCells(data, size, true);
        if (m_lines >= m_maxLines) {
            // The cell lines end after the last one's LF; lines after them are ignored.
            lineCount = std::size_t(m_maxLines);
            linesEnd = m_linesEnd;
        } else if (m_cellsStart < size) {
            // The file ended first: a last line without a line end counts too.
            lineCount = std::size_t(m_lines) + (data[size - 1] != '\n' ? 1 : 0);
            linesEnd = size;
        }
        // No checkpoint past the end of the file or past the last cell line.
        if (!m_checkpoints.empty() && m_checkpoints.back() >= size && m_checkpoints.size() > 1) {
            m_checkpoints.pop_back();
        }
        if (m_checkpoints.size() >
            (lineCount + CategoryTable::LinesPerCheckpoint - 1) / CategoryTable::LinesPerCheckpoint) {
            m_checkpoints.pop_back();
        }
    } else {
        m_checkpoints.clear();
    }

    CategoryTable loaded;
    loaded.setRowCount(*m_count);
    const std::size_t rows = std::size_t(loaded.rowCount());
    loaded.adoptBuffer(std::move(bytes), std::move(m_checkpoints), lineCount, linesEnd, m_columnCount);
    for (std::size_t index : m_oddLines) {
        if (index < lineCount) {
            loaded.setCell(int(index / rows), int(index % rows), cleanCell(loaded.line(index)));
        }
    }
    table = std::move(loaded);
    return *m_count;
}
