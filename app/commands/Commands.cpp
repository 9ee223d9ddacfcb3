/*
 * Runs export and check, which both settle their folders first and return 2 if that fails. An
 * export ends when its table cannot be loaded, whereas a check reports that as a problem and goes
 * on with the next table. Results pass through a BufferedOutput, messages through say(). In a
 * check, one sink formats and counts the problems, and the count then decides the JSON frame and
 * the exit status.
 */
#include "app/commands/Commands.h"

#include "app/commands/CommandSupport.h"
#include "app/commands/RecordExport.h"
#include "app/commands/TableCheck.h"
#include "app/core/FileNames.h"
#include "pages/categories/Categories.h"
#include "pages/records/RecordQuery.h"
#include "tables/CategoryTable.h"
#include "tables/TableLoader.h"

#include <QCollator>
#include <optional>

int runExport(const Command& command, const QString& programDir, const CommandOutput& output) {
    if (!tablesFolderExists(command.tablesDir, output)) {
        return 2;
    }
    const std::optional<QString> gameDir = gameFolder(command.gameDir, programDir, output);
    if (!gameDir) {
        return 2;
    }
    QString error;
    const std::optional<LoadedTable> loaded = loadTable(*command.category, command.tablesDir, error);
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
    // Filtering comes before sorting, so that only the rows that pass are sorted. Both steps work
    // on row numbers and leave the table as it is.
    std::vector<int> rows = *filterRows(*command.category, loaded->table, records, command.where);
    if (!command.sortKeys.empty()) {
        rows = *sortRows(*command.category, loaded->table, std::move(rows), command.sortKeys, QCollator());
    }
    exportRows(*command.category, loaded->table, rows, *gameDir, command.format, out);
    return 0;
}

int runCheck(const Command& command, const QString& programDir, const CommandOutput& output) {
    if (!tablesFolderExists(command.tablesDir, output)) {
        return 2;
    }
    const std::optional<QString> gameDir = gameFolder(command.gameDir, programDir, output);
    if (!gameDir) {
        return 2;
    }
    BufferedOutput out(output.out);
    const bool json = command.format == OutputFormat::Json;
    int problems = 0;
    const ProblemSink report = [&](const Problem& problem) {
        std::string& text = out.buffer();
        if (json) {
            // The count still excludes this problem: the first one opens the array, each later one
            // puts a comma after the object before it.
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
    // The context keeps a pointer to `hooks`, so the set has to outlive the loop over the tables
    // below.
    QString hooksError;
    if (const auto loaded = loadTable(describe(Category::Hooks), command.tablesDir, hooksError)) {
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
        const std::optional<LoadedTable> loaded = loadTable(description, command.tablesDir, error);
        if (!loaded) {
            report({file, 0, error});
            continue;
        }
        ++loadedTables;
        checkTable(description, loaded->table, loaded->count, file, context, report);
    }
    if (json) {
        // Without a problem the sink has not written the opening bracket, so the whole empty array
        // is written here.
        out.buffer() += problems == 0 ? "[]\n" : "\n]\n";
    }
    out.flush();
    // Tested before the problem count, because unreadable tables count as problems too: when none
    // loads, the status is 2 and not 1.
    if (loadedTables == 0) {
        return 2;
    }
    return problems > 0 ? 1 : 0;
}
