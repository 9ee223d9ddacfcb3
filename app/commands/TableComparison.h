#pragma once

#include <cstdint>
#include <span>
#include <vector>

class CategoryTable;

// How the records of one table of a category stand against those of another, its base: records are
// matched by name (column 0), the n-th record of a name in the base with the n-th of that name in the
// other table. Each record of the other table is unchanged, changed or added; a record of the base that
// matches none is removed. The command line's diff prints it; a view of the other table can show it.
enum class RecordState { Unchanged, Changed, Added, Removed };

class TableComparison {
public:
    // At most this many columns are compared: every category has fewer.
    static constexpr int MaxColumns = 64;

    // Compares the first `baseRecords` records of `base` with the first `otherRecords` of `other`, each of
    // `columns` columns (cells past a table's lines read as empty). A table that could not be read is
    // compared as one of no records: all of the other's records are added, or removed.
    TableComparison(const CategoryTable& base, int baseRecords, const CategoryTable& other, int otherRecords,
                    int columns);

    int otherRecords() const { return int(m_baseRowOf.size()); }
    int baseRecords() const { return int(m_otherRowOf.size()); }

    // The state of the other table's record `row`: unchanged, changed or added.
    RecordState state(int row) const;
    // The base's record that the other table's record `row` matches; -1 for an added record.
    int baseRow(int row) const { return m_baseRowOf[std::size_t(row)]; }
    // The other table's record that the base's record `baseRow` matches; -1 for a removed record.
    int otherRow(int baseRow) const { return m_otherRowOf[std::size_t(baseRow)]; }
    // The columns whose cells differ in the other table's record `row` from its base record: bit c for column c.
    std::uint64_t changedColumns(int row) const { return m_changed[std::size_t(row)]; }
    // The base's records that match none of the other table's, in the base's order.
    std::span<const int> removedRows() const { return m_removed; }

    // Whether the records that match are in another order in the other table than in the base.
    bool reordered() const { return m_reordered; }

    int count(RecordState state) const { return m_counts[std::size_t(state)]; }
    // Whether both tables hold the same records in the same order.
    bool same() const {
        return !m_reordered && count(RecordState::Unchanged) == otherRecords() &&
               count(RecordState::Unchanged) == baseRecords();
    }

private:
    void match(const CategoryTable& base, const CategoryTable& other);
    void compareCells(const CategoryTable& base, const CategoryTable& other, int columns);

    std::vector<int> m_baseRowOf;  // by the other table's row
    std::vector<int> m_otherRowOf; // by the base's row
    std::vector<std::uint64_t> m_changed;
    std::vector<int> m_removed;
    bool m_reordered = false;
    int m_counts[4] = {};
};
