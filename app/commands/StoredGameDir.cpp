/*
 * Derives the settings location from the program's folder, then reads one key there; a missing
 * value becomes an empty string.
 */
#include "app/commands/StoredGameDir.h"

#include "app/core/GameFolder.h"
#include "app/core/IniFile.h"

QString storedGameDir(const QString& programDir) {
    const SettingsLocation settings = settingsLocationFor(programDir);
    return IniFile(settings.fileName, settings.startingFile)
        .read(QStringLiteral("app"), QStringLiteral("fs2path"))
        .value_or(QString());
}
