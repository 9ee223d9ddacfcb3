#pragma once

#include <QFont>
#include <QString>

// The window layouts name Windows fonts; on other systems they are mapped to
// free fonts with the same metrics, so that text fits where it is placed.
namespace Fonts {
void registerSubstitutes();

// The fonts the layouts name, by the free font that stands in for them where the Windows one is
// not installed; a family asked for by its own name is found without a search for substitutes.
QFont sansSerif(int pixelSize, bool bold = false); // "MS Sans Serif"
QFont serif(int pixelSize, bool bold = false);     // "Times New Roman"

// The windows' default font: 11-pixel "MS Sans Serif".
QFont windowFont();

// The program's title, "Brenk Rudida for FS2", as the splash and the program page show it: bold
// italic "Times New Roman" in a 50-pixel cell, made smaller where the name would not fit its 331 pixels.
QFont programTitleFont();

// The largest pixel size, up to `pixelSize`, at which `text` fits in `width` (6 at the least),
// searched from `likelySize`. The program's name is longer than the space its title was laid out for.
int pixelSizeToFit(QFont font, const QString& text, int width, int pixelSize, int likelySize);
} // namespace Fonts
