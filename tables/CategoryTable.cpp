/*
 * Serves cells out of one text buffer that holds a cell per line, column after column, so a cell's
 * line number is column x row count + row. Checkpoints give the offset of every
 * LinesPerCheckpoint-th line, from which line() walks to the one wanted. Cells set later live in
 * m_written, which is looked up ahead of the buffer and leaves it unchanged. cell() finds a single
 * cell, while a ColumnReader steps from line to line without searching again. The views returned
 * point into the buffer or the written texts and must not outlive them.
 */
#include "tables/CategoryTable.h"

#include <algorithm>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The row count is the stride of the line arithmetic, so changing it changes which line each cell
// reads. It is kept between 1 and the largest int.
void CategoryTable::setRowCount(std::int64_t rows) {
    m_rowCount = rows < 1 ? 1 : int(std::min<std::int64_t>(rows, std::numeric_limits<int>::max()));
}

// The arguments must describe the same buffer, as line() relies on them without checking. Earlier
// written cells are dropped, but the row count stays and has to suit the new columns.
void CategoryTable::adoptBuffer(FileBytes buffer, std::vector<std::uint32_t> checkpoints, std::size_t lineCount,
                                std::size_t linesEnd, int columnCount) {
    m_buffer = std::move(buffer);
    m_checkpoints = std::move(checkpoints);
    m_lineCount = lineCount;
    m_linesEnd = linesEnd;
    m_columnCount = columnCount;
    m_written.clear();
}

std::string_view CategoryTable::line(std::size_t index) const {
    if (index >= m_lineCount) {
        return {};
    }
    const char* data = m_buffer.data();
    const char* const linesEnd = data + m_linesEnd;
    const char* begin = data + m_checkpoints[index / LinesPerCheckpoint];
    // Fewer than LinesPerCheckpoint steps. The search result is used untested: a line below
    // m_lineCount has a line feed before it, provided the counts match the buffer.
    for (std::size_t skip = index % LinesPerCheckpoint; skip > 0; --skip) {
        begin = static_cast<const char*>(std::memchr(begin, '\n', std::size_t(linesEnd - begin))) + 1;
    }
    // The LF, or CR LF, that ends the line is not part of the cell.
    const void* lf = std::memchr(begin, '\n', std::size_t(linesEnd - begin));
    const char* end = lf ? static_cast<const char*>(lf) : linesEnd;
    if (end > begin && end[-1] == '\r') {
        --end;
    }
    return {begin, std::size_t(end - begin)};
}

namespace {

// The line that starts at `begin`, without its LF or CR LF, and where the next one starts. Cells are
// mostly a few bytes long: the first sixteen bytes are compared at once, a longer line is searched.
[[gnu::always_inline]] inline std::string_view lineAt(const char* begin, const char* linesEnd, const char** next) {
    const char* end = nullptr;
#if defined(__SSE2__)
    // The block is loaded only when sixteen bytes remain before linesEnd, so it never reads beyond
    // the lines. In "abc\r\n" the lowest set bit is 4, which puts `end` on the LF; the CR is cut
    // further down.
    if (linesEnd - begin >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin));
        const unsigned ends = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n'))));
        if (ends != 0) {
            end = begin + __builtin_ctz(ends);
        }
    }
#endif
    if (!end) {
        const void* lf = std::memchr(begin, '\n', std::size_t(linesEnd - begin));
        end = lf ? static_cast<const char*>(lf) : linesEnd;
    }
    // A last line without LF leaves `next` at linesEnd, so a further call gives empty text instead
    // of running past the end.
    const bool found = end < linesEnd;
    *next = found ? end + 1 : linesEnd;
    if (end > begin && end[-1] == '\r') {
        --end;
    }
    return {begin, std::size_t(end - begin)};
}

} // namespace

CategoryTable::ColumnReader CategoryTable::readColumn(int column, int fromRow) const {
    ColumnReader reader;
    reader.m_table = this;
    reader.m_column = column;
    reader.m_row = std::max(fromRow, 0);
    // Only a start inside the table and the file gets a position; from elsewhere the reader can
    // still return written cells.
    if (column >= 0 && column < m_columnCount && reader.m_row < m_rowCount) {
        reader.m_lineIndex = std::size_t(column) * std::size_t(m_rowCount) + std::size_t(reader.m_row);
        if (reader.m_lineIndex < m_lineCount) {
            reader.m_at = line(reader.m_lineIndex).data();
        }
    }
    return reader;
}

// Returns the cell of the current row and moves on by one row, also past the end of the column.
std::string_view CategoryTable::ColumnReader::next() {
    const int row = m_row++;
    std::string_view text;
    // Without the row test the reader would run on into the next column's lines, which follow
    // directly in the buffer.
    const bool inColumn = m_column >= 0 && m_column < m_table->m_columnCount && row < m_table->m_rowCount;
    if (inColumn && m_at && m_lineIndex < m_table->m_lineCount) {
        text = lineAt(m_at, m_table->m_buffer.data() + m_table->m_linesEnd, &m_at);
        ++m_lineIndex;
    }
    // A written cell wins, but the file's line was stepped over first, so that the position stays
    // in step with the row.
    if (!m_table->m_written.empty()) {
        auto it = m_table->m_written.find(key(m_column, row));
        if (it != m_table->m_written.end()) {
            return it->second;
        }
    }
    return text;
}

void CategoryTable::ColumnReader::read(int count, std::string_view* cells, std::size_t step) {
    // Written cells need a lookup for each row, so the quick loop below serves only a table
    // without them.
    if (!m_table->m_written.empty()) {
        for (int i = 0; i < count; ++i, cells += step) {
            *cells = next();
        }
        return;
    }
    // The rows that have a line of the file; the rest read as empty text.
    std::int64_t withLines = 0;
    if (m_column >= 0 && m_column < m_table->m_columnCount && m_at) {
        // The least of the rows asked for, the rows left in the column and the lines left in the
        // file. It is negative once the reader is past the column's end; the loop then does
        // nothing and the index stays put.
        withLines = std::min<std::int64_t>({count, std::int64_t(m_table->m_rowCount) - m_row,
                                            std::int64_t(m_table->m_lineCount) - std::int64_t(m_lineIndex)});
    }
    const char* const linesEnd = m_table->m_buffer.data() + m_table->m_linesEnd;
    const char* at = m_at;
    int i = 0;
    for (; i < withLines; ++i, cells += step) {
        *cells = lineAt(at, linesEnd, &at);
    }
    for (; i < count; ++i, cells += step) {
        *cells = {};
    }
    m_at = at;
    m_lineIndex += std::size_t(std::max<std::int64_t>(withLines, 0));
    m_row += count;
}

std::size_t CategoryTable::cellsStart() const {
    return m_checkpoints.empty() ? m_linesEnd : m_checkpoints.front();
}

std::string_view CategoryTable::cell(int column, int row) const {
    if (column < 0 || row < 0) {
        return {};
    }
    // Looked up before the bounds are tested, so a cell written beyond the table's rows or columns
    // can be read back.
    if (!m_written.empty()) {
        auto it = m_written.find(key(column, row));
        if (it != m_written.end()) {
            return it->second;
        }
    }
    if (column >= m_columnCount || row >= m_rowCount) {
        return {};
    }
    const std::uint64_t index = std::uint64_t(column) * std::uint64_t(m_rowCount) + std::uint64_t(row);
    return index < m_lineCount ? line(std::size_t(index)) : std::string_view();
}

void CategoryTable::setCell(int column, int row, std::string text) {
    if (column < 0 || row < 0) {
        return;
    }
    // An empty text is stored too and hides the file's text for that cell. The row and column
    // counts do not grow.
    m_written[key(column, row)] = std::move(text);
}

// One more than the last row that has a line in the file, blank or not, or a non-empty written
// text.
int CategoryTable::rowsWithText(int column) const {
    if (column < 0) {
        return 0;
    }
    std::int64_t rows = 0;
    if (column < m_columnCount) {
        const std::int64_t firstLine = std::int64_t(column) * m_rowCount;
        rows = std::clamp<std::int64_t>(std::int64_t(m_lineCount) - firstLine, 0, m_rowCount);
    }
    for (const auto& [k, text] : m_written) {
        // The upper half of a key is the column and the lower half the row.
        if (int(k >> 32) == column && !text.empty()) {
            rows = std::max<std::int64_t>(rows, std::int64_t(std::uint32_t(k)) + 1);
        }
    }
    return int(rows);
}

std::size_t CategoryTable::memoryUsage() const {
    // Counts what is reserved, not what is filled, with a flat 16 bytes added for each written
    // cell.
    std::size_t bytes = m_buffer.capacity() + m_checkpoints.capacity() * sizeof(std::uint32_t);
    for (const auto& [k, text] : m_written) {
        bytes += sizeof(k) + sizeof(text) + text.capacity() + 16;
    }
    return bytes;
}
