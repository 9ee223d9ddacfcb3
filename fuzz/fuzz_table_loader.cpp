// Feeds arbitrary bytes and column counts to the table loader.
#include "app/core/AppError.h"
#include "tables/TableLoader.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const int columns = data[0] % 60;
    CategoryTable table;
    try {
        const std::int32_t count =
            TableLoader::parseTable(std::string(reinterpret_cast<const char*>(data + 1), size - 1), columns, table);
        (void)count;
    } catch (const AppError&) {
        return 0;
    }
    // Every cell of the first rows and a few far ones must read without fault.
    std::size_t total = 0;
    for (int column = 0; column < columns + 2; ++column) {
        for (int row = 0; row < 8; ++row) {
            total += table.cell(column, row).size();
        }
        total += table.cell(column, table.rowCount()).size();
        total += table.cell(column, table.rowCount() - 1).size();
    }
    return total == std::size_t(-1) ? 1 : 0;
}
