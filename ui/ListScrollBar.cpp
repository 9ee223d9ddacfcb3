#include "ui/ListScrollBar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>

ListScrollBar::ListScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

bool ListScrollBar::event(QEvent* event) {
    const bool handled = QScrollBar::event(event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
        // Once for the changes that come together. A first show brings its size along; a later
        // show of the same bar changes nothing that it paints.
        if (!m_lookPending) {
            m_lookPending = true;
            QMetaObject::invokeMethod(this, &ListScrollBar::lookAtHowItPaints, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return handled;
}

void ListScrollBar::drawIn(QPainter& painter) const {
    // As QScrollBar draws itself when no part of it is pressed or under the pointer.
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
}

int ListScrollBar::stripRows(qreal scale) {
    return std::max(1, StripRows / int(scale));
}

QImage ListScrollBar::drawnStrip(int top, int rows, qreal scale) const {
    // A strip is drawn whole into a picture of its own, which bounds every fill whatever the style
    // does with the painter's clip.
    QImage drawn(QSize(width(), rows) * scale, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(scale);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.translate(0, -top);
    drawIn(painter);
    return drawn;
}

void ListScrollBar::paintEvent(QPaintEvent* event) {
    // A part pressed or under the pointer is drawn by Qt's own paint, which knows it; so is a bar
    // in another style than Fusion, one that lets what lies beneath it show through, and one scaled
    // by a fraction, whose strips would not meet on whole device pixels.
    const qreal scale = devicePixelRatioF();
    if (!paintsInStrips() || !paintsAllOfItself() || underMouse() || isSliderDown() ||
        QGuiApplication::mouseButtons() != Qt::NoButton || scale != std::floor(scale)) {
        QScrollBar::paintEvent(event);
        return;
    }
    const int rows = stripRows(scale);
    const QRect area = event->rect();
    QPainter painter(this);
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        painter.drawImage(QPoint(0, top), drawnStrip(top, std::min(rows, area.bottom() + 1 - top), scale));
    }
}

void ListScrollBar::lookAtHowItPaints() {
    m_lookPending = false;
    if (size().isEmpty()) {
        return;
    }
    // The tests compare Fusion's strips with its whole bar at many sizes and places.
    m_paintsInStrips = style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
    // Drawn as it paints, so that the look costs what a paint does.
    const int rows = m_paintsInStrips ? stripRows(1) : height();
    bool opaque = true;
    for (int top = 0; top < height() && opaque; top += rows) {
        const QImage drawn = drawnStrip(top, std::min(rows, height() - top), 1);
        for (int y = 0; y < drawn.height() && opaque; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
            opaque = std::all_of(line, line + drawn.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
        }
    }
    if (paintsAllOfItself() && !opaque) {
        // Painted alone since the change: painted again over what lies beneath it.
        update();
    }
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}
