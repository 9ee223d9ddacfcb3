#include "ui/Fonts.h"

#include "ui/FontFamilies.h"

#include <QFontMetrics>
#include <QHash>
#include <QStringList>
#include <algorithm>

namespace Fonts {

void registerSubstitutes() {
    static const bool done = [] {
        FontFamilies::insertSubstitutions(FontFamilies::msSansSerif());
        FontFamilies::insertSubstitutions(FontFamilies::timesNewRoman());
        return true;
    }();
    (void)done;
}

namespace {

// The first of `names` that is installed. Asking goes through the system's font configuration
// each time, so the answer is kept: the installed fonts do not change while the program starts.
QString installedFamily(const QStringList& names) {
    static QHash<QStringList, QString> found;
    if (const auto known = found.constFind(names); known != found.cend()) {
        return *known;
    }
    const QString family = FontFamilies::firstInstalled(names);
    found.insert(names, family);
    return family;
}

QFont font(const QStringList& families, int pixelSize, bool bold) {
    registerSubstitutes();
    QFont font(installedFamily(families));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont sansSerif(int pixelSize, bool bold) {
    static const QStringList families = FontFamilies::msSansSerif();
    return font(families, pixelSize, bold);
}

QFont serif(int pixelSize, bool bold) {
    static const QStringList families = FontFamilies::timesNewRoman();
    return font(families, pixelSize, bold);
}

QFont programTitleFont() {
    QFont font = serif(45, true);
    font.setItalic(true);
    font.setPixelSize(pixelSizeToFit(font, QStringLiteral("Brenk Rudida for FS2"), 331, 45));
    return font;
}

QFont windowFont() {
    return sansSerif(FontFamilies::windowPixelSize);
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
