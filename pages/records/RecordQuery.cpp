#include "pages/records/RecordQuery.h"

#include "pages/categories/CategoryDescription.h"
#include "tables/CategoryTable.h"

#include <QCollatorSortKey>
#include <QHash>
#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

// Records are read a block at a time, column by column: each column's cells of a block lie one
// after another in the table.
constexpr int BlockRows = 64;
// How often a pass asks whether it is cancelled, in records.
constexpr int CancelEvery = 4096;

// The rows a pass reads: a range of the table, or a list of rows in any order.
struct RowList {
    int first = 0;
    int end = 0;
    std::span<const int> rows; // empty: the range [first, end)

    std::size_t size() const { return rows.empty() ? std::size_t(std::max(end - first, 0)) : rows.size(); }
};

// The table columns that some record columns read, each once, and how wide a record of them is.
struct CellsRead {
    std::vector<int> columns;
    int width = 1;
};

CellsRead cellsRead(const CategoryDescription& category, const std::vector<int>& recordColumnIndexes) {
    const std::vector<RecordColumn>& columns = recordColumns(category);
    CellsRead read;
    read.width = std::max(category.columns, 1);
    for (int index : recordColumnIndexes) {
        for (int column : columns[std::size_t(index)].cells) {
            if (column >= 0 && std::find(read.columns.begin(), read.columns.end(), column) == read.columns.end()) {
                read.columns.push_back(column);
                read.width = std::max(read.width, column + 1);
            }
        }
    }
    return read;
}

// Calls `visit(index, record)` for every row of `list`, where `index` counts the rows of the list
// from 0. Rows in table order are read as streams, column by column; others cell by cell. Returns
// false when cancelled.
template <typename Visit>
bool forEachRecord(const CategoryTable& table, const CellsRead& read, RowList list, QChar decimalSeparator,
                   const Cancelled& cancelled, Visit&& visit) {
    const std::size_t width = std::size_t(read.width);
    std::vector<std::string_view> block(width * BlockRows);
    int sinceAsked = 0;
    const auto stop = [&](int rows) {
        sinceAsked += rows;
        if (sinceAsked < CancelEvery) {
            return false;
        }
        sinceAsked = 0;
        return cancelled && cancelled();
    };
    const auto record = [&](int inBlock) {
        return RecordText(std::span<const std::string_view>(block.data() + std::size_t(inBlock) * width, width),
                          decimalSeparator);
    };
    const std::span<const int> rows = list.rows;
    const bool ascending = std::adjacent_find(rows.begin(), rows.end(), std::greater_equal<int>()) == rows.end();
    if (!ascending) {
        for (std::size_t index = 0; index < rows.size(); ++index) {
            if (stop(1)) {
                return false;
            }
            for (int column : read.columns) {
                block[std::size_t(column)] = table.cell(column, rows[index]);
            }
            visit(index, record(0));
        }
        return true;
    }
    const int first = rows.empty() ? list.first : rows.front();
    const int end = rows.empty() ? list.end : rows.back() + 1;
    std::vector<CategoryTable::ColumnReader> readers;
    for (int column : read.columns) {
        readers.push_back(table.readColumn(column, first));
    }
    std::size_t next = 0; // the index of the next row of the list
    for (int blockFirst = first; blockFirst < end; blockFirst += BlockRows) {
        const int count = std::min(BlockRows, end - blockFirst);
        if (stop(count)) {
            return false;
        }
        for (std::size_t i = 0; i < readers.size(); ++i) {
            readers[i].read(count, block.data() + read.columns[i], width);
        }
        for (int inBlock = 0; inBlock < count; ++inBlock) {
            if (rows.empty()) {
                visit(std::size_t(blockFirst - first + inBlock), record(inBlock));
            } else if (rows[next] == blockFirst + inBlock) {
                visit(next++, record(inBlock));
            }
        }
    }
    return true;
}

// Whether a column's value for a record is empty: no text, or only blanks, or the unit alone
// where a unit follows an empty cell.
bool isEmptyValue(const RecordColumn& column, const RecordText& record, const QString& text) {
    switch (column.design.rule.kind) {
    case RuleKind::Unit:
    case RuleKind::UnitUnlessZero:
    case RuleKind::UnitWhenSet:
        if (record.cell(column.design.column).empty()) {
            return true;
        }
        break;
    default:
        break;
    }
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// What a record sorts by, in 16 bytes.
struct SortEntry {
    enum Kind : std::uint8_t { Number, Word, Empty };
    double value;           // a number, or a word's rank in the collation
    std::uint32_t position; // in the rows as given
    Kind kind;
};

} // namespace

std::optional<std::vector<int>> filterRows(const CategoryDescription& category, const CategoryTable& table, int records,
                                           const RecordFilter& filter, QChar decimalSeparator,
                                           const Cancelled& cancelled) {
    std::vector<int> passing;
    if (filter.passesAll()) {
        passing.resize(std::size_t(std::max(records, 0)));
        std::iota(passing.begin(), passing.end(), 0);
        return passing;
    }
    const std::vector<RecordColumn>& columns = recordColumns(category);
    const std::vector<int> used = filter.columnsUsed();
    // Each column's text is made once a record, when a term first asks for it.
    std::vector<QString> texts(used.size());
    std::vector<char> made(used.size());
    struct Check {
        const RecordFilter::Term* term;
        std::size_t slot; // in `used`
    };
    std::vector<std::vector<Check>> alternatives;
    for (const auto& terms : filter.alternatives()) {
        std::vector<Check>& checks = alternatives.emplace_back();
        for (const RecordFilter::Term& term : terms) {
            checks.push_back({&term, std::size_t(std::find(used.begin(), used.end(), term.column) - used.begin())});
        }
    }
    const bool done =
        forEachRecord(table, cellsRead(category, used), {.first = 0, .end = std::max(records, 0), .rows = {}},
                      decimalSeparator, cancelled, [&](std::size_t index, const RecordText& record) {
                          std::fill(made.begin(), made.end(), 0);
                          const auto passes = [&](const Check& check) {
                              if (!made[check.slot]) {
                                  texts[check.slot] = columns[std::size_t(used[check.slot])].text(record);
                                  made[check.slot] = 1;
                              }
                              return RecordFilter::passes(*check.term, texts[check.slot]);
                          };
                          for (const std::vector<Check>& checks : alternatives) {
                              if (std::all_of(checks.begin(), checks.end(), passes)) {
                                  passing.push_back(int(index));
                                  return;
                              }
                          }
                      });
    if (!done) {
        return std::nullopt;
    }
    return passing;
}

std::optional<std::vector<int>> sortRows(const CategoryDescription& category, const CategoryTable& table,
                                         std::vector<int> rows, SortKey key, const QCollator& collator,
                                         QChar decimalSeparator, const Cancelled& cancelled) {
    const std::vector<RecordColumn>& columns = recordColumns(category);
    if (key.column < 0 || std::size_t(key.column) >= columns.size()) {
        return rows;
    }
    const RecordColumn& column = columns[std::size_t(key.column)];
    // Rows are visited in the order given, so each entry is added at its place.
    std::vector<SortEntry> entries;
    entries.reserve(rows.size());
    // Words are told apart once each, then ranked by the collation.
    QHash<QString, int> wordIndex;
    std::vector<QString> words;
    const bool done = forEachRecord(table, cellsRead(category, {key.column}), {.first = 0, .end = 0, .rows = rows},
                                    decimalSeparator, cancelled, [&](std::size_t index, const RecordText& record) {
                                        SortEntry& entry = entries.emplace_back();
                                        entry.position = std::uint32_t(index);
                                        const QString text = column.text(record);
                                        if (isEmptyValue(column, record, text)) {
                                            entry.kind = SortEntry::Empty;
                                            entry.value = 0;
                                        } else if (const std::optional<double> number = leadingNumber(text)) {
                                            entry.kind = SortEntry::Number;
                                            entry.value = *number;
                                        } else {
                                            entry.kind = SortEntry::Word;
                                            auto found = wordIndex.constFind(text);
                                            if (found == wordIndex.cend()) {
                                                found = wordIndex.insert(text, int(words.size()));
                                                words.push_back(text);
                                            }
                                            entry.value = found.value();
                                        }
                                    });
    if (!done) {
        return std::nullopt;
    }
    // Once its sort key is made, a word is no longer needed.
    wordIndex = {};
    if (!words.empty()) {
        std::vector<QCollatorSortKey> sortKeys;
        sortKeys.reserve(words.size());
        for (QString& word : words) {
            sortKeys.push_back(collator.sortKey(word));
            word = QString();
        }
        words = {};
        std::vector<int> order(sortKeys.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const int compared = sortKeys[std::size_t(a)].compare(sortKeys[std::size_t(b)]);
            return compared != 0 ? compared < 0 : a < b;
        });
        // Words that the collation holds equal share a rank.
        std::vector<double> rank(sortKeys.size());
        for (std::size_t i = 0, shared = 0; i < order.size(); ++i) {
            if (i > 0 && sortKeys[std::size_t(order[i - 1])].compare(sortKeys[std::size_t(order[i])]) != 0) {
                shared = i;
            }
            rank[std::size_t(order[i])] = double(shared);
        }
        for (SortEntry& entry : entries) {
            if (entry.kind == SortEntry::Word) {
                entry.value = rank[std::size_t(entry.value)];
            }
        }
    }
    // Numbers, words and empty values apart, each sorted on its own: empty values last either way,
    // numbers before words upwards and after them downwards.
    const auto numbersEnd =
        std::partition(entries.begin(), entries.end(), [](const SortEntry& e) { return e.kind == SortEntry::Number; });
    const auto wordsEnd =
        std::partition(numbersEnd, entries.end(), [](const SortEntry& e) { return e.kind == SortEntry::Word; });
    const auto byValue = [descending = key.descending](const SortEntry& a, const SortEntry& b) {
        if (a.value != b.value) {
            return descending ? a.value > b.value : a.value < b.value;
        }
        return a.position < b.position;
    };
    std::sort(entries.begin(), numbersEnd, byValue);
    std::sort(numbersEnd, wordsEnd, byValue);
    std::sort(wordsEnd, entries.end(), [](const SortEntry& a, const SortEntry& b) { return a.position < b.position; });
    // The rows in their new order, written over the rows as given: each entry keeps its row first.
    for (SortEntry& entry : entries) {
        entry.position = std::uint32_t(rows[entry.position]);
    }
    auto out = rows.begin();
    const auto append = [&](auto from, auto to) {
        for (; from != to; ++from) {
            *out++ = int(from->position);
        }
    };
    if (key.descending) {
        append(numbersEnd, wordsEnd);
        append(entries.begin(), numbersEnd);
    } else {
        append(entries.begin(), numbersEnd);
        append(numbersEnd, wordsEnd);
    }
    append(wordsEnd, entries.end());
    return rows;
}

std::optional<std::vector<int>> sortRows(const CategoryDescription& category, const CategoryTable& table,
                                         std::vector<int> rows, std::span<const SortKey> keys,
                                         const QCollator& collator, QChar decimalSeparator,
                                         const Cancelled& cancelled) {
    // Each pass keeps the order of the one before where it ties: the last key first.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        std::optional<std::vector<int>> sorted =
            sortRows(category, table, std::move(rows), *key, collator, decimalSeparator, cancelled);
        if (!sorted) {
            return std::nullopt;
        }
        rows = std::move(*sorted);
    }
    return rows;
}
