/*
 * Draws a swatch in one colour and passes its changes on: a new colour repaints it and is
 * announced to screen readers, while a move or resize tells labels.
 */
#include "pages/TShape.h"

#include "pages/ControlAccessible.h"
#include "pages/TLabel.h"

#include <QPainter>

TShape::TShape(Kind kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind) {
    ControlAccessible::installFactory();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::setBrushColour(const QColor& colour) {
    if (colour != m_brush) {
        m_brush = colour;
        update();
        // Screen readers read the colour as the swatch's description.
        ControlAccessible::descriptionChanged(this);
    }
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_brush);
    // The one-pixel pen draws on the right and bottom edges, which would fall outside the widget
    // at full size.
    const QRect outline = rect().adjusted(0, 0, -1, -1);
    if (m_kind == Kind::Rectangle) {
        painter.drawRect(outline);
        return;
    }
    // The corner ellipses measure a quarter of the shorter side across.
    const int corner = std::min(width(), height()) / 4;
    painter.setRenderHint(QPainter::Antialiasing);
    // An 89 by 25 swatch gives corner 25 / 4 = 6 and radii of 3; the half-pixel shift centres the
    // outline on pixels.
    painter.drawRoundedRect(QRectF(outline).adjusted(0.5, 0.5, 0.5, 0.5), corner / 2.0, corner / 2.0);
}

void TShape::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    TLabel::tellLabelsBeside(*this);
}

void TShape::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    TLabel::tellLabelsBeside(*this);
}
