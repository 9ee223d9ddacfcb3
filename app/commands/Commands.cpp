#include "app/commands/Commands.h"

#include "app/commands/RecordExport.h"
#include "app/commands/StoredGameDir.h"
#include "app/commands/TableCheck.h"
#include "app/core/AppError.h"
#include "app/core/FileNames.h"
#include "app/core/GameFolder.h"
#include "app/core/TablesFolder.h"
#include "pages/categories/Categories.h"
#include "pages/records/RecordQuery.h"
#include "tables/CategoryTable.h"
#include "tables/TableLoader.h"

#include <QCollator>
#include <optional>

namespace {

const QString ProgramName = QStringLiteral("brenk-rudida");

void say(const CommandOutput& output, const QString& message) {
    std::string line = (ProgramName + QStringLiteral(": ")).toStdString();
    appendTerminalText(line, FileNames::encode(message).toStdString());
    output.err(line + '\n');
}

// The table file in the tables folder, in any letter case, named as the user would open it from here.
QString tablePath(const QString& tablesDir, std::string_view tableFile) {
    return TablesFolder::tableFileIn(tablesDir, qtText(tableFile));
}

struct LoadedTable {
    CategoryTable table;
    std::int32_t count = 0;
};

// Loads a table as the window does; the error is the message its box would show.
std::optional<LoadedTable> load(const CategoryDescription& category, const QString& tablesDir, QString& error) {
    LoadedTable loaded;
    try {
        TableLoader::LoadCategoryTable(FileNames::encode(tablePath(tablesDir, category.tableFile)).toStdString(),
                                       category.columns, loaded.table, loaded.count);
    } catch (const AppError& failure) {
        error = unreadableTableMessage(failure);
        return std::nullopt;
    }
    return loaded;
}

// The game folder: the one given, else the one the settings file holds when the game is there.
// The settings file is only read.
std::optional<QString> gameFolder(const Command& command, const QString& programDir, const CommandOutput& output) {
    if (!command.gameDir.isEmpty()) {
        if (FileNames::kindOf(command.gameDir) != FileNames::Kind::Folder) {
            say(output, QStringLiteral("no such game folder: %1").arg(command.gameDir));
            return std::nullopt;
        }
        return command.gameDir;
    }
    const QString stored = storedGameDir(programDir);
    return gameFound(stored) ? stored : QString();
}

bool tablesFolderExists(const Command& command, const CommandOutput& output) {
    if (FileNames::kindOf(command.tablesDir) == FileNames::Kind::Folder) {
        return true;
    }
    say(output, QStringLiteral("no such folder: %1").arg(command.tablesDir));
    return false;
}

// The records a table holds: as many as it declares, as far as its lines reach.
int recordsOf(const LoadedTable& loaded) {
    return std::max(0, std::min<int>(loaded.count, loaded.table.rowsWithText(0)));
}

} // namespace

int runExport(const Command& command, const QString& programDir, const CommandOutput& output) {
    if (!tablesFolderExists(command, output)) {
        return 2;
    }
    const std::optional<QString> gameDir = gameFolder(command, programDir, output);
    if (!gameDir) {
        return 2;
    }
    QString error;
    const std::optional<LoadedTable> loaded = load(*command.category, command.tablesDir, error);
    if (!loaded) {
        say(output, tablePath(command.tablesDir, command.category->tableFile) + QStringLiteral(": ") + error);
        return 2;
    }
    BufferedOutput out(output.out);
    const int records = recordsOf(*loaded);
    if (command.where.passesAll() && command.sortKeys.empty()) {
        exportRecords(*command.category, loaded->table, records, *gameDir, command.format, out);
        return 0;
    }
    std::vector<int> rows = *filterRows(*command.category, loaded->table, records, command.where);
    if (!command.sortKeys.empty()) {
        rows = *sortRows(*command.category, loaded->table, std::move(rows), command.sortKeys, QCollator());
    }
    exportRows(*command.category, loaded->table, rows, *gameDir, command.format, out);
    return 0;
}

int runCheck(const Command& command, const QString& programDir, const CommandOutput& output) {
    if (!tablesFolderExists(command, output)) {
        return 2;
    }
    const std::optional<QString> gameDir = gameFolder(command, programDir, output);
    if (!gameDir) {
        return 2;
    }
    BufferedOutput out(output.out);
    const bool json = command.format == OutputFormat::Json;
    int problems = 0;
    const ProblemSink report = [&](const Problem& problem) {
        std::string& text = out.buffer();
        if (json) {
            text += problems == 0 ? "[\n" : ",\n";
            text += "{\"file\": ";
            appendJsonString(text, problem.file.toStdString());
            text += problem.line > 0 ? ", \"line\": " + std::to_string(problem.line) : ", \"line\": null";
            text += ", \"message\": ";
            appendJsonString(text, problem.message.toStdString());
            text += '}';
        } else {
            appendTerminalText(text, FileNames::encode(problem.file).toStdString());
            text += problem.line > 0 ? ":" + std::to_string(problem.line) + ": " : ": ";
            appendTerminalText(text, problem.message.toStdString());
            text += '\n';
        }
        ++problems;
        out.written();
    };

    CheckContext context;
    context.gameDir = *gameDir;
    if (gameDir->isEmpty()) {
        say(output, QStringLiteral("pictures not checked: no game folder (give one with --game)"));
    }
    // The hooks first: lures and flies name theirs by REF code.
    std::unordered_set<std::string> hooks;
    QString hooksError;
    if (const auto loaded = load(describe(Category::Hooks), command.tablesDir, hooksError)) {
        hooks = hookReferences(loaded->table, loaded->count);
        context.hookReferences = &hooks;
    } else {
        say(output, QStringLiteral("hook references not checked: the hooks table could not be read"));
    }

    int loadedTables = 0;
    for (Category category : pageOrder()) {
        const CategoryDescription& description = describe(category);
        const QString file = tablePath(command.tablesDir, description.tableFile);
        QString error;
        const std::optional<LoadedTable> loaded = load(description, command.tablesDir, error);
        if (!loaded) {
            report({file, 0, error});
            continue;
        }
        ++loadedTables;
        checkTable(description, loaded->table, loaded->count, file, context, report);
    }
    if (json) {
        out.buffer() += problems == 0 ? "[]\n" : "\n]\n";
    }
    out.flush();
    if (loadedTables == 0) {
        return 2;
    }
    return problems > 0 ? 1 : 0;
}
