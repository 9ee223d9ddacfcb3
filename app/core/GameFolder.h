#pragma once

#include "app/core/FolderChooser.h"

#include <QString>
#include <QStringList>

// The three program-wide texts that the game-folder step settles at start-up.
struct GameFolderResult {
    QString ProgramDir;  // the program's folder, with its trailing separator
    QString IniFileName; // the settings file
    QString GameDir;     // the game folder as stored or chosen; may be empty
};

// The folder of the running executable with its trailing separator.
QString currentProgramDir();

// `folder` in the platform's form, with a trailing separator unless it already ends with one.
QString programDirFrom(const QString& folder);

// Where the settings file "fsinfo.ini" is read and written.
struct SettingsLocation {
    QString fileName;     // the settings file
    QString startingFile; // read in its place while it does not exist yet; empty when there is none
};

// Whether a new file can be made in `folder`.
bool folderWritable(const QString& folder);

// A "fsinfo.ini" that stands beside the program is the settings file when the program's folder can be written
// (`programDirWritable`), as for a program kept in a folder of its own. Otherwise the settings file lives in the
// user's configuration folder, also when the program's folder can be written: an installed program's folder
// (/usr/bin, ~/.local/bin) holds no settings. A "fsinfo.ini" beside such a program is then read as the starting
// content of the user's file until that file exists.
SettingsLocation settingsLocationFor(const QString& programDir, bool programDirWritable);

// The same, trying whether the program's folder can be written when it matters.
SettingsLocation settingsLocationFor(const QString& programDir);

// The user's own folder for the settings file, with a trailing separator: $XDG_CONFIG_HOME/brenk-rudida (or
// ~/.config/brenk-rudida), on Windows %APPDATA%\Brenk Rudida.
QString userConfigFolder();

// Whether the program keeps its settings file beside itself whenever its folder can be written, creating it there:
// so on Windows, where a program unpacked from its zip is carried with its settings. Elsewhere only a settings file
// that was put there is used.
bool settingsKeptBesideProgram();

// The sample tables that come with a program kept in a folder of its own (Windows: "sample\tables" beside it),
// where a start without a folder falls back to when its working folder holds no tables, as a program started
// from Explorer works in its own folder. Empty elsewhere, where the desktop entry names the installed samples.
QString bundledSampleTables(const QString& programDir);

// The Wine prefix that the game is looked for in: $WINEPREFIX when it is an absolute path, else ~/.wine.
QString winePrefix();

// Where the game installs itself in the Wine prefix (on Windows, on drive C:): "Program Files", then
// "Program Files (x86)", which a 64-bit system gives to 32-bit programs such as the game.
QStringList defaultGameDirs();

// The folder tried when the settings file names none: the first of defaultGameDirs() that holds the game,
// else the first of them.
QString defaultGameDir();

// Where the folder chooser opens: the Wine prefix's drive_c when there is one, where the game is most likely
// found, else the user's home folder; on Windows the programs' folder that a 32-bit game installs into.
QString chooserStartFolder();

// Whether the game is in `gameDir`: a file (not a folder) named "fishsim2.exe", in any letter case.
bool gameFound(const QString& gameDir);

// Stores `gameDir` as "fs2path" in section "app" of the settings file, creating its folder when
// needed. Raises AppError("Unable to write to <settings file>") when that fails.
void SaveGameDir(const SettingsLocation& settings, const QString& gameDir);

// Reads the stored game folder, asks the user for it when the game is not there, and stores it
// when the game is found. Fills `settled` as it goes, so that what was settled before a write
// failure stays known when the AppError is raised.
void settleGameFolder(const QString& programDir, const SettingsLocation& settings, FolderChooser& chooser,
                      GameFolderResult& settled);

// The same with the settings file where settingsLocationFor(programDir) puts it.
void settleGameFolder(const QString& programDir, FolderChooser& chooser, GameFolderResult& settled);

// The same, returning the texts.
GameFolderResult settleGameFolder(const QString& programDir, FolderChooser& chooser);
