#include "ui/BrenkStringGrid1.h"

#include "app/core/AppError.h"
#include "tables/CellText.h"
#include "ui/DrawnCells.h"
#include "ui/GridAccessible.h"
#include "ui/ListScrollBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>

namespace {
constexpr int gridLineWidth = 1;
constexpr int rowPitch = TStringGrid::DefaultRowHeight + gridLineWidth;
constexpr int textInset = 2;
} // namespace

TStringGrid::TStringGrid(QWidget* parent)
    : QAbstractScrollArea(parent) {
    setVerticalScrollBar(new ListScrollBar(Qt::Vertical));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    // Plain grids move their rows when the thumb is released.
    verticalScrollBar()->setTracking(false);
    // A wheel turned over the scroll bar moves the selection, as over the rows.
    verticalScrollBar()->installEventFilter(this);
    updateScrollBar();
    GridAccessible::installFactory();
}

QString TStringGrid::cellText(int column, int row) const {
    // A list draws, and a screen reader reads, no more of a cell than a label shows.
    return cellDisplayPrefix(m_table.cell(column, row), MaxShownCharacters);
}

void TStringGrid::setRowCount(std::int64_t rows) {
    m_table.setRowCount(rows);
    tableChanged();
}

void TStringGrid::tableChanged() {
    if (m_row >= rowCount()) {
        m_row = rowCount() - 1;
    }
    updateScrollBar();
    viewport()->update();
}

void TStringGrid::setColCount(int columns) {
    m_colCount = std::max(columns, 1);
    m_col = std::min(m_col, m_colCount - 1);
}

void TStringGrid::setColWidth0(int width) {
    m_colWidth0 = std::max(width, 0);
    viewport()->update();
}

void TStringGrid::setRow(int row) {
    if (row == m_row) {
        return;
    }
    if (row < 0 || row >= rowCount()) {
        throw AppError("Grid index out of range");
    }
    moveTo(m_rowSelect ? 0 : m_col, row);
}

int TStringGrid::topRow() const {
    return verticalScrollBar()->value();
}

int TStringGrid::visibleRowCount() const {
    // From the list's own size, so that it holds before the list is first shown.
    return std::max(1, (height() - 2 * frameWidth()) / rowPitch);
}

void TStringGrid::moveTo(int column, int row) {
    bool canSelect = true;
    if (OnSelectCell) {
        OnSelectCell(this, column, row, canSelect);
    }
    if (!canSelect) {
        return;
    }
    const int previous = m_row;
    m_col = column;
    m_row = row;
    // Only the rows that lose and take the selection change, unless the rows scroll, which
    // repaints them all.
    viewport()->update(rowRect(previous));
    scrollToRow(row);
    viewport()->update(rowRect(row));
    GridAccessible::notifySelection(this, previous, row);
}

QRect TStringGrid::rowRect(int row) const {
    return QRect(0, (row - topRow()) * rowPitch, std::min(m_colWidth0, viewport()->width()), DefaultRowHeight);
}

void TStringGrid::selectFromUser(int row) {
    if (row >= 0 && row < rowCount()) {
        moveTo(0, row);
    }
}

void TStringGrid::scrollToRow(int row) {
    const int top = topRow();
    if (row < top) {
        verticalScrollBar()->setValue(row);
    } else if (row >= top + visibleRowCount()) {
        verticalScrollBar()->setValue(row - visibleRowCount() + 1);
    }
}

void TStringGrid::scrollContentsBy(int, int rows) {
    // The rows that stay in sight move as they are; only those that come into sight are drawn.
    viewport()->scroll(0, rows * rowPitch);
}

void TStringGrid::updateScrollBar() {
    const int hidden = std::max(0, rowCount() - visibleRowCount());
    verticalScrollBar()->setRange(0, hidden);
    verticalScrollBar()->setPageStep(visibleRowCount());
}

int TStringGrid::rowAt(int y) const {
    if (y < 0) {
        return -1;
    }
    const std::int64_t row = std::int64_t(topRow()) + y / rowPitch;
    return row < rowCount() ? int(row) : -1;
}

void TStringGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QPalette& colours = palette();
    const int width = viewport()->width();
    const int cellWidth = std::min(m_colWidth0, width);
    const int top = topRow();
    const int rowsToDraw = viewport()->height() / rowPitch + 1;
    const QColor lineColour = colours.color(QPalette::Active, QPalette::Button);
    // Where a pixel is a device pixel and the cells stand on one opaque colour, a cell is drawn as a
    // picture kept of it; otherwise its text is laid out and drawn.
    const bool wholePixels = painter.deviceTransform().type() <= QTransform::TxTranslate;
    const QBrush viewportFill = viewport()->palette().brush(viewport()->backgroundRole());
    const QColor plainBackground = viewport()->autoFillBackground() && viewportFill.style() == Qt::SolidPattern &&
                                           viewportFill.color().alpha() == 255
                                       ? viewportFill.color()
                                       : QColor();

    for (int i = 0; i < rowsToDraw && std::int64_t(top) + i < rowCount(); ++i) {
        const int row = top + i;
        const QRect cell(0, i * rowPitch, m_colWidth0, DefaultRowHeight);
        // A selection that moves repaints two rows: the others, laid out again, would draw nothing.
        if (!event->rect().intersects(QRect(0, cell.top(), width, rowPitch))) {
            continue;
        }
        if (m_colWidth0 > 0) {
            const bool selected = row == m_row && (m_rowSelect || m_col == 0);
            if (selected) {
                painter.fillRect(cell, colours.color(QPalette::Active, QPalette::Highlight));
                painter.setPen(colours.color(QPalette::Active, QPalette::HighlightedText));
            } else {
                painter.setPen(colours.color(QPalette::Active, QPalette::Text));
            }
            painter.save();
            painter.setClipRect(cell.intersected(QRect(0, 0, width, viewport()->height())));
            const QColor background = selected ? colours.color(QPalette::Active, QPalette::Highlight) : plainBackground;
            if (wholePixels && background.isValid() && background.alpha() == 255) {
                painter.drawPixmap(cell.topLeft(),
                                   drawnCell({painter.font(), cellText(0, row), painter.pen().color().rgba(),
                                              background.rgb(), cell.size(), textInset}));
            } else {
                const QRect textArea = cell.adjusted(textInset, textInset, 0, 0);
                painter.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cellText(0, row));
            }
            painter.restore();
        }
        // Grid lines below each row and right of the name column.
        painter.fillRect(QRect(0, cell.bottom() + 1, cellWidth + gridLineWidth, gridLineWidth), lineColour);
        if (m_colWidth0 < width) {
            painter.fillRect(QRect(m_colWidth0, cell.top(), gridLineWidth, rowPitch), lineColour);
        }
        if (row == m_row && m_rowSelect && hasFocus() && m_colWidth0 > 0) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = cell.intersected(QRect(0, 0, width, viewport()->height()));
            focus.backgroundColor = colours.color(QPalette::Active, QPalette::Highlight);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const int row = rowAt(event->position().toPoint().y());
    if (row < 0 || event->position().x() >= m_colWidth0) {
        return;
    }
    m_dragging = true;
    m_dragRow = row;
    moveTo(0, row);
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click selects nothing.
    event->accept();
}

void TStringGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const QPoint at = event->position().toPoint();
    if (at.y() < 0 || at.y() >= viewport()->height() || at.x() < 0 || at.x() >= m_colWidth0) {
        return;
    }
    const int row = rowAt(at.y());
    if (row < 0) {
        return;
    }
    // Whole-row lists follow every movement; the others only a change of cell.
    if (m_rowSelect || row != m_dragRow) {
        m_dragRow = row;
        moveTo(0, row);
    }
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
    }
}

void TStringGrid::moveByKey(int column, int row) {
    column = std::clamp(column, 0, m_colCount - 1);
    row = std::clamp(row, 0, rowCount() - 1);
    if (m_rowSelect) {
        column = 0;
        if (row == m_row) {
            return;
        }
    } else if (row == m_row && column == m_col) {
        return;
    }
    moveTo(column, row);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    if (selectByTypedText(*event)) {
        return;
    }
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int last = rowCount() - 1;
    const int page = visibleRowCount();
    const std::int64_t row = m_row;
    auto clampRow = [last](std::int64_t r) { return int(std::clamp<std::int64_t>(r, 0, last)); };

    if (m_rowSelect) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            moveByKey(0, clampRow(row - 1));
            return;
        case Qt::Key_Down:
        case Qt::Key_Right:
            moveByKey(0, clampRow(row + 1));
            return;
        case Qt::Key_PageUp:
            moveByKey(0, clampRow(row - page));
            return;
        case Qt::Key_PageDown:
            moveByKey(0, clampRow(row + page));
            return;
        case Qt::Key_Home:
            moveByKey(0, 0);
            return;
        case Qt::Key_End:
            moveByKey(0, last);
            return;
        default:
            break;
        }
    } else {
        const int lastColumn = m_colCount - 1;
        switch (event->key()) {
        case Qt::Key_Up:
            moveByKey(m_col, clampRow(row - 1));
            return;
        case Qt::Key_Down:
            moveByKey(m_col, clampRow(row + 1));
            return;
        case Qt::Key_PageUp:
            moveByKey(m_col, clampRow(row - page));
            return;
        case Qt::Key_PageDown:
            moveByKey(m_col, clampRow(row + page));
            return;
        case Qt::Key_Left:
            moveByKey(m_col - 1, m_row);
            return;
        case Qt::Key_Right:
            moveByKey(m_col + 1, m_row);
            return;
        case Qt::Key_Home:
            ctrl ? moveByKey(0, 0) : moveByKey(0, m_row);
            return;
        case Qt::Key_End:
            ctrl ? moveByKey(lastColumn, last) : moveByKey(lastColumn, m_row);
            return;
        default:
            break;
        }
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool TStringGrid::selectByTypedText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty() || !text.front().isPrint() ||
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    // Letters typed after a pause start a new name, as in every list of the desktop.
    if (!m_typedTime.isValid() || m_typedTime.elapsed() > QApplication::keyboardInputInterval()) {
        m_typed.clear();
    }
    m_typedTime.start();
    m_typed += text;
    const int row = rowNamedLike(m_typed);
    if (row >= 0) {
        moveByKey(m_col, row);
    }
    return true;
}

namespace {

// Whether a record's name starts with `start`, letter case aside. Names and typed letters are
// mostly ASCII, which reads the same in every encoding of the tables: such a name is compared byte
// by byte, and only another is decoded, so that a search through a long table stays quick.
class NameStart {
public:
    explicit NameStart(const QString& start)
        : m_start(start) {
        if (std::all_of(start.cbegin(), start.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
            m_ascii = start.toLatin1().toLower();
        }
    }

    bool begins(std::string_view name) const {
        if (!m_ascii.isEmpty()) {
            const std::string_view head = name.substr(0, std::size_t(m_ascii.size()));
            if (std::all_of(head.begin(), head.end(), [](char c) { return (unsigned char)c < 0x80; })) {
                return head.size() == std::size_t(m_ascii.size()) &&
                       std::equal(head.begin(), head.end(), m_ascii.cbegin(),
                                  [](char c, char lower) { return QChar::toLower(char32_t(c)) == char32_t(lower); });
            }
        }
        return cellDisplayText(name).startsWith(m_start, Qt::CaseInsensitive);
    }

private:
    QString m_start;
    QByteArray m_ascii; // the typed letters in lower case, when all are ASCII
};

} // namespace

int TStringGrid::rowNamedLike(const QString& typed) const {
    // One letter, typed once or again and again, steps to the next name that starts with it; more
    // letters look from the chosen row on, which may still match them.
    const bool oneLetter = typed.count(typed.front()) == typed.size();
    const NameStart start(oneLetter ? typed.left(1) : typed);
    const int rows = rowCount();
    const int first = oneLetter ? m_row + 1 : m_row;
    for (int i = 0; i < rows; ++i) {
        const int row = (first + i) % rows;
        if (start.begins(m_table.cell(0, row))) {
            return row;
        }
    }
    return -1;
}

void TStringGrid::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    event->accept();
    // One notch moves the selection one row: down selects the next row. Touchpads and fine
    // wheels turn in smaller steps, which add up to notches; a turn the other way starts afresh.
    static constexpr int notch = 120;
    const int angle = event->angleDelta().y();
    if ((angle < 0) != (m_wheelAngle < 0)) {
        m_wheelAngle = 0;
    }
    m_wheelAngle += angle;
    const int steps = m_wheelAngle / notch;
    m_wheelAngle -= steps * notch;
    for (int i = 0; i < std::abs(steps); ++i) {
        const int target = steps < 0 ? m_row + 1 : m_row - 1;
        if (target < 0 || target >= rowCount()) {
            break;
        }
        moveByKey(m_col, target);
    }
}

void TStringGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void TStringGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TStringGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    m_wheelAngle = 0;
    viewport()->update();
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == verticalScrollBar() && event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

TBrenkStringGrid1::TBrenkStringGrid1(QWidget* parent)
    : TStringGrid(parent) {
    setRowSelect(true);
    verticalScrollBar()->setTracking(true);
}
