#pragma once

#include "pages/categories/CategoryDescription.h"
#include "pages/records/RecordColumns.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QImage>
#include <optional>
#include <vector>

class CategoryTable;

// A category's records as a table model: one row a record, one column a field, as the export
// names and writes them (recordColumns()), with the record's place in the table file after its name. A cell is
// read and decoded when it is asked for, so a view reads only the rows in its sight. Which
// records show, and in which order, is a list of record numbers set from outside: the result of
// a filter and a sort.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The first two columns; the fields follow them.
    static constexpr int NameColumn = 0;
    static constexpr int PlaceColumn = 1;

    // Where a column's value comes from.
    enum class ColumnKind { Name, Place, Field, Picture };

    // `records`: how many rows of `table` are records. The table outlives the model.
    RecordTableModel(const CategoryDescription& category, const CategoryTable& table, int records,
                     QObject* parent = nullptr);

    const CategoryDescription& category() const { return m_category; }
    const CategoryTable& table() const { return m_table; }
    // The records of the table, shown or not.
    int records() const { return m_records; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // The value's text (DisplayRole), a swatch's colour (DecorationRole), the text with its
    // column's caption for screen readers (AccessibleTextRole).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The record that row `row` shows; -1 outside the rows.
    int recordAt(int row) const;
    // The row that shows `record`, or -1 when it is filtered out.
    int rowOf(int record) const;
    // Shows these records in this order; every record in table order when nothing is given.
    void setRows(std::optional<std::vector<int>> rows);
    const std::optional<std::vector<int>>& rows() const { return m_rows; }

    // The caption of a column, as the export names it ("#" for the place).
    QString caption(int column) const;
    ColumnKind kind(int column) const;
    // The field a column shows; nullptr for the name, the place and the picture.
    const FieldDesign* field(int column) const;
    // The record column (an index in recordColumns()) that a column of the model shows; -1 for the place.
    static int recordColumn(int column) {
        return column == PlaceColumn ? -1 : column < PlaceColumn ? column : column - 1;
    }
    // The model's column of a record column.
    static int modelColumn(int recordColumn) { return recordColumn < PlaceColumn ? recordColumn : recordColumn + 1; }

    // What a column shows for a record, as the export writes it: the colour as #rrggbb.
    QString text(int record, int column) const;
    // The colour of a swatch column for a record; nothing for other columns.
    std::optional<QColor> swatch(int record, int column) const;
    // The record's picture as its page loads it from `gameDir`, cut to the page's picture box;
    // a null image when there is none or it does not load.
    QImage picture(int record, const QString& gameDir) const;

private:
    QString valueText(int record, int column, qsizetype maxCharacters) const;

    const CategoryDescription& m_category;
    const CategoryTable& m_table;
    int m_records;
    const std::vector<RecordColumn>& m_columns;
    std::optional<std::vector<int>> m_rows; // nothing: every record in table order
};
