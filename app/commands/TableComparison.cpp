#include "app/commands/TableComparison.h"

#include "tables/CategoryTable.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace {

// The cells of a column compared at once: as one piece of bytes where both tables hold them as their lines.
constexpr int PieceRows = 1024;

// The lines of the file that hold the cells of `rows` rows of `column` from `row` on, line ends included:
// where they lie one after another in the file and are the cells themselves.
std::optional<std::string_view> cellLines(const CategoryTable& table, int column, int row, int rows) {
    if (!table.cellsAreTheirLines() || column >= table.columnCount() || row + rows > table.rowCount()) {
        return std::nullopt;
    }
    const std::size_t first = std::size_t(column) * std::size_t(table.rowCount()) + std::size_t(row);
    const std::size_t last = first + std::size_t(rows) - 1;
    if (last >= table.lineCount()) {
        return std::nullopt;
    }
    const std::string_view begin = table.line(first);
    const std::string_view end = table.line(last);
    return std::string_view(begin.data(), std::size_t(end.data() + end.size() - begin.data()));
}

// Consecutive records of the other table that match consecutive records of the base.
struct Run {
    int baseRow;
    int otherRow;
    int rows;
};

} // namespace

TableComparison::TableComparison(const CategoryTable& base, int baseRecords, const CategoryTable& other,
                                 int otherRecords, int columns)
    : m_baseRowOf(std::size_t(std::max(otherRecords, 0)), -1)
    , m_otherRowOf(std::size_t(std::max(baseRecords, 0)), -1)
    , m_changed(std::size_t(std::max(otherRecords, 0)), 0) {
    match(base, other);
    compareCells(base, other, std::min(columns, MaxColumns));
    for (int row = 0; row < this->otherRecords(); ++row) {
        ++m_counts[std::size_t(state(row))];
    }
    for (int row = 0; row < this->baseRecords(); ++row) {
        if (m_otherRowOf[std::size_t(row)] < 0) {
            m_removed.push_back(row);
        }
    }
    m_counts[std::size_t(RecordState::Removed)] = int(m_removed.size());
}

RecordState TableComparison::state(int row) const {
    if (m_baseRowOf[std::size_t(row)] < 0) {
        return RecordState::Added;
    }
    return m_changed[std::size_t(row)] != 0 ? RecordState::Changed : RecordState::Unchanged;
}

void TableComparison::match(const CategoryTable& base, const CategoryTable& other) {
    const int otherCount = otherRecords();
    std::vector<std::string_view> names(static_cast<std::size_t>(otherCount));
    other.readColumn(0).read(otherCount, names.data(), 1);

    // The other table's names, open-addressed. A slot holds the first row of its name that no base record has
    // matched yet (0 or more); once every row of the name is matched, -(r + 2) for its last row r, which still
    // names the slot's name; -1 where no name is. Beside it, bits of the name's hash that tell most other names
    // apart without a look at their text. The rows of a name are chained in the table's order.
    struct Slot {
        std::uint32_t hashBits;
        int row;
    };
    std::size_t capacity = 16;
    while (capacity < 2 * std::size_t(otherCount)) {
        capacity *= 2;
    }
    constexpr int Empty = -1;
    std::vector<Slot> slots(capacity, Slot{0, Empty});
    std::vector<int> nextOfName(std::size_t(otherCount), -1);
    const auto nameRow = [](int row) { return row >= 0 ? row : -row - 2; };
    const auto slotOf = [&](std::string_view name) -> Slot& {
        const std::size_t hash = std::hash<std::string_view>{}(name);
        const auto hashBits = std::uint32_t(std::uint64_t(hash) >> 32);
        std::size_t at = hash & (capacity - 1);
        while (slots[at].row != Empty &&
               (slots[at].hashBits != hashBits || names[std::size_t(nameRow(slots[at].row))] != name)) {
            at = (at + 1) & (capacity - 1);
        }
        slots[at].hashBits = hashBits;
        return slots[at];
    };
    // From the last row up, so that each name's chain starts at its first row.
    for (int row = otherCount - 1; row >= 0; --row) {
        Slot& slot = slotOf(names[std::size_t(row)]);
        nextOfName[std::size_t(row)] = slot.row;
        slot.row = row;
    }

    // The base's names in its order: each takes the first row of its name that is left.
    CategoryTable::ColumnReader reader = base.readColumn(0);
    std::array<std::string_view, 256> baseNames;
    int lastMatched = -1;
    for (int first = 0; first < baseRecords(); first += int(baseNames.size())) {
        const int count = std::min(int(baseNames.size()), baseRecords() - first);
        reader.read(count, baseNames.data(), 1);
        for (int i = 0; i < count; ++i) {
            Slot& slot = slotOf(baseNames[std::size_t(i)]);
            if (slot.row < 0) {
                continue; // removed
            }
            const int row = slot.row;
            const int next = nextOfName[std::size_t(row)];
            slot.row = next >= 0 ? next : -row - 2;
            m_baseRowOf[std::size_t(row)] = first + i;
            m_otherRowOf[std::size_t(first + i)] = row;
            m_reordered = m_reordered || row < lastMatched;
            lastMatched = row;
        }
    }
}

void TableComparison::compareCells(const CategoryTable& base, const CategoryTable& other, int columns) {
    std::vector<Run> runs;
    for (int row = 0; row < otherRecords(); ++row) {
        const int baseRow = m_baseRowOf[std::size_t(row)];
        if (baseRow < 0) {
            continue;
        }
        if (!runs.empty() && runs.back().baseRow + runs.back().rows == baseRow &&
            runs.back().otherRow + runs.back().rows == row) {
            ++runs.back().rows;
        } else {
            runs.push_back({baseRow, row, 1});
        }
    }
    // Column by column, as the files hold the cells. The names match already.
    std::array<std::string_view, PieceRows> baseCells;
    std::array<std::string_view, PieceRows> otherCells;
    for (int column = 1; column < columns; ++column) {
        const std::uint64_t bit = std::uint64_t(1) << column;
        for (const Run& run : runs) {
            for (int done = 0; done < run.rows; done += PieceRows) {
                const int rows = std::min(PieceRows, run.rows - done);
                const auto baseLines = cellLines(base, column, run.baseRow + done, rows);
                const auto otherLines = cellLines(other, column, run.otherRow + done, rows);
                if (baseLines && otherLines && *baseLines == *otherLines) {
                    continue;
                }
                base.readColumn(column, run.baseRow + done).read(rows, baseCells.data(), 1);
                other.readColumn(column, run.otherRow + done).read(rows, otherCells.data(), 1);
                for (int i = 0; i < rows; ++i) {
                    if (baseCells[std::size_t(i)] != otherCells[std::size_t(i)]) {
                        m_changed[std::size_t(run.otherRow + done + i)] |= bit;
                    }
                }
            }
        }
    }
}
