/*
 * Fills a table once, in the constructor, with the chosen records as columns and their fields as
 * rows, and works out there which rows differ. m_columns and m_differing run parallel to the
 * table's rows, so a row number indexes all three. Hiding equal rows, copying and differs() then
 * work from these and from the table's items, without comparing the records again. Ctrl+C is
 * caught in two places: the event filter while the table has the focus, keyPressEvent otherwise.
 */
#include "ui/records/CompareWindow.h"

#include "pages/records/RecordTableModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Model columns count from 0, so -1 cannot be mistaken for one.
constexpr int PictureRow = -1;

// A swatch as the table shows it: a rectangle of the colour, outlined in black.
QPixmap swatchPixmap(const QColor& colour) {
    QPixmap pixmap(28, 16);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so
    // 28 x 16 is reduced to 27 x 15 to keep them inside the pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

// Each tab or line end becomes one space, so that a value cannot break the rows and columns of the
// copied text.
QString copiedCell(QString text) {
    for (QChar& character : text) {
        if (character == u'\t' || character == u'\n' || character == u'\r') {
            character = u' ';
        }
    }
    return text;
}

} // namespace

CompareWindow::CompareWindow(const RecordTableModel& model, const std::vector<int>& records, const QString& gameDir,
                             QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_model(model) {
    setObjectName(QStringLiteral("CompareWindow"));
    // The window deletes itself when closed, so it has to be made with new, and no pointer to it
    // may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    const QString category = qtText(model.category().tabCaption);
    setWindowTitle(QStringLiteral("Brenk Rudida: Compare %1").arg(category.toLower()));

    // The picture and the swatches on top, then every other field in the table's order; the records'
    // names head the columns.
    if (model.kind(model.columnCount() - 1) == RecordTableModel::ColumnKind::Picture) {
        m_columns.push_back(PictureRow);
    }
    for (int column = 0; column < model.columnCount(); ++column) {
        if (const FieldDesign* field = model.field(column); field && field->rule.kind == RuleKind::Swatch) {
            m_columns.push_back(column);
        }
    }
    for (int column = 0; column < model.columnCount(); ++column) {
        const FieldDesign* field = model.field(column);
        // These fields already have their rows from above, and the name heads the columns; leaving
        // them out here keeps each column to a single row.
        const bool onTop = (field && field->rule.kind == RuleKind::Swatch) ||
                           model.kind(column) == RecordTableModel::ColumnKind::Picture;
        if (column != RecordTableModel::NameColumn && !onTop) {
            m_columns.push_back(column);
        }
    }

    // One column more than the records, for the captions: record i stands in table column i + 1.
    m_table = new QTableWidget(int(m_columns.size()), int(records.size()) + 1, this);
    m_table->setObjectName(QStringLiteral("compareTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    // The table's own copy takes one cell; the window's takes what shows.
    m_table->installEventFilter(this);
    QStringList headers{QStringLiteral("Field")};
    for (int record : records) {
        headers << model.text(record, RecordTableModel::NameColumn);
    }
    m_table->setHorizontalHeaderLabels(headers);

    for (std::size_t row = 0; row < m_columns.size(); ++row) {
        const int column = m_columns[row];
        const QString caption = column == PictureRow ? QStringLiteral("Picture") : model.caption(column);
        QStringList values;
        for (int record : records) {
            values << (column == PictureRow ? model.text(record, model.columnCount() - 1) : model.text(record, column));
        }
        // The row is the same throughout when the first value occurs as often as there are values:
        // 10, 10, 12 gives 2 of 3, so it differs. The size test comes first, as front() must not
        // be called on an empty list. The picture row is compared by its text, not by its pixels.
        const bool differ = values.size() > 1 && values.count(values.front()) != values.size();
        m_differing.push_back(differ);
        // Marked by a sign and bold text, not by colour alone, and said to a screen reader.
        auto* captionItem = new QTableWidgetItem(differ ? QStringLiteral("\u2260 ") + caption : caption);
        captionItem->setData(Qt::AccessibleTextRole,
                             differ ? caption + QStringLiteral(", differs") : caption + QStringLiteral(", same"));
        captionItem->setToolTip(differ ? QStringLiteral("The records differ here") : QString());
        QFont font = m_table->font();
        font.setBold(differ);
        captionItem->setFont(font);
        m_table->setItem(int(row), 0, captionItem);
        for (std::size_t i = 0; i < records.size(); ++i) {
            auto* item = new QTableWidgetItem(values[qsizetype(i)]);
            item->setFont(font);
            // Read out in place of the bare value, so that a cell makes sense without its row's
            // caption: "Weight, differs: 12".
            item->setData(Qt::AccessibleTextRole, caption +
                                                      (differ ? QStringLiteral(", differs: ") : QStringLiteral(": ")) +
                                                      values[qsizetype(i)]);
            if (column == PictureRow) {
                const QImage picture = model.picture(records[i], gameDir);
                // A picture that could not be had leaves the cell with its text alone.
                if (!picture.isNull()) {
                    item->setData(Qt::DecorationRole, QPixmap::fromImage(picture));
                }
            } else if (const auto colour = model.swatch(records[i], column)) {
                item->setData(Qt::DecorationRole, swatchPixmap(*colour));
            }
            if (differ) {
                item->setBackground(palette().alternateBase());
            }
            m_table->setItem(int(row), int(i) + 1, item);
        }
    }
    // The sizes are measured from the items, so this comes after all of them are set.
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();

    m_differencesOnly = new QCheckBox(QStringLiteral("&Differences only"), this);
    m_differencesOnly->setObjectName(QStringLiteral("differencesOnly"));
    connect(m_differencesOnly, &QCheckBox::toggled, this, &CompareWindow::showDifferencesOnly);
    auto* count = new QLabel(this);
    count->setObjectName(QStringLiteral("differenceCount"));
    const auto differing = std::count(m_differing.begin(), m_differing.end(), true);
    // The total is the number of rows, the picture's included; the name is not counted, as it has
    // no row.
    count->setText(QStringLiteral("%1 of %2 fields differ").arg(differing).arg(m_differing.size()));

    auto* top = new QHBoxLayout;
    top->addWidget(m_differencesOnly);
    top->addStretch(1);
    top->addWidget(count);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    setTabOrder(m_differencesOnly, m_table);

    // Two records give 220 + 460 = 680 pixels; from six on, 220 + 1380 = 1600 is cut to 1400 and
    // the table scrolls.
    resize(std::min(220 + 230 * int(records.size()), 1400), 640);
    m_table->setFocus(Qt::OtherFocusReason);
}

// Looks the column up among the rows. One without a row of its own, such as the name, gives false.
bool CompareWindow::differs(int column) const {
    for (std::size_t row = 0; row < m_columns.size(); ++row) {
        if (m_columns[row] == column) {
            return m_differing[row];
        }
    }
    return false;
}

void CompareWindow::showDifferencesOnly(bool only) {
    for (std::size_t row = 0; row < m_columns.size(); ++row) {
        m_table->setRowHidden(int(row), only && !m_differing[row]);
    }
}

QString CompareWindow::shownText() const {
    QStringList lines;
    // Row -1 stands for the header, so that the names go through the same loop as the values.
    // Hidden rows are left out, which makes the copy follow "Differences only".
    for (int row = -1; row < m_table->rowCount(); ++row) {
        if (row >= 0 && m_table->isRowHidden(row)) {
            continue;
        }
        QStringList cells;
        for (int column = 0; column < m_table->columnCount(); ++column) {
            const QTableWidgetItem* item = row < 0 ? m_table->horizontalHeaderItem(column) : m_table->item(row, column);
            cells << copiedCell(item ? item->text() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Gets the keys that the focused child leaves unused. Escape closes the window and so deletes it.
void CompareWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(shownText());
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Accepting the ShortcutOverride makes Qt send Ctrl+C on as a key press instead of trying it as a
// shortcut. Only the press that follows fills the clipboard, so one stroke copies once, and
// returning true keeps the table's own copy from running. Both event types are key events, which
// the cast relies on.
bool CompareWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress) {
            QGuiApplication::clipboard()->setText(shownText());
        }
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
