// Checks and exports arbitrary table files of every category, as the command line does: each pass
// must end where the file's lines end, whatever count the file declares, and check's text must
// carry no character that a terminal acts on.
#include "app/commands/RecordExport.h"
#include "app/commands/TableCheck.h"
#include "app/commands/TextOutput.h"
#include "app/core/AppError.h"
#include "pages/categories/Categories.h"
#include "tables/TableLoader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A C0 control other than the line end, DEL, a C1 control (UTF-8 C2 80 to C2 9F), or a
// bidirectional embedding, override (E2 80 AA to AE) or isolate (E2 81 A6 to A9).
bool holdsTerminalControls(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = [&](std::size_t ahead) {
            return i + ahead < text.size() ? static_cast<unsigned char>(text[i + ahead]) : 0u;
        };
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F || (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) ||
            (byte == 0xE2 && next(1) == 0x80 && next(2) >= 0xAA && next(2) <= 0xAE) ||
            (byte == 0xE2 && next(1) == 0x81 && next(2) >= 0xA6 && next(2) <= 0xA9)) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const CategoryDescription& category = describe(Category(data[0] % CategoryCount));
    CategoryTable table;
    std::int32_t count = 0;
    try {
        count = TableLoader::parseTable(std::string(reinterpret_cast<const char*>(data + 1), size - 1),
                                        category.columns, table);
    } catch (const AppError&) {
        return 0;
    }

    // Any table read as the hooks one: its REF codes, as far as its lines reach.
    const std::unordered_set<std::string> references = hookReferences(table, count);
    CheckContext context;
    context.gameDir = QStringLiteral("/nonexistent-brenk-game");
    context.hookReferences = &references;
    std::string text;
    checkTable(category, table, count, QStringLiteral("table\x1b.st3"), context, [&](const Problem& problem) {
        appendTerminalText(text, problem.file.toStdString());
        text += ':' + std::to_string(problem.line) + ": ";
        appendTerminalText(text, problem.message.toStdString());
        text += '\n';
    });
    if (holdsTerminalControls(text)) {
        std::abort();
    }

    BufferedOutput out([](std::string_view) {});
    const int records = std::max(0, std::min<int>(count, table.rowsWithText(0)));
    exportRecords(category, table, records, context.gameDir, OutputFormat::Json, out);
    return 0;
}
