#pragma once

#include "pages/records/RecordFilter.h"

#include <QChar>
#include <QCollator>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class CategoryTable;
struct CategoryDescription;

// Filtering and sorting a category's records over its table, reading only the cells the filter
// or sort needs. A long pass asks `cancelled` (when given) every few thousand records and stops
// with nothing when it says so: the window runs passes on a worker as the user types. The table
// is only read, so that passes on several threads may share it.

using Cancelled = std::function<bool()>;

// The rows of records [0, records) that pass the filter, in table order. `decimalSeparator` is
// that of the worked-out numbers (the bait sizes) whose text a term looks at.
std::optional<std::vector<int>> filterRows(const CategoryDescription& category, const CategoryTable& table, int records,
                                           const RecordFilter& filter, QChar decimalSeparator = QLatin1Char('.'),
                                           const Cancelled& cancelled = {});

// `rows` sorted by a column: numbers by their value (units aside, a decimal point or comma),
// before words, which go by `collator`; empty cells last in both directions; rows that tie keep
// their order in `rows` (give them in table order for ties in table order). Descending reverses
// numbers and words alike, and keeps empty cells last and ties in order.
std::optional<std::vector<int>> sortRows(const CategoryDescription& category, const CategoryTable& table,
                                         std::vector<int> rows, SortKey key, const QCollator& collator,
                                         QChar decimalSeparator = QLatin1Char('.'), const Cancelled& cancelled = {});

// By several columns: the first decides, the next breaks its ties, and so on.
std::optional<std::vector<int>> sortRows(const CategoryDescription& category, const CategoryTable& table,
                                         std::vector<int> rows, std::span<const SortKey> keys,
                                         const QCollator& collator, QChar decimalSeparator = QLatin1Char('.'),
                                         const Cancelled& cancelled = {});
