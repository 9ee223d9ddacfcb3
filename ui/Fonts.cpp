#include "ui/Fonts.h"

#include <QFontMetrics>
#include <QHash>
#include <QStringList>
#include <algorithm>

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
    // Each size tried loads a font of its own, the costliest step of start-up: the splash and the
    // program page ask the same, and a text's width grows about in step with the size, so the
    // search starts where the full size's width points and every answer is kept.
    static QHash<QString, int> fitted;
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(font.key(), text).arg(width).arg(pixelSize);
    if (const auto known = fitted.constFind(key); known != fitted.cend()) {
        return *known;
    }
    const auto widthAt = [&](int size) {
        font.setPixelSize(size);
        return QFontMetrics(font).horizontalAdvance(text);
    };
    constexpr int smallest = 6;
    int size = pixelSize;
    if (const int full = widthAt(pixelSize); full > width && pixelSize > smallest) {
        size = std::clamp(pixelSize * width / full, smallest + 1, pixelSize - 1);
        while (size + 1 < pixelSize && widthAt(size + 1) <= width) {
            ++size;
        }
        while (size > smallest && widthAt(size) > width) {
            --size;
        }
    }
    fitted.insert(key, size);
    return size;
}

} // namespace Fonts
