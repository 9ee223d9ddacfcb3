#pragma once

#include "tables/FileBytes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The text cells of one tackle category, addressed by (column, row) from 0.
//
// The table file is kept whole in one buffer; a cell is a line of that buffer.
// The start of every sixteenth line is kept, so a cell is found by stepping over
// at most fifteen line ends, and the index costs a quarter byte a line. Rows that
// the file declares but does not hold cost nothing: every cell past the file's
// last line reads as empty text.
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

    // The number of leading rows that can hold text in `column`: from this row on,
    // every cell of the column reads as empty text. Lets a search stop where the
    // file's lines end, however many records the file declares.
    int rowsWithText(int column) const;

    static constexpr std::size_t LinesPerCheckpoint = 16;

    // Takes over a whole table file. `checkpoints` holds the offset of every
    // sixteenth cell line (lines 0, 16, 32, ...); the cell lines end at `linesEnd`.
    // Cell line i is cell (i / rowCount, i % rowCount), for columns below `columnCount`.
    void adoptBuffer(FileBytes buffer, std::vector<std::uint32_t> checkpoints, std::size_t lineCount,
                     std::size_t linesEnd, int columnCount);

    // The text of cell line `index`, without its line end.
    std::string_view line(std::size_t index) const;
    std::size_t lineCount() const { return m_lineCount; }

    // Reads the cells of one column row after row, each for one step to the next line end:
    // what reading a whole table record by record needs.
    class ColumnReader {
    public:
        // The cell of the next row, from row 0 on.
        std::string_view next();
        // The cells of the next `count` rows, into cells[0], cells[step], cells[2 * step] and on:
        // what next() gives for each, with what the rows share looked at once.
        void read(int count, std::string_view* cells, std::size_t step);

    private:
        friend class CategoryTable;
        const CategoryTable* m_table = nullptr;
        int m_column = 0;
        int m_row = 0;
        std::size_t m_lineIndex = 0;
        const char* m_at = nullptr; // the start of the line of m_lineIndex
    };
    // Reads `column` from row `fromRow` on.
    ColumnReader readColumn(int column, int fromRow = 0) const;

    // The whole file as it was read, and where its cell lines begin: for tools that look at the
    // file itself, its count line and the lines after the cells.
    std::string_view fileBytes() const { return m_buffer.view(); }
    std::size_t cellsStart() const;

    // Whether every cell is its line of the file as read: no cell was cleaned or written.
    bool cellsAreTheirLines() const { return m_written.empty(); }

    // Memory held by the table, for the benchmark.
    std::size_t memoryUsage() const;

private:
    static std::uint64_t key(int column, int row) {
        return (std::uint64_t(std::uint32_t(column)) << 32) | std::uint32_t(row);
    }
    int m_rowCount = 1;
    int m_columnCount = 0;
    FileBytes m_buffer;
    std::vector<std::uint32_t> m_checkpoints;
    std::size_t m_lineCount = 0;
    std::size_t m_linesEnd = 0;
    // Cells that differ from their line (a stray CR dropped) or were written directly.
    std::unordered_map<std::uint64_t, std::string> m_written;
};
