#pragma once

#include <QFont>
#include <QString>

// The window layouts name Windows fonts; on other systems they are mapped to
// free fonts with the same metrics, so that text fits where it is placed.
namespace Fonts {
void registerSubstitutes();

// The windows' default font: 11-pixel "MS Sans Serif".
QFont windowFont();

// The largest pixel size, up to `pixelSize`, at which `text` fits in `width`.
// The program's name is longer than the space its title was laid out for.
int pixelSizeToFit(QFont font, const QString& text, int width, int pixelSize);
} // namespace Fonts
