/*
 * Presents one category's records to Qt item views as a read-only grid, with one column for the
 * record's place added to those from recordColumns(). A view row is not a record number:
 * recordAt() turns one into the other through the optional list m_rows, which setRows() replaces
 * after a filter or sort. data() takes view rows and translates them first, whereas text(),
 * swatch() and picture() take record numbers directly. Cell text is made from the table at each
 * request, so the model keeps no copy of it.
 */
#include "pages/records/RecordTableModel.h"

#include "app/core/GamePath.h"
#include "pages/categories/RecordText.h"
#include "pages/pictures/PictureFormat.h"
#include "pages/pictures/PictureLoader.h"
#include "tables/CategoryTable.h"
#include "tables/CellText.h"

#include <algorithm>

RecordTableModel::RecordTableModel(const CategoryDescription& category, const CategoryTable& table, int records,
                                   QObject* parent)
    : QAbstractTableModel(parent)
    , m_category(category)
    , m_table(table)
    , m_records(std::max(records, 0))
    , m_columns(recordColumns(category)) {}

// Without a list, every record has a row; an empty list is different and shows none. A valid
// parent gets 0 because cells of a table have no children.
int RecordTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return m_rows ? int(m_rows->size()) : m_records;
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

// With m_rows holding {7, 2}, row 1 gives record 2 and row 2 gives -1.
int RecordTableModel::recordAt(int row) const {
    if (row < 0 || row >= rowCount()) {
        return -1;
    }
    return m_rows ? (*m_rows)[std::size_t(row)] : row;
}

// Searches the list from its start, so the cost grows with the rows shown. A record that the list
// leaves out gives -1.
int RecordTableModel::rowOf(int record) const {
    if (!m_rows) {
        return record >= 0 && record < m_records ? record : -1;
    }
    const auto found = std::find(m_rows->begin(), m_rows->end(), record);
    return found == m_rows->end() ? -1 : int(found - m_rows->begin());
}

// The list must change between the two reset calls, so that views drop their old indexes and ask
// for the row count again. Entries are taken unchecked: each must be a record in [0, m_records),
// since data() turns away only negative ones.
void RecordTableModel::setRows(std::optional<std::vector<int>> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QString RecordTableModel::caption(int column) const {
    if (column == PlaceColumn) {
        return QStringLiteral("#");
    }
    return column >= 0 && column < columnCount() ? m_columns[std::size_t(recordColumn(column))].caption : QString();
}

// Expects a column in [0, columnCount()), as the lookup has no range check; headerData() tests its
// section before calling.
RecordTableModel::ColumnKind RecordTableModel::kind(int column) const {
    if (column == PlaceColumn) {
        return ColumnKind::Place;
    }
    switch (m_columns[std::size_t(recordColumn(column))].kind) {
    case RecordColumn::Kind::Name:
        return ColumnKind::Name;
    case RecordColumn::Kind::Picture:
        return ColumnKind::Picture;
    case RecordColumn::Kind::Field:
        break;
    }
    return ColumnKind::Field;
}

const FieldDesign* RecordTableModel::field(int column) const {
    return column == PlaceColumn ? nullptr : m_columns[std::size_t(recordColumn(column))].field;
}

// Callers check the range of record and column first. The place is counted from the record, not
// the view row, so record 0 shows "1" wherever sorting puts it.
QString RecordTableModel::valueText(int record, int column, qsizetype maxCharacters) const {
    if (column == PlaceColumn) {
        return QString::number(record + 1);
    }
    return m_columns[std::size_t(recordColumn(column))].text(
        RecordText(m_table, record, QLatin1Char('.'), maxCharacters));
}

// Gives the whole text, where data() stops at MaxShownCharacters.
QString RecordTableModel::text(int record, int column) const {
    if (record < 0 || record >= m_records || column < 0 || column >= columnCount()) {
        return {};
    }
    return valueText(record, column, RecordText::WholeTexts);
}

std::optional<QColor> RecordTableModel::swatch(int record, int column) const {
    // The column is tested before field() indexes with it; the place column has no design and so
    // ends up with no colour.
    const FieldDesign* design = column >= 0 && column < columnCount() ? field(column) : nullptr;
    if (!design || design->rule.kind != RuleKind::Swatch || record < 0 || record >= m_records) {
        return std::nullopt;
    }
    return RecordText(m_table, record, QLatin1Char('.')).swatchColour(*design);
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    // An invalid index has row -1, for which recordAt() gives -1, so asking before the validity
    // test does no harm.
    const int record = recordAt(index.row());
    if (!index.isValid() || record < 0) {
        return {};
    }
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return valueText(record, column, MaxShownCharacters);
    case Qt::DecorationRole:
        if (const auto colour = swatch(record, column)) {
            return *colour;
        }
        return {};
    // Puts the caption before the value, so the place cell of record 0 reads "#: 1".
    case Qt::AccessibleTextRole: {
        const QString value = valueText(record, column, MaxShownCharacters);
        return caption(column) + QStringLiteral(": ") + value;
    }
    case Qt::TextAlignmentRole:
        if (kind(column) == ColumnKind::Place) {
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    default:
        return {};
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers fall to Qt's default, which numbers view rows from 1 and so can differ from
    // the place column once rows are sorted or filtered.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role == Qt::DisplayRole) {
        return caption(section);
    }
    if (role == Qt::InitialSortOrderRole) {
        return Qt::AscendingOrder; // a first click sorts upwards, whatever the style
    }
    if (role == Qt::ToolTipRole && kind(section) == ColumnKind::Place) {
        return QStringLiteral("The record's place in the table file");
    }
    return {};
}

// A null image stands for every failure alike: no picture column, a record out of range, a refused
// path or a failed load.
QImage RecordTableModel::picture(int record, const QString& gameDir) const {
    const PictureDesign& design = m_category.picture;
    if (design.column == NoColumn || record < 0 || record >= m_records) {
        return {};
    }
    // As the page loads it: no path that long names a file, and nothing outside the game folder is read.
    const std::string_view cell = m_table.cell(design.column, record);
    // Measured on the raw cell, before any text is built from it.
    if (cell.size() > GamePath::LongestPath) {
        return {};
    }
    const QString relative = qtText(design.folder) + cellDisplayText(cell);
    // Tested on the relative path, before gameDir is put in front of it.
    if (GamePath::leavesFolder(relative)) {
        return {};
    }
    const QString joined = GamePath::join(gameDir, relative);
    // The format is chosen from the joined path, while the file is read from the resolved one.
    const Picture loaded = loadPicture(GamePath::resolve(joined), pictureFormatFor(joined),
                                       QSize(design.place.width, design.place.height));
    return loaded.loaded ? loaded.image : QImage();
}
