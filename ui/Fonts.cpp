#include "ui/Fonts.h"

#include <QFontMetrics>
#include <QStringList>

namespace Fonts {

void registerSubstitutes() {
    static const bool done = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                                   QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("Times")});
        return true;
    }();
    (void)done;
}

QFont windowFont() {
    registerSubstitutes();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

int pixelSizeToFit(QFont font, const QString& text, int width, int pixelSize) {
    for (; pixelSize > 6; --pixelSize) {
        font.setPixelSize(pixelSize);
        if (QFontMetrics(font).horizontalAdvance(text) <= width) {
            break;
        }
    }
    return pixelSize;
}

} // namespace Fonts
