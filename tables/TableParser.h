#pragma once

#include "tables/CategoryTable.h"
#include "tables/FileBytes.h"

#include <cstdint>
#include <optional>
#include <vector>

// Reads a table file as it arrives: the count on its first line that is not blank, then the cell
// lines, one pass over the bytes while they are still in the processor's cache. The pass finds
// the line ends (keeping the start of every sixteenth cell line) and the rare lines that hold a
// stray CR or a Ctrl-Z, which the table then keeps cleaned.
class TableParser {
public:
    // `expectedSize`: the file's size as the system gives it before the read, for room taken at once.
    explicit TableParser(int columnCount, std::size_t expectedSize = 0);

    // The file's bytes so far: those from the last call on are new; earlier ones are unchanged
    // (they may have moved with their buffer).
    void feed(const char* data, std::size_t available);

    // The file ended at `bytes.size()`. Returns the declared count and hands the table over.
    // Throws AppError("Invalid numeric input") for a bad count token, leaving `table` as it was.
    std::int32_t finish(FileBytes bytes, CategoryTable& table);

private:
    enum class Stage { BlankBeforeCount, Count, RestOfCountLine, Cells, Done };

    void readCount(const char* data, std::size_t available, bool atEnd);
    void countEnded(const char* data, std::size_t available);
    void scanCells(const char* data, std::size_t available, bool atEnd);
    void lineEnd(std::size_t at);
    void oddByte();

    int m_columnCount;
    std::size_t m_expectedSize;
    Stage m_stage = Stage::BlankBeforeCount;
    std::size_t m_pos = 0;
    std::size_t m_tokenStart = 0;
    std::optional<std::int32_t> m_count = 0; // nothing: the count token is not a number

    std::size_t m_cellsStart = 0;
    std::uint64_t m_maxLines = 0; // the cell lines: columns times rows
    std::uint64_t m_lines = 0;    // line ends seen among them
    std::size_t m_linesEnd = 0;   // after the last line end seen
    std::vector<std::uint32_t> m_checkpoints;
    std::vector<std::size_t> m_oddLines; // ascending, each once
};
