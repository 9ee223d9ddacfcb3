#include "pages/TLabel.h"

#include "pages/ControlAccessible.h"
#include "tables/CellText.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>

TLabel::TLabel(QWidget* parent)
    : QWidget(parent) {
    ControlAccessible::installFactory();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLabel::setText(const QString& text) {
    m_fromCell = false;
    if (text == m_text) {
        return;
    }
    // Screen readers hear of the change only while one listens, so a page fill costs nothing more without one.
    const bool reported = QAccessible::isActive();
    const QString shownBefore = reported ? displayText() : QString();
    m_text = text;
    m_rendered = QPixmap();
    adjustToText();
    update();
    if (reported) {
        ControlAccessible::textChanged(this, shownBefore, displayText());
    }
}

void TLabel::setCellText(std::string_view cell) {
    setText(cellDisplayText(cell));
    m_source = QByteArray(cell.data(), qsizetype(cell.size()));
    m_fromCell = true;
}

QByteArray TLabel::sourceBytes() const {
    return m_fromCell ? m_source : m_text.toUtf8();
}

QString TLabel::displayText() const {
    if (!m_showAccelChar) {
        return m_text;
    }
    QString shown;
    shown.reserve(m_text.size());
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        if (m_text[i] == u'&') {
            if (i + 1 < m_text.size() && m_text[i + 1] == u'&') {
                shown += u'&';
                ++i;
            }
            continue;
        }
        shown += m_text[i];
    }
    return shown;
}

void TLabel::setShowAccelChar(bool on) {
    const bool reported = QAccessible::isActive();
    const QString shownBefore = reported ? displayText() : QString();
    m_rendered = QPixmap();
    m_showAccelChar = on;
    adjustToText();
    update();
    if (reported) {
        ControlAccessible::textChanged(this, shownBefore, displayText());
    }
}

void TLabel::setAlignment(Qt::Alignment alignment) {
    m_rendered = QPixmap();
    m_alignment = alignment;
    update();
}

void TLabel::setAutoSize(bool on) {
    m_autoSize = on;
    adjustToText();
}

QColor TLabel::fontColour() const {
    return palette().color(QPalette::WindowText);
}

void TLabel::setFontColour(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

int TLabel::textFlags() const {
    const int flags = int(m_alignment) | Qt::AlignTop | Qt::TextSingleLine;
    return m_showAccelChar ? flags | Qt::TextShowMnemonic : flags;
}

QSize TLabel::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.size(textFlags(), m_text).width(), metrics.height()};
}

void TLabel::adjustToText() {
    if (!m_autoSize) {
        return;
    }
    const QSize wanted = sizeHint();
    if (m_alignment & Qt::AlignRight) {
        const int right = geometry().right();
        setGeometry(right - wanted.width() + 1, y(), wanted.width(), wanted.height());
    } else {
        resize(wanted);
    }
}

void TLabel::paintEvent(QPaintEvent*) {
    // Pages repaint dozens of labels on every pick; laying out text is the costly part, so each
    // label keeps its text drawn and lays it out again only when the text or its look changes.
    const qreal scale = devicePixelRatioF();
    const QSize pixels = size() * scale;
    if (m_rendered.isNull() || m_rendered.size() != pixels || m_rendered.devicePixelRatio() != scale) {
        m_rendered = QPixmap(pixels);
        m_rendered.setDevicePixelRatio(scale);
        m_rendered.fill(Qt::transparent);
        QPainter text(&m_rendered);
        text.setFont(font());
        text.setPen(palette().color(QPalette::WindowText));
        text.drawText(rect(), textFlags(), m_text);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_rendered);
}

void TLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        m_rendered = QPixmap();
    }
    if (event->type() == QEvent::FontChange) {
        adjustToText();
    }
}
