#include "app/core/GameFolder.h"

#include "app/core/AppError.h"
#include "app/core/FileNames.h"
#include "app/core/GamePath.h"
#include "app/core/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

const QString SettingsFileName = QStringLiteral("fsinfo.ini");
const QString Section = QStringLiteral("app");
const QString Key = QStringLiteral("fs2path");

// Any entry of that name, whatever it is: a folder or FIFO there is still the settings file the user put there.
bool standsThere(const QString& path) {
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

} // namespace

// Tried by creating a file, which also catches read-only file systems and folders that only
// the permission bits of the caller's account would miss.
bool folderWritable(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral(".brenk-probe-XXXXXX"));
    return probe.open();
}

QString currentProgramDir() {
    return programDirFrom(QCoreApplication::applicationDirPath());
}

QString programDirFrom(const QString& folder) {
    QString native = QDir::toNativeSeparators(folder);
    if (!native.endsWith(QDir::separator())) {
        native += QDir::separator();
    }
    return native;
}

SettingsLocation settingsLocationFor(const QString& programDir, bool programDirWritable) {
    const QString besideProgram = programDir + SettingsFileName;
    if (!standsThere(besideProgram) && !(settingsKeptBesideProgram() && programDirWritable)) {
        return {userConfigFolder() + SettingsFileName, QString()};
    }
    if (programDirWritable) {
        return {besideProgram, QString()};
    }
    const QString userFile = userConfigFolder() + SettingsFileName;
    return {userFile, standsThere(userFile) ? QString() : besideProgram};
}

SettingsLocation settingsLocationFor(const QString& programDir) {
    // Only a settings file beside the program, or a platform that keeps it there, makes the program's folder matter.
    const bool besideProgram = settingsKeptBesideProgram() || standsThere(programDir + SettingsFileName);
    return settingsLocationFor(programDir, besideProgram && folderWritable(programDir));
}

QString defaultGameDir() {
    const QStringList candidates = defaultGameDirs();
    for (const QString& candidate : candidates) {
        if (gameFound(candidate)) {
            return candidate;
        }
    }
    return candidates.constFirst();
}

bool gameFound(const QString& gameDir) {
    return FileNames::kindOf(GamePath::resolve(GamePath::join(gameDir, QStringLiteral("\\fishsim2.exe")))) ==
           FileNames::Kind::File;
}

void SaveGameDir(const SettingsLocation& settings, const QString& gameDir) {
    if (!QDir().mkpath(QFileInfo(settings.fileName).absolutePath())) {
        throw AppError(("Unable to write to " + settings.fileName).toStdString());
    }
    IniFile(settings.fileName, settings.startingFile).writeString(Section, Key, gameDir);
}

void settleGameFolder(const QString& programDir, const SettingsLocation& settings, FolderChooser& chooser,
                      GameFolderResult& settled) {
    settled.ProgramDir = programDir;
    settled.IniFileName = settings.fileName;
    // Only a missing value is looked for in the Wine prefix: a stored folder, even an empty one, stays as stored.
    const std::optional<QString> stored = IniFile(settings.fileName, settings.startingFile).read(Section, Key);
    settled.GameDir = stored ? *stored : defaultGameDir();
    if (gameFound(settled.GameDir)) {
        // Written even when unchanged: this also creates the file on the first start.
        SaveGameDir(settings, settled.GameDir);
        return;
    }
    // Asked once per start; a folder without the game is still used for the pictures.
    settled.GameDir = chooser.ChooseFolder(QStringLiteral("Choose FS2 Folder"), chooserStartFolder());
    if (gameFound(settled.GameDir)) {
        SaveGameDir(settings, settled.GameDir);
    }
}

void settleGameFolder(const QString& programDir, FolderChooser& chooser, GameFolderResult& settled) {
    settleGameFolder(programDir, settingsLocationFor(programDir), chooser, settled);
}

GameFolderResult settleGameFolder(const QString& programDir, FolderChooser& chooser) {
    GameFolderResult settled;
    settleGameFolder(programDir, chooser, settled);
    return settled;
}
