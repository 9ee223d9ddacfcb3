#pragma once

#include <QString>

// Builds paths inside the game folder: joins texts written with Windows separators and finds
// names that differ from the real ones only in letter case, as the game's own file system allows.
namespace GamePath {

// The platform's form of a path: '\' and '/' both read as separators, written as the platform's own.
QString toPlatformSeparators(const QString& path);

// `gameDir` followed by `relative` (which begins with a separator), as text: nothing is added or
// removed, so a folder ending in a separator gives two in a row; separators become the platform's.
QString join(const QString& gameDir, const QString& relative);

// The existing path that `path` names when letter case is ignored: an exact match is taken first,
// then each component is looked up without regard to case. Returns `path` unchanged when nothing matches.
QString resolve(const QString& path);

} // namespace GamePath
