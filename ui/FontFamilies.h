#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

// The font families the window layouts name, each followed by the free fonts with the same metrics
// that stand in for it where it is not installed, and how one of them is found. Qt alone, so that
// a window outside the program can draw in the same font.
namespace FontFamilies {

inline QStringList msSansSerif() {
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
}

inline QStringList timesNewRoman() {
    return {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("Times")};
}

// The windows' default font is "MS Sans Serif" at this size.
inline constexpr int windowPixelSize = 11;

// Where a layout's family is not installed, Qt draws with the first stand-in that is.
inline void insertSubstitutions(const QStringList& families) {
    QFont::insertSubstitutions(families.first(), families.mid(1));
}

// The first of `families` that is installed, or the first: Qt then looks for its substitutes.
// Each question goes through the system's font configuration.
inline QString firstInstalled(const QStringList& families) {
    for (const QString& family : families) {
        if (QFontDatabase::hasFamily(family)) {
            return family;
        }
    }
    return families.first();
}

} // namespace FontFamilies
