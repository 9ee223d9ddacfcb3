#pragma once

#include <QString>

// The game folder that the program's settings file names, read without writing anything:
// empty when there is no settings file or it names none.
QString storedGameDir(const QString& programDir);
