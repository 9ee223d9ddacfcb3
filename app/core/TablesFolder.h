#pragma once

#include "app/core/GameFolder.h"

#include <QString>
#include <optional>

// The folder whose tables the window shows: the one named on the command line or by a file manager, the one last
// opened, or the working folder; and what the program remembers of it in its settings file.
namespace TablesFolder {

// Whether `fileName` is the name of one of the ten table files ("lures.st3" ... "gbaits.st3"), in any letter case.
bool isTableFileName(const QString& fileName);

// The name under which the table file `tableFile` stands in `folder`: that name when such an entry is there, else
// the first name that differs from it only in letter case, else the name itself (whose opening then fails as it
// would). Returned as `folder` joined with the name, or the bare name when `folder` is ".".
QString tableFileIn(const QString& folder, const QString& tableFile);

// What a FOLDER or FILE argument opens: a folder, or the folder that holds the table file it names.
struct Argument {
    QString folder; // the folder to open; empty when the argument opens nothing
    QString error;  // what is wrong with the argument, for a one-line message
};
Argument fromArgument(const QString& path);

// Whether `folder` holds at least one of the ten table files.
bool holdsTables(const QString& folder);

// Whether `folder` holds the sample tables that come with the program, which a file of that name marks.
inline constexpr char SampleMarkName[] = "sample-tables";
bool holdsSamples(const QString& folder);

// The tables folder last opened, as the settings file remembers it; nothing when it remembers none.
std::optional<QString> remembered(const SettingsLocation& settings);

// Remembers `folder` (an absolute path) as the tables folder last opened. Returns whether it was stored: a
// settings file that cannot be written only means that the next start from the menu opens the sample tables.
bool remember(const SettingsLocation& settings, const QString& folder);

// Where a start from the desktop menu, without an argument, opens the tables: the folder last opened while it
// still holds tables, else nothing (the working folder, where the menu entry starts the program: the samples).
std::optional<QString> forMenuStart(const SettingsLocation& settings);

// Settles the tables folder at the window's start. A folder named on the command line (`openedFolder`, absolute,
// the working folder already) is remembered. Without one, a start from the desktop menu (`fromDesktop`) enters the
// folder that forMenuStart gives; a start from a terminal keeps the working folder.
void enterAtStart(const SettingsLocation& settings, const QString& openedFolder, bool fromDesktop);

} // namespace TablesFolder
