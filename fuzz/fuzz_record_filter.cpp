// Reads arbitrary text as a filter and as sort fields of any category, as the table window and
// `export --where/--sort` do: every text gives a filter or a message that points inside the text,
// and a filter that reads runs over a small table, its rows in table order and the sort's a
// permutation of them. The first byte chooses the category.
#include "pages/categories/Categories.h"
#include "pages/records/RecordQuery.h"
#include "tables/TableLoader.h"

#include <QCollator>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Cells that read in each way: empty, numbers with units and commas, words, a number past a double.
const char* const Cells[] = {"", "12", "12,5 g", "-3", "Roach", "1e999", "0x1F", "&Bleak", "255"};
constexpr int Records = 7;

const CategoryTable& tableOf(const CategoryDescription& category) {
    static CategoryTable tables[CategoryCount];
    static bool made[CategoryCount] = {};
    const auto index = std::size_t(category.category);
    if (!made[index]) {
        std::string bytes = std::to_string(Records) + "\r\n";
        for (int column = 0; column < category.columns; ++column) {
            for (int row = 0; row < Records; ++row) {
                bytes += Cells[std::size_t(column + row) % std::size(Cells)];
                bytes += "\r\n";
            }
        }
        bytes += std::string(400, '9');
        TableLoader::parseTable(bytes, category.columns, tables[index]);
        made[index] = true;
    }
    return tables[index];
}

void checkError(const FilterError& error, qsizetype size) {
    if (error.message.isEmpty() || error.message.size() > 400 || error.position < 0 || error.length < 0 ||
        error.position + error.length > size) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const CategoryDescription& category = describe(pageOrder()[data[0] % CategoryCount]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const std::vector<RecordColumn>& columns = recordColumns(category);
    const CategoryTable& table = tableOf(category);

    const ParsedFilter filter = parseFilter(text, columns);
    const ParsedSort sort = parseSortFields(text, columns);
    if (filter.error) {
        checkError(*filter.error, text.size());
    }
    if (sort.error) {
        checkError(*sort.error, text.size());
    }
    const std::vector<int> rows = *filterRows(category, table, Records, filter.filter);
    if (!std::is_sorted(rows.begin(), rows.end()) || std::adjacent_find(rows.begin(), rows.end()) != rows.end() ||
        (!rows.empty() && (rows.front() < 0 || rows.back() >= Records))) {
        std::abort();
    }
    std::vector<int> sorted = *sortRows(category, table, rows, sort.keys, QCollator());
    std::sort(sorted.begin(), sorted.end());
    if (sorted != rows) {
        std::abort();
    }
    return 0;
}
