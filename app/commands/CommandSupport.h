#pragma once

#include "app/commands/Commands.h"
#include "tables/CategoryTable.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

struct CategoryDescription;

// What the commands share: their messages, the tables they load and the game folder they look in.

// "brenk-rudida: <message>" on the command's error output, with what a terminal would act on escaped.
void say(const CommandOutput& output, const QString& message);

// The table file in the tables folder, in any letter case, named as the user would open it from here.
QString tablePath(const QString& tablesDir, std::string_view tableFile);

struct LoadedTable {
    CategoryTable table;
    std::int32_t count = 0;
};

// Loads a table as the window does; the error is the message its box would show.
std::optional<LoadedTable> loadTable(const CategoryDescription& category, const QString& tablesDir, QString& error);

// The game folder: the one given (nothing, and a message, when it is no folder), else the one the settings file
// holds when the game is there. The settings file is only read.
std::optional<QString> gameFolder(const QString& given, const QString& programDir, const CommandOutput& output);

// Whether `folder` is a folder; a message when it is not.
bool tablesFolderExists(const QString& folder, const CommandOutput& output);

// The records a table holds: as many as it declares, as far as its lines reach.
int recordsOf(const LoadedTable& loaded);
