#include "ui/ListScrollBar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

ListScrollBar::ListScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

bool ListScrollBar::event(QEvent* event) {
    const bool handled = QScrollBar::event(event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
        lookWhetherOpaque();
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
    // A part pressed or under the pointer is drawn by Qt's own paint, which knows it.
    if (underMouse() || isSliderDown() || QGuiApplication::mouseButtons() != Qt::NoButton) {
        QScrollBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = event->rect();
    for (int top = area.top(); top <= area.bottom(); top += StripRows) {
        painter.save();
        painter.setClipRect(QRect(area.left(), top, area.width(), std::min(StripRows, area.bottom() + 1 - top)));
        drawIn(painter);
        painter.restore();
    }
}

void ListScrollBar::lookWhetherOpaque() {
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
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}
