#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The text cells of one tackle category, addressed by (column, row) from 0.
//
// The table file is kept whole in one buffer; a cell is a line of that buffer,
// found through the start offset of each line. Rows that the file declares but
// does not hold cost nothing: every cell past the file's last line reads empty.
class CategoryTable {
public:
    CategoryTable() = default;

    int rowCount() const { return m_rowCount; }
    // A value below 1 gives 1.
    void setRowCount(std::int64_t rows);

    int columnCount() const { return m_columnCount; }

    // Never fails: a cell that was never written reads as empty text.
    std::string_view cell(int column, int row) const;
    void setCell(int column, int row, std::string text);

    // Takes over a whole table file. `lineStarts` holds the offset of each cell
    // line and, last, the offset just past the last line's end. Cell line i is
    // cell (i / rowCount, i % rowCount), for columns below `columnCount`.
    void adoptBuffer(std::string buffer, std::vector<std::uint32_t> lineStarts, int columnCount);

    // Memory held by the table, for the benchmark.
    std::size_t memoryUsage() const;

private:
    static std::uint64_t key(int column, int row) {
        return (std::uint64_t(std::uint32_t(column)) << 32) | std::uint32_t(row);
    }
    std::string_view line(std::size_t index) const;

    int m_rowCount = 1;
    int m_columnCount = 0;
    std::string m_buffer;
    std::vector<std::uint32_t> m_lineStarts;
    // Cells that differ from their line (a stray CR dropped) or were written directly.
    std::unordered_map<std::uint64_t, std::string> m_written;
};
