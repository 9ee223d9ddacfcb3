#include "pages/TGroupBox.h"

#include "pages/TLabel.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int captionLeft = 8;

// The lines a one-pixel pen draws for `rect`, its right and bottom edges one pixel outside it. Where
// a pixel of the widget is a pixel of the device, they are drawn as four fills: stroking them costs
// many times as much. Scaled, where a line falls between device pixels is the pen's to decide.
void drawOutline(QPainter& painter, const QRect& rect, const QColor& colour, bool wholePixels) {
    if (!wholePixels || rect.width() < 1 || rect.height() < 1) {
        painter.setPen(colour);
        painter.drawRect(rect);
        return;
    }
    const int width = rect.width() + 1;
    const int height = rect.height() + 1;
    painter.fillRect(QRect(rect.left(), rect.top(), width, 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top() + rect.height(), width, 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, height), colour);
    painter.fillRect(QRect(rect.left() + rect.width(), rect.top(), 1, height), colour);
}

} // namespace

TGroupBox::TGroupBox(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // An etched frame whose top line runs through the middle of the caption.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -2, -2);
    const bool wholePixels = painter.deviceTransform().type() <= QTransform::TxTranslate;
    drawOutline(painter, frame, palette().color(QPalette::Mid), wholePixels);
    drawOutline(painter, frame.translated(1, 1), palette().color(QPalette::Light), wholePixels);

    if (title().isEmpty()) {
        return;
    }
    if (wholePixels) {
        painter.drawPixmap(captionLeft, 0, drawnCaption(metrics.height()));
        return;
    }
    // Scaled, a picture of the caption would not fall on the pixels its text does.
    const QRect caption(captionLeft, 0, metrics.horizontalAdvance(title()), metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

const QPixmap& TGroupBox::drawnCaption(int height) {
    const QRgb window = palette().color(QPalette::Window).rgba();
    const QRgb text = palette().color(QPalette::WindowText).rgba();
    if (!m_caption.isNull() && m_captionText == title() && m_captionColours[0] == window &&
        m_captionColours[1] == text) {
        return m_caption;
    }
    m_captionText = title();
    m_captionColours[0] = window;
    m_captionColours[1] = text;
    const QRect caption(0, 0, QFontMetrics(font()).horizontalAdvance(m_captionText), height);
    m_caption = QPixmap(caption.size());
    m_caption.fill(QColor::fromRgba(window));
    QPainter painter(&m_caption);
    painter.setFont(font());
    painter.setPen(QColor::fromRgba(text));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_captionText);
    return m_caption;
}

void TGroupBox::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        m_caption = QPixmap();
    }
}

void TGroupBox::moveEvent(QMoveEvent* event) {
    QGroupBox::moveEvent(event);
    TLabel::tellLabelsBeside(*this);
}

void TGroupBox::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    TLabel::tellLabelsBeside(*this);
}
