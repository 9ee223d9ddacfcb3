#include "app/core/GameFolder.h"

#include <QDir>
#include <QFileInfo>

QString userConfigFolder() {
    // Only an absolute XDG_CONFIG_HOME counts, as the base directory rules say.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
    return base + QStringLiteral("/brenk-rudida/");
}

bool settingsKeptBesideProgram() {
    // An installed program's folder (/usr/bin, ~/.local/bin) holds no settings.
    return false;
}

QString bundledSampleTables(const QString& programDir) {
    Q_UNUSED(programDir);
    return QString();
}

QString winePrefix() {
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    // Wine itself refuses a relative prefix.
    if (prefix.isEmpty() || QDir::isRelativePath(prefix)) {
        return QDir::homePath() + QStringLiteral("/.wine");
    }
    return prefix;
}

QStringList defaultGameDirs() {
    const QString driveC = winePrefix() + QStringLiteral("/drive_c/");
    return {driveC + QStringLiteral("Program Files/Fishsim2"), driveC + QStringLiteral("Program Files (x86)/Fishsim2")};
}

QString chooserStartFolder() {
    const QString driveC = winePrefix() + QStringLiteral("/drive_c");
    return QFileInfo(driveC).isDir() ? driveC : QDir::homePath();
}
