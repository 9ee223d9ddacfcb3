#include "app/commands/StoredGameDir.h"

#include "app/core/GameFolder.h"
#include "app/core/IniFile.h"

QString storedGameDir(const QString& programDir) {
    return IniFile(settingsFileFor(programDir)).readString(QStringLiteral("app"), QStringLiteral("fs2path"), QString());
}
