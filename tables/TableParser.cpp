#include "tables/TableParser.h"

#include "app/core/AppError.h"
#include "tables/TableLoader.h"

#include <algorithm>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char ctrlZ = 0x1A;
constexpr std::size_t maxTokenBytes = 32;

bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 0x20 && c != ctrlZ;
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

TableParser::TableParser(int columnCount)
    : m_columnCount(std::max(columnCount, 0)) {}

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
    if (m_lines >= m_maxLines) {
        return;
    }
    if (m_checkpoints.empty() && m_pos < available) {
        m_checkpoints.push_back(std::uint32_t(m_cellsStart));
    }
    std::size_t pos = m_pos;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i eof = _mm_set1_epi8(ctrlZ);
    // Sixteen bytes at a time, while the byte after them is here too: whether a CR is stray
    // depends on it.
    while (pos + 17 <= available && m_lines < m_maxLines) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos + 1));
        unsigned ends = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lf)));
        unsigned odd = unsigned(_mm_movemask_epi8(_mm_or_si128(
            _mm_andnot_si128(_mm_cmpeq_epi8(next, lf), _mm_cmpeq_epi8(block, cr)), _mm_cmpeq_epi8(block, eof))));
        const unsigned found = bitsSetIn16(ends);
        // Most blocks hold no odd byte, need no checkpoint and do not reach the last line.
        if (odd == 0 && m_lines % CategoryTable::LinesPerCheckpoint + found < CategoryTable::LinesPerCheckpoint &&
            m_lines + found < m_maxLines) {
            m_lines += found;
            pos += 16;
            continue;
        }
        for (unsigned marks = ends | odd; marks != 0 && m_lines < m_maxLines; marks &= marks - 1) {
            const unsigned bit = unsigned(__builtin_ctz(marks));
            if (odd & (1u << bit)) {
                oddByte();
            }
            if (ends & (1u << bit)) {
                lineEnd(pos + bit);
            }
        }
        pos += 16;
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
