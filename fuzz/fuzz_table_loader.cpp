// Feeds arbitrary bytes and column counts to the table loader, whole and a piece at a time: both
// must give the same table.
#include "app/core/AppError.h"
#include "tables/TableLoader.h"
#include "tables/TableParser.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// The table read in pieces of `piece` bytes, as the loader reads a file; nothing when the count is bad.
bool parseInPieces(std::string_view bytes, int columns, std::size_t piece, CategoryTable& table) {
    TableParser parser(columns);
    FileBytes file(bytes);
    for (std::size_t available = std::min(piece, file.size()); available < file.size(); available += piece) {
        parser.feed(file.data(), available);
    }
    parser.feed(file.data(), file.size());
    try {
        parser.finish(std::move(file), table);
    } catch (const AppError&) {
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const int columns = data[0] % 60;
    const std::size_t piece = std::size_t(data[1] % 40) + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);
    CategoryTable table;
    bool parsed = true;
    try {
        TableLoader::parseTable(bytes, columns, table);
    } catch (const AppError&) {
        parsed = false;
    }
    CategoryTable pieces;
    if (parseInPieces(bytes, columns, piece, pieces) != parsed) {
        std::abort();
    }
    if (!parsed) {
        return 0;
    }
    if (pieces.lineCount() != table.lineCount() || pieces.cellsStart() != table.cellsStart()) {
        std::abort();
    }
    // Every cell of the first rows and a few far ones must read without fault, alike in both.
    for (int column = 0; column < columns + 2; ++column) {
        for (int row : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, table.rowCount() - 1, table.rowCount()}) {
            if (table.cell(column, row) != pieces.cell(column, row)) {
                std::abort();
            }
        }
    }
    return 0;
}
