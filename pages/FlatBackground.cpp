#include "pages/FlatBackground.h"

#include <QBackingStore>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QStackedWidget>
#include <algorithm>
#include <cmath>

namespace {

// The one colour that all of `pixels` of `image` show, if they show one and it is opaque.
std::optional<QRgb> flatColour(const QImage& image, const QRect& pixels) {
    if (pixels.isEmpty() || !image.rect().contains(pixels)) {
        return std::nullopt;
    }
    const QRgb colour = image.pixel(pixels.topLeft());
    if (qAlpha(colour) != 255) {
        return std::nullopt;
    }
    if (image.depth() == 32) {
        // A window's image: its pixels compared as they are stored.
        const quint32 stored = reinterpret_cast<const quint32*>(image.constScanLine(pixels.top()))[pixels.left()];
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            const quint32* row = reinterpret_cast<const quint32*>(image.constScanLine(y)) + pixels.left();
            if (!std::all_of(row, row + pixels.width(), [stored](quint32 pixel) { return pixel == stored; })) {
                return std::nullopt;
            }
        }
        return colour;
    }
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (image.pixel(x, y) != colour) {
                return std::nullopt;
            }
        }
    }
    return colour;
}

// Whether `label` shares its place with no other widget: no sibling of it or of one of its
// parents, shown or hidden, overlaps it (the pages of a stack other than its own are never shown
// with it). Labels, swatches, pictures and boxes that move or grow into it later tell it.
bool standsAlone(const QWidget& label) {
    QRect place = label.geometry();
    const QWidget* child = &label;
    for (const QWidget* parent = label.parentWidget(); parent; child = parent, parent = parent->parentWidget()) {
        if (!qobject_cast<const QStackedWidget*>(parent)) {
            for (const QObject* object : parent->children()) {
                const auto* other = qobject_cast<const QWidget*>(object);
                if (other && other != child && !other->isWindow() && other->geometry().intersects(place)) {
                    return false;
                }
            }
        }
        if (parent->isWindow()) {
            break;
        }
        place.translate(parent->pos());
    }
    return true;
}

} // namespace

void FlatBackground::learn(const QWidget& label, const QPainter& painter, const QRegion& painted) {
    const qreal scale = label.devicePixelRatioF();
    if (scale != std::floor(scale) || !QRegion(label.rect()).subtracted(painted).isEmpty()) {
        return;
    }
    // The window's own image: a label drawn into a picture of the window, image or pixmap, learns nothing.
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    QBackingStore* windowImage = label.window()->backingStore();
    const QTransform toDevice = painter.deviceTransform();
    if (!device || !windowImage || device != windowImage->paintDevice() || device->devType() != QInternal::Image ||
        toDevice.type() > QTransform::TxScale) {
        return;
    }
    const auto colour =
        flatColour(*static_cast<const QImage*>(device), toDevice.mapRect(QRectF(label.rect())).toAlignedRect());
    if (!colour || !standsAlone(label)) {
        return;
    }
    const QRect here = label.geometry();
    const bool beside = !m_area.isEmpty() && m_colour == *colour && here.top() == m_area.top() &&
                        here.bottom() == m_area.bottom() && here.left() <= m_area.right() + 1 &&
                        here.right() + 1 >= m_area.left();
    m_area = beside ? m_area.united(here) : here;
    m_colour = *colour;
}

std::optional<QRgb> FlatBackground::colourUnder(const QRect& geometry) const {
    if (m_area.isEmpty() || !m_area.contains(geometry)) {
        return std::nullopt;
    }
    return m_colour;
}
