#pragma once

#include "app/core/FolderChooser.h"

#include <QString>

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

// The settings file "fsinfo.ini": beside the program when its folder can be written, otherwise
// in the user's configuration folder (an installed program's folder belongs to the system).
QString settingsFileFor(const QString& programDir);

// The folder tried when the settings file names none: where the game installs itself.
QString defaultGameDir();

// Whether the game is in `gameDir`: a file (not a folder) named "fishsim2.exe", in any letter case.
bool gameFound(const QString& gameDir);

// Stores `gameDir` as "fs2path" in section "app" of the settings file, creating its folder when
// needed. Raises AppError("Unable to write to <iniFileName>") when that fails.
void SaveGameDir(const QString& iniFileName, const QString& gameDir);

// Reads the stored game folder, asks the user for it when the game is not there, and stores it
// when the game is found. Fills `settled` as it goes, so that what was settled before a write
// failure stays known when the AppError is raised.
void settleGameFolder(const QString& programDir, FolderChooser& chooser, GameFolderResult& settled);

// The same, returning the texts.
GameFolderResult settleGameFolder(const QString& programDir, FolderChooser& chooser);
