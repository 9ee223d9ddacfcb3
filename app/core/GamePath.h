#pragma once

#include <QString>
#include <cstddef>

// Builds paths inside the game folder: joins texts written with Windows separators and finds
// names that differ from the real ones only in letter case, as the game's own file system allows.
namespace GamePath {

// The longest path, in bytes, that the system opens (PATH_MAX less its NUL): a picture cell longer
// than this names no file, whatever folder it is joined to.
inline constexpr std::size_t LongestPath = 4095;

// Whether `relative` (separators either way) leads out of the folder it is joined to: a ".."
// component that climbs above where the path starts. "a\..\b" stays inside; "..\b" and
// "a\..\..\b" leave, also when a later component leads back in by name.
bool leavesFolder(const QString& relative);

// The platform's form of a path: '\' and '/' both read as separators, written as the platform's own.
QString toPlatformSeparators(const QString& path);

// `gameDir` followed by `relative` (which begins with a separator), as text: nothing is added or
// removed, so a folder ending in a separator gives two in a row; separators become the platform's.
QString join(const QString& gameDir, const QString& relative);

// The existing path that `path` names when letter case is ignored: an exact match is taken first,
// then each component is looked up without regard to case. Returns `path` unchanged when nothing matches.
QString resolve(const QString& path);

} // namespace GamePath
