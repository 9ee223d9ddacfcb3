#include "ui/Fonts.h"

#include "ui/FontFamilies.h"

#include <QFontMetrics>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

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
    // Times New Roman and the free fonts with its metrics fit the title at 35 pixels: the search
    // starts there and loads no size that it does not need.
    constexpr int likelySize = 35;
    font.setPixelSize(pixelSizeToFit(font, QStringLiteral("Brenk Rudida for FS2"), 331, 45, likelySize));
    return font;
}

QFont windowFont() {
    return sansSerif(FontFamilies::windowPixelSize);
}

int pixelSizeToFit(QFont font, const QString& text, int width, int pixelSize, int likelySize) {
    // Each size measured loads a font of its own, the costliest step of start-up: the splash and
    // the program page ask the same, so every answer is kept; a text's width grows about in step
    // with the size, so a likely size that is wrong points to a better one.
    static QHash<QString, int> fitted;
    const QString key =
        QStringLiteral("%1|%2|%3|%4|%5").arg(font.key(), text).arg(width).arg(pixelSize).arg(likelySize);
    if (const auto known = fitted.constFind(key); known != fitted.cend()) {
        return *known;
    }
    const auto widthAt = [&](int size) {
        font.setPixelSize(size);
        return QFontMetrics(font).horizontalAdvance(text);
    };
    constexpr int smallest = 6;
    const int largest = std::max(pixelSize, smallest);
    int size = std::clamp(likelySize, smallest, largest);
    int measured = widthAt(size);
    if (const int pointedTo = std::clamp(size * width / std::max(measured, 1), smallest, largest);
        std::abs(pointedTo - size) > 1) {
        size = pointedTo;
        measured = widthAt(size);
    }
    while (measured > width && size > smallest) {
        measured = widthAt(--size);
    }
    while (measured <= width && size < largest) {
        const int larger = widthAt(size + 1);
        if (larger > width) {
            break;
        }
        measured = larger;
        ++size;
    }
    fitted.insert(key, size);
    return size;
}

} // namespace Fonts
