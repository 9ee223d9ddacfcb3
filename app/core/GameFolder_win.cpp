/*
 * Gives the Windows answers for the game-folder step from environment variables and fixed paths,
 * checking the disk only for the chooser's start folder.
 */
#include "app/core/GameFolder.h"

#include <QDir>
#include <QFileInfo>

QString userConfigFolder() {
    QString base = qEnvironmentVariable("APPDATA");
    // A relative value would tie the settings to the working folder, so it counts as unset.
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        base = QDir::homePath() + QStringLiteral("/AppData/Roaming");
    }
    return QDir::toNativeSeparators(base + QStringLiteral("/Brenk Rudida/"));
}

bool settingsKeptBesideProgram() {
    return true;
}

QString bundledSampleTables(const QString& programDir) {
    // Joined as plain text, so `programDir` must already end with its separator.
    return programDir + QStringLiteral("sample\\tables");
}

QString winePrefix() {
    return QString();
}

QStringList defaultGameDirs() {
    // The design's default, then where a 64-bit Windows puts 32-bit programs.
    return {QStringLiteral("c:\\Program Files\\Fishsim2"), QStringLiteral("C:\\Program Files (x86)\\Fishsim2")};
}

QString chooserStartFolder() {
    // Order matters: only 64-bit Windows sets the first variable, so a 32-bit one falls through to
    // the second.
    for (const char* variable : {"ProgramFiles(x86)", "ProgramFiles"}) {
        const QString folder = qEnvironmentVariable(variable);
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return QDir::toNativeSeparators(folder);
        }
    }
    return QDir::toNativeSeparators(QDir::homePath());
}
