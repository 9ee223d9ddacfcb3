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
    case QEvent::Show:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
        // Once for the changes that come together, as a size and a show do.
        if (!m_lookPending) {
            m_lookPending = true;
            QMetaObject::invokeMethod(this, &ListScrollBar::lookWhetherOpaque, Qt::QueuedConnection);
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

void ListScrollBar::paintEvent(QPaintEvent* event) {
    // A part pressed or under the pointer is drawn by Qt's own paint, which knows it; so is a bar
    // that lets what lies beneath it show through, and one scaled by a fraction, whose strips would
    // not meet on whole device pixels.
    const qreal scale = devicePixelRatioF();
    if (!paintsAllOfItself() || underMouse() || isSliderDown() || QGuiApplication::mouseButtons() != Qt::NoButton ||
        scale != std::floor(scale)) {
        QScrollBar::paintEvent(event);
        return;
    }
    // Each strip is drawn whole into a picture of its own, which bounds every fill whatever the
    // style does with the painter's clip, and then put in its place.
    const int rows = std::max(1, StripRows / int(scale));
    const QRect area = event->rect();
    QPainter painter(this);
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        const QRect strip(0, top, width(), std::min(rows, area.bottom() + 1 - top));
        QImage drawn(strip.size() * scale, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(scale);
        drawn.fill(Qt::transparent);
        QPainter stripPainter(&drawn);
        stripPainter.translate(0, -top);
        drawIn(stripPainter);
        stripPainter.end();
        painter.drawImage(strip.topLeft(), drawn);
    }
}

void ListScrollBar::lookWhetherOpaque() {
    m_lookPending = false;
    if (size().isEmpty()) {
        return;
    }
    QImage drawn(size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        drawIn(painter);
    }
    bool opaque = true;
    for (int y = 0; y < drawn.height() && opaque; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        opaque = std::all_of(line, line + drawn.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
    }
    if (paintsAllOfItself() && !opaque) {
        // Painted alone since the change: painted again over what lies beneath it.
        update();
    }
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}
