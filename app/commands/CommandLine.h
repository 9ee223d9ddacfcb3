#pragma once

#include "pages/records/RecordFilter.h"

#include <QString>
#include <QStringList>
#include <vector>

struct CategoryDescription;

// What the command line asks for:
//     brenk-rudida [FOLDER | FILE]               the window, on the tables in FOLDER or beside FILE
//     brenk-rudida export CATEGORY [options]     every record of a category, decoded; --where and --sort
//                                                choose the records and their order
//     brenk-rudida check [options]               problems in the ten tables
//     brenk-rudida diff BASE OTHER [CATEGORY...] what one set of tables changes against another
//     brenk-rudida help [TOPIC]                  the help of the program, a command or a category
enum class CommandKind { Window, Export, Check, Diff, Help, Version, Error };

enum class OutputFormat { Text, Csv, Json };

struct Command {
    CommandKind kind = CommandKind::Window;
    // Window: the folder to read the tables from, or a table file in it; empty for the working folder.
    QString folder;
    // Window: started from the desktop menu, whose entry says so: without a folder, the tables last opened.
    bool fromDesktop = false;
    // Window: the page to show and the record to select on it, as a window gives them to the program it starts
    // anew on the same tables (F5).
    QString showPage;
    QString showRecord;
    // Export: the category; export and check: the output format, the tables folder, the game folder.
    const CategoryDescription* category = nullptr;
    OutputFormat format = OutputFormat::Text;
    QString tablesDir = QStringLiteral(".");
    QString gameDir; // empty when --game is not given
    // Check: watch the tables folder and check again each time a table file is saved.
    bool watch = false;
    // Diff: the two tables folders, and the categories compared (all ten when none is given).
    QString baseDir;
    QString otherDir;
    std::vector<const CategoryDescription*> categories;
    // Export: the records that --where lets pass, in the order that --sort gives; all, in table order, by default.
    RecordFilter where;
    std::vector<SortKey> sortKeys;
    // Help: the command it is for (Window for the program's own) or the category; with Qt's options for the
    // window. Error: the message, and the command whose help tells more.
    CommandKind helpFor = CommandKind::Window;
    const CategoryDescription* helpCategory = nullptr;
    bool helpWithQtOptions = false;
    QString error;
};

// Reads the command line; `arguments` begins with the program's name. Never fails: bad
// arguments give an Error command with a message. The window takes the options that Qt takes for
// every program's window (-style Fusion, -platform offscreen, ...): they are left to Qt.
Command parseCommandLine(const QStringList& arguments);

// Makes `folder` the working folder, from which the window reads the tables; an empty folder
// keeps the working folder. Returns what went wrong, or empty text.
QString enterTablesFolder(const QString& folder);

// The help that a Help command prints; `settingsFile` is where the settings file is, for the program's help.
QString helpText(const Command& help, const QString& settingsFile);

// The line after an error that says where to read more: the help of the command that went wrong.
QString moreHelpLine(const Command& error);
