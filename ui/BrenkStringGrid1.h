#pragma once

#include "tables/CategoryTable.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <functional>

// A category list: shows column 0 of its table, one record a row, and
// scrolls by whole rows. The other columns are hidden but hold the record's fields.
//
// The selection event `OnSelectCell` is raised before the selection moves,
// so a handler sees the old selected row and takes the new one from `ARow`.
class TStringGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    using SelectCellHandler = std::function<void(QObject* Sender, int ACol, int ARow, bool& CanSelect)>;

    explicit TStringGrid(QWidget* parent = nullptr);

    CategoryTable& cells() { return m_table; }
    const CategoryTable& cells() const { return m_table; }
    // The text of a cell as the list shows it: no more of it than a label shows.
    QString cellText(int column, int row) const;

    int rowCount() const { return m_table.rowCount(); }
    // A value below 1 gives 1; rows already written keep their cells.
    void setRowCount(std::int64_t rows);
    // Call after the table was replaced as a whole (a load).
    void tableChanged();

    void setColCount(int columns);
    int colWidth0() const { return m_colWidth0; }
    void setColWidth0(int width);
    static constexpr int DefaultRowHeight = 18;

    int row() const { return m_row; }
    int col() const { return m_col; }
    // Makes `row` the selected row, raising the selection event unless it already is.
    // Throws AppError("Grid index out of range") for a row outside the list.
    void setRow(int row);

    int topRow() const;
    int visibleRowCount() const;
    // The row under a viewport position, or -1 below the last row.
    int rowAtPosition(int y) const { return rowAt(y); }
    // The name cell of `row` in viewport coordinates.
    QRect rowRect(int row) const;
    // Selects `row` as a mouse press on it would, raising the selection event.
    void selectFromUser(int row);

    SelectCellHandler OnSelectCell;

protected:
    // Whole-row lists select rows; the others single cells.
    void setRowSelect(bool rowSelect) { m_rowSelect = rowSelect; }
    bool rowSelect() const { return m_rowSelect; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int columns, int rows) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Raises the selection event for (column, row) and, unless refused, moves there.
    void moveTo(int column, int row);
    void scrollToRow(int row);
    void updateScrollBar();
    int rowAt(int y) const;
    void moveByKey(int column, int row);
    // Type-ahead: letters typed in quick succession choose the next record whose name starts
    // with them, letter case aside, as a key move would. Letters that no name starts with change nothing.
    bool selectByTypedText(const QKeyEvent& event);
    // The row whose name starts with `typed`, looking on from the chosen row; -1 when none does.
    int rowNamedLike(const QString& typed) const;

    CategoryTable m_table;
    int m_colCount = 5;
    int m_colWidth0 = 0;
    int m_row = 0;
    int m_col = 0;
    bool m_rowSelect = false;
    bool m_dragging = false;
    int m_dragRow = -1;
    int m_wheelAngle = 0; // the part of the wheel's turn not yet a whole notch
    QString m_typed;      // the letters typed so far, for type-ahead
    QElapsedTimer m_typedTime;
};

// The list of eight of the ten category pages: whole-row selection, rows follow the scroll thumb.
class TBrenkStringGrid1 : public TStringGrid {
    Q_OBJECT

public:
    explicit TBrenkStringGrid1(QWidget* parent = nullptr);
};
