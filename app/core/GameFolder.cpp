#include "app/core/GameFolder.h"

#include "app/core/AppError.h"
#include "app/core/GamePath.h"
#include "app/core/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

const QString SettingsFileName = QStringLiteral("fsinfo.ini");
const QString Section = QStringLiteral("app");
const QString Key = QStringLiteral("fs2path");

// Tried by creating a file, which also catches read-only file systems and folders that only
// the permission bits of the caller's account would miss.
bool folderWritable(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral(".brenk-probe-XXXXXX"));
    return probe.open();
}

QString userConfigFolder() {
#ifdef Q_OS_WIN
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#else
    // Only an absolute XDG_CONFIG_HOME counts, as the base directory rules say.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
#endif
    return QDir::toNativeSeparators(base + QStringLiteral("/brenk-rudida/"));
}

} // namespace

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

QString settingsFileFor(const QString& programDir) {
    if (folderWritable(programDir)) {
        return programDir + SettingsFileName;
    }
    return userConfigFolder() + SettingsFileName;
}

QString defaultGameDir() {
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\Program Files\\Fishsim2");
#else
    return QDir::homePath() + QStringLiteral("/.wine/drive_c/Program Files/Fishsim2");
#endif
}

bool gameFound(const QString& gameDir) {
    return QFileInfo(GamePath::resolve(GamePath::join(gameDir, QStringLiteral("\\fishsim2.exe")))).isFile();
}

void SaveGameDir(const QString& iniFileName, const QString& gameDir) {
    if (!QDir().mkpath(QFileInfo(iniFileName).absolutePath())) {
        throw AppError(("Unable to write to " + iniFileName).toStdString());
    }
    IniFile(iniFileName).writeString(Section, Key, gameDir);
}

void settleGameFolder(const QString& programDir, FolderChooser& chooser, GameFolderResult& settled) {
    settled.ProgramDir = programDir;
    settled.IniFileName = settingsFileFor(programDir);
    settled.GameDir = IniFile(settled.IniFileName).readString(Section, Key, defaultGameDir());
    if (gameFound(settled.GameDir)) {
        // Written even when unchanged: this also creates the file on the first start.
        SaveGameDir(settled.IniFileName, settled.GameDir);
        return;
    }
    // Asked once per start; a folder without the game is still used for the pictures.
    settled.GameDir = chooser.ChooseFolder(QStringLiteral("Choose FS2 Folder"));
    if (gameFound(settled.GameDir)) {
        SaveGameDir(settled.IniFileName, settled.GameDir);
    }
}

GameFolderResult settleGameFolder(const QString& programDir, FolderChooser& chooser) {
    GameFolderResult settled;
    settleGameFolder(programDir, chooser, settled);
    return settled;
}
