#include "pages/TLabel.h"

#include "pages/ControlAccessible.h"
#include "pages/categories/RecordText.h"
#include "tables/CellText.h"

#include <QEvent>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

TLabel::TLabel(QWidget* parent)
    : QWidget(parent) {
    ControlAccessible::installFactory();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLabel::setText(const QString& text) {
    m_fromCell = false;
    const QString kept = keptOfText(text);
    if (kept == m_text) {
        return;
    }
    // Screen readers hear of the change only while one listens and the label is shown, so a page fill
    // costs nothing more without one.
    const bool reported = ControlAccessible::reportsChangesOf(this);
    const QString shownBefore = reported ? displayText() : QString();
    m_text = kept;
    m_rendered = QPixmap();
    adjustToText();
    redraw();
    if (reported) {
        ControlAccessible::textChanged(this, shownBefore, displayText());
    }
}

void TLabel::setCellText(std::string_view cell) {
    setText(cellDisplayPrefix(cell, MaxShownCharacters));
    m_source = keptOfCell(cell);
    m_fromCell = true;
}

// However long a text, a label keeps, lays out and draws only what its window can show, and a
// screen reader is read the same: the table holds the whole of it.
QString TLabel::keptOfText(const QString& text) {
    return firstCharacters(text, MaxShownCharacters);
}

QByteArray TLabel::keptOfCell(std::string_view cell) {
    // Enough bytes for every character that is shown, at four bytes at most each.
    const std::size_t kept = std::min(cell.size(), std::size_t(MaxShownCharacters) * 4);
    return QByteArray(cell.data(), qsizetype(kept));
}

int TLabel::widestShown() const {
    // A label that is a window of its own has no other to stay within.
    const QWidget* shownIn = window();
    return shownIn == this ? QWIDGETSIZE_MAX : shownIn->width();
}

QByteArray TLabel::sourceBytes() const {
    return m_fromCell ? m_source : m_text.toUtf8();
}

QString TLabel::displayText() const {
    return shownText(m_text, m_showAccelChar ? Ampersands::Mnemonic : Ampersands::AsTyped);
}

void TLabel::setShowAccelChar(bool on) {
    const bool reported = ControlAccessible::reportsChangesOf(this);
    const QString shownBefore = reported ? displayText() : QString();
    m_rendered = QPixmap();
    m_showAccelChar = on;
    adjustToText();
    redraw();
    if (reported) {
        ControlAccessible::textChanged(this, shownBefore, displayText());
    }
}

void TLabel::setAlignment(Qt::Alignment alignment) {
    m_rendered = QPixmap();
    m_alignment = alignment;
    redraw();
}

void TLabel::setAutoSize(bool on) {
    m_autoSize = on;
    adjustToText();
}

QColor TLabel::fontColour() const {
    return m_colour.isValid() ? m_colour : palette().color(QPalette::WindowText);
}

void TLabel::setFontColour(const QColor& colour) {
    // Kept apart from the palette: a palette of its own for each of the pages' labels made
    // building them cost twice as much.
    if (colour == m_colour) {
        return;
    }
    m_colour = colour;
    m_rendered = QPixmap();
    redraw();
}

int TLabel::textFlags() const {
    const int flags = int(m_alignment) | Qt::AlignTop | Qt::TextSingleLine;
    return m_showAccelChar ? flags | Qt::TextShowMnemonic : flags;
}

namespace {

// The longest text that the labels share once laid out or drawn. Longer ones are rare and seldom
// shown twice, and kept they would make the shared texts large.
constexpr qsizetype LongestSharedText = 256;

// A text as a label lays it out: in its font, with its flags.
struct LaidOutText {
    QFont font;
    int flags;
    QString text;
    bool operator==(const LaidOutText&) const = default;
};

size_t qHash(const LaidOutText& key, size_t seed = 0) {
    return qHashMulti(seed, key.font, key.flags, key.text);
}

// The widths of the texts laid out so far. Labels show the same texts over and over (the
// placeholders, "100", units, the words of codes), and laying a text out is the costly part of
// making and filling a page. Kept within bounds by starting afresh when it grows large.
int textWidth(const QFont& font, int flags, const QString& text) {
    if (text.size() > LongestSharedText) {
        return QFontMetrics(font).size(flags, text).width();
    }
    static QHash<LaidOutText, int> widths;
    LaidOutText key{font, flags, text};
    if (const auto known = widths.constFind(key); known != widths.cend()) {
        return *known;
    }
    if (widths.size() > 20000) {
        widths.clear();
    }
    const int width = QFontMetrics(font).size(flags, text).width();
    widths.insert(std::move(key), width);
    return width;
}

} // namespace

QSize TLabel::sizeHint() const {
    return {textWidth(font(), textFlags(), m_text), fontMetrics().height()};
}

void TLabel::keepClearOf(const TLabel* value) {
    m_clearOf = value;
    adjustToText();
}

bool TLabel::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Polish && m_sizePending) {
        takeSizeOfText();
    }
    if (event->type() == QEvent::ParentChange) {
        forgetBackground();
    }
    // A widget inside a window hears of the window's activation here, not as a change: the
    // palette's colours may differ between an active window and one that is not. A hidden label
    // hears nothing, and looks again when it is shown.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate ||
        (event->type() == QEvent::Show && palette().currentColorGroup() != m_paintedIn)) {
        lookChanged();
    }
    return handled;
}

void TLabel::adjustToText() {
    if (!m_autoSize) {
        return;
    }
    if (!testAttribute(Qt::WA_WState_Polished)) {
        m_sizePending = true;
        return;
    }
    takeSizeOfText();
}

void TLabel::takeSizeOfText() {
    m_sizePending = false;
    // A label is no wider than its window, however long its text: nothing beyond is ever seen.
    QSize wanted = sizeHint();
    wanted.setWidth(std::min(wanted.width(), widestShown()));
    if (m_alignment & Qt::AlignRight) {
        const int right = geometry().right();
        setGeometry(right - wanted.width() + 1, y(), wanted.width(), wanted.height());
    } else {
        resize(wanted);
    }
    // The value's left edge is fixed: a left-aligned label keeps it whatever it shows.
    constexpr int gap = 3;
    const TLabel* value = m_clearOf;
    if (value && !(value->alignment() & Qt::AlignRight) && value->y() == y() && x() < value->x() &&
        x() + width() > value->x()) {
        move(std::max(0, value->x() - gap - width()), y());
    }
}

namespace {

// A text as a label draws it.
struct DrawnText {
    LaidOutText text;
    QRgb colour;
    QSize size;
    qreal scale;
    bool operator==(const DrawnText&) const = default;
};

size_t qHash(const DrawnText& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.colour, key.size.width(), key.size.height(), key.scale);
}

// The texts drawn so far, shared by all labels: picking records shows the same values again and
// again ("100", the months' figures, the words of codes), and drawing a text is the costly part of
// a page's paint. A few hundred kilobytes at most: it starts afresh when it grows large.
QPixmap drawnText(const DrawnText& key, const QString& text) {
    static QHash<DrawnText, QPixmap> drawn;
    const bool shared = text.size() <= LongestSharedText;
    if (const auto known = drawn.constFind(key); shared && known != drawn.cend()) {
        return *known;
    }
    if (drawn.size() > 1000) {
        drawn.clear();
    }
    QPixmap pixmap(key.size * key.scale);
    pixmap.setDevicePixelRatio(key.scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(key.text.font);
    painter.setPen(QColor::fromRgba(key.colour));
    painter.drawText(QRect(QPoint(0, 0), key.size), key.text.flags, text);
    painter.end();
    if (shared) {
        drawn.insert(key, pixmap);
    }
    return pixmap;
}

} // namespace

void TLabel::redraw() {
    fitBackground();
    update();
}

void TLabel::fitBackground() {
    setAttribute(Qt::WA_OpaquePaintEvent, m_background.colourUnder(geometry()).has_value());
}

void TLabel::tellLabelsBeside(const QWidget& moved) {
    for (TLabel* inside : moved.findChildren<TLabel*>()) {
        inside->forgetBackground();
    }
    QWidget* parent = moved.parentWidget();
    if (!parent) {
        return;
    }
    const QRect place = moved.geometry();
    for (QObject* sibling : parent->children()) {
        if (auto* label = qobject_cast<TLabel*>(sibling)) {
            if (label != &moved) {
                label->forgetBackgroundUnder(place);
            }
            continue;
        }
        const auto* widget = qobject_cast<const QWidget*>(sibling);
        if (!widget || widget == &moved || widget->isWindow() || !widget->geometry().intersects(place)) {
            continue;
        }
        for (TLabel* inside : widget->findChildren<TLabel*>()) {
            inside->forgetBackgroundUnder({inside->parentWidget()->mapFrom(parent, place.topLeft()), place.size()});
        }
    }
}

void TLabel::forgetBackgroundUnder(const QRect& place) {
    if (m_background.overlaps(place)) {
        forgetBackground();
    }
}

void TLabel::moveEvent(QMoveEvent* event) {
    // A label that fills its own background is moved by copying its pixels, the colour it knew with
    // them: away from where that colour is known, it is drawn again over what lies beneath it now.
    const bool filled = testAttribute(Qt::WA_OpaquePaintEvent);
    QWidget::moveEvent(event);
    fitBackground();
    if (filled && !testAttribute(Qt::WA_OpaquePaintEvent)) {
        update();
    }
    tellLabelsBeside(*this);
}

void TLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitBackground();
    tellLabelsBeside(*this);
}

void TLabel::paintEvent(QPaintEvent* event) {
    m_paintedIn = palette().currentColorGroup();
    QPainter painter(this);
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        if (const auto colour = m_background.colourUnder(geometry())) {
            painter.fillRect(rect(), QColor::fromRgb(*colour));
        }
    } else {
        m_background.learn(*this, painter, event->region());
    }
    // Each label keeps its text drawn and draws it again only when the text or its look changes. The
    // picture falls on the pixels its text does only where each pixel of the label is a whole number
    // of device pixels and the label starts on one: scaled by a fraction, the text is drawn.
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = toDevice.m11();
    if (toDevice.type() > QTransform::TxScale || toDevice.m22() != scale || scale != std::floor(scale) ||
        toDevice.dx() != std::floor(toDevice.dx()) || toDevice.dy() != std::floor(toDevice.dy())) {
        painter.setPen(fontColour());
        painter.drawText(rect(), textFlags(), m_text);
        return;
    }
    const QSize pixels = size() * scale;
    if (m_rendered.isNull() || m_rendered.size() != pixels || m_rendered.devicePixelRatio() != scale) {
        m_rendered = drawnText({{font(), textFlags(), m_text}, fontColour().rgba(), size(), scale}, m_text);
    }
    painter.drawPixmap(0, 0, m_rendered);
}

void TLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
        lookChanged();
        adjustToText();
        break;
    case QEvent::PaletteChange:
    case QEvent::EnabledChange: // the palette's colours may differ between enabled and disabled
    case QEvent::ActivationChange:
        lookChanged();
        break;
    case QEvent::StyleChange:
        forgetBackground();
        break;
    default:
        break;
    }
}

void TLabel::lookChanged() {
    m_rendered = QPixmap();
    // What lies beneath the label may have changed with it.
    forgetBackground();
}

void TLabel::forgetBackground() {
    m_background.forget();
    fitBackground();
}
