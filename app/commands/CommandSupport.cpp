/*
 * Settles what a command needs before it can work: a tables folder that exists, a game folder, a
 * loaded table. Folder failures are reported here through say(), while loadTable() hands its error
 * text back for the caller to word.
 */
#include "app/commands/CommandSupport.h"

#include "app/commands/StoredGameDir.h"
#include "app/commands/TableCheck.h"
#include "app/commands/TextOutput.h"
#include "app/core/AppError.h"
#include "app/core/FileNames.h"
#include "app/core/GameFolder.h"
#include "app/core/TablesFolder.h"
#include "pages/categories/CategoryDescription.h"
#include "tables/TableLoader.h"

#include <algorithm>

void say(const CommandOutput& output, const QString& message) {
    std::string line = "brenk-rudida: ";
    appendTerminalText(line, FileNames::encode(message).toStdString());
    output.err(line + '\n');
}

QString tablePath(const QString& tablesDir, std::string_view tableFile) {
    return TablesFolder::tableFileIn(tablesDir, qtText(tableFile));
}

std::optional<LoadedTable> loadTable(const CategoryDescription& category, const QString& tablesDir, QString& error) {
    LoadedTable loaded;
    try {
        TableLoader::LoadCategoryTable(FileNames::encode(tablePath(tablesDir, category.tableFile)).toStdString(),
                                       category.columns, loaded.table, loaded.count);
    } catch (const AppError& failure) {
        // The exception ends here: callers see an empty optional and the message, so one bad table
        // need not stop a run over several.
        error = unreadableTableMessage(failure);
        return std::nullopt;
    }
    return loaded;
}

std::optional<QString> gameFolder(const QString& given, const QString& programDir, const CommandOutput& output) {
    if (!given.isEmpty()) {
        if (FileNames::kindOf(given) != FileNames::Kind::Folder) {
            say(output, QStringLiteral("no such game folder: %1").arg(given));
            return std::nullopt;
        }
        return given;
    }
    const QString stored = storedGameDir(programDir);
    // Empty text inside the optional means that no game folder is known, and the commands go on
    // without one; nullopt alone stops them.
    return gameFound(stored) ? stored : QString();
}

bool tablesFolderExists(const QString& folder, const CommandOutput& output) {
    if (FileNames::kindOf(folder) == FileNames::Kind::Folder) {
        return true;
    }
    say(output, QStringLiteral("no such folder: %1").arg(folder));
    return false;
}

int recordsOf(const LoadedTable& loaded) {
    // A count of 50 with 30 from rowsWithText(0) gives 30; a negative count gives 0.
    return std::max(0, std::min<int>(loaded.count, loaded.table.rowsWithText(0)));
}
