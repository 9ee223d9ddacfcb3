#pragma once

#include <QString>
#include <QStringList>

struct CategoryDescription;

// What the command line asks for:
//     brenk-rudida [FOLDER | FILE]               the window, on the tables in FOLDER or beside FILE
//     brenk-rudida export CATEGORY [options]     every record of a category, decoded
//     brenk-rudida check [options]               problems in the ten tables
enum class CommandKind { Window, Export, Check, Help, Version, Error };

enum class OutputFormat { Text, Csv, Json };

struct Command {
    CommandKind kind = CommandKind::Window;
    // Window: the folder to read the tables from, or a table file in it; empty for the working folder.
    QString folder;
    // Window: started from the desktop menu, whose entry says so: without a folder, the tables last opened.
    bool fromDesktop = false;
    // Export: the category; export and check: the output format, the tables folder, the game folder.
    const CategoryDescription* category = nullptr;
    OutputFormat format = OutputFormat::Text;
    QString tablesDir = QStringLiteral(".");
    QString gameDir; // empty when --game is not given
    // Help: the command it is for (Window for the program's own help). Error: the message.
    CommandKind helpFor = CommandKind::Window;
    QString error;
};

// Reads the command line; `arguments` begins with the program's name. Never fails: bad
// arguments give an Error command with a message.
Command parseCommandLine(const QStringList& arguments);

// Makes `folder` the working folder, from which the window reads the tables; an empty folder
// keeps the working folder. Returns what went wrong, or empty text.
QString enterTablesFolder(const QString& folder);

// The help text of a command (Window for the program's own), as --help prints it. Needs the
// application object, for the program's name.
QString helpText(CommandKind command);
