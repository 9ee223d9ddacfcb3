/*
 * Shows one category's records at a time in a table that can be filtered, sorted, copied from and
 * compared. Each category has its own state: model, filter text, query, column layout and window
 * size; switchTo saves the old one and puts the new one in place. Edits to the filter and the sort
 * order end in runQuery, which searches on a thread of its own and hands the rows back to showRows
 * in the window's thread. A cancel flag and a generation number keep outdated results out. Before
 * the pages' tables are replaced, releaseTables must run, and showReloadedTables afterwards.
 */
#include "ui/records/RecordTableWindow.h"

#include "pages/CategoryPage.h"
#include "pages/records/RecordQuery.h"
#include "pages/records/RecordTableModel.h"
#include "ui/BrenkStringGrid1.h"
#include "ui/Luref.h"
#include "ui/records/CompareWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Checked both for the button and in compareSelected, which the shortcut reaches even while the
// button is disabled.
constexpr int MostCompared = 8;

// A cell of copied text: tabs and line ends would start another cell or row.
QString copiedCell(QString text) {
    for (QChar& character : text) {
        if (character == u'\t' || character == u'\n' || character == u'\r') {
            character = u' ';
        }
    }
    return text;
}

// "791,378", as the count shows it.
QString countText(qsizetype count) {
    // The locale is fixed, so that the separators do not change with the system's language.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(count);
}

QString categoryWord(Category category) {
    return qtText(describe(category).tabCaption).toLower();
}

// The records of the model that pass the query, in its order; nothing when cancelled on the way.
std::optional<std::vector<int>> findRows(const RecordTableModel& model, const TableQuery& query,
                                         const Cancelled& cancelled) {
    std::optional<std::vector<int>> rows =
        filterRows(model.category(), model.table(), model.records(), query.filter, QLatin1Char('.'), cancelled);
    // Without a sort column the rows stay in the table order that the filter gives. A cancelled
    // filter has no rows, which is passed on as it is.
    if (!rows || query.sortColumn < 0) {
        return rows;
    }
    const int column = RecordTableModel::recordColumn(query.sortColumn);
    if (column < 0) { // the place: table order, either way
        // The filter returns the rows by rising place, so turning them round is the whole
        // descending sort.
        if (query.order == Qt::DescendingOrder) {
            std::reverse(rows->begin(), rows->end());
        }
        return rows;
    }
    // The collator is made for this call, so that passes running at the same time share none.
    return sortRows(model.category(), model.table(), std::move(*rows),
                    SortKey{.column = column, .descending = query.order == Qt::DescendingOrder}, QCollator(),
                    QLatin1Char('.'), cancelled);
}

} // namespace

RecordTableView::RecordTableView(QWidget* parent)
    : QTableView(parent) {}

bool RecordTableView::event(QEvent* event) {
    // The view's own copy takes one cell; the window's takes the rows.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Accepted, Ctrl+C comes back as an ordinary key press, which keyPressEvent turns into
        // copyAsked.
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

// Turns keys into signals and leaves the work to the window. The row given with recordChosen is a
// row of the view; the receiver has to translate it into a record.
void RecordTableView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        emit copyAsked();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit recordChosen(currentIndex().row());
        return;
    }
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        // With no current cell, the menu is for the column at the left edge of the header and
        // opens at the viewport's top left corner.
        const int column = currentIndex().isValid() ? currentIndex().column() : horizontalHeader()->logicalIndexAt(0);
        const QRect cell = visualRect(currentIndex());
        emit columnMenuAsked(column, viewport()->mapToGlobal(cell.isValid() ? cell.bottomLeft() : QPoint()));
        return;
    }
    QTableView::keyPressEvent(event);
}

void RecordTableView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // A screen reader hears of the current cell only when it changes while the view has the focus: made
    // current again now, the cell is read as the focus comes, with its caption.
    // After the window's own news of its activation, which a screen reader reads first.
    if (event->reason() != Qt::MouseFocusReason) {
        QTimer::singleShot(100, this, [this] {
            // Checked again after the delay, when the focus may have moved on or the model may
            // have been taken away.
            if (const QModelIndex current = currentIndex(); current.isValid() && hasFocus()) {
                // Setting the index that is already current would signal nothing, so it is cleared
                // first. NoUpdate leaves the selected rows as they are through both steps.
                selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
                selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
            }
        });
    }
}

// Builds the controls and connects them, but sets no model: the table stays empty until switchTo.
// The signals chosen matter, as switchTo sets the same controls from code and must not be called
// back by them.
RecordTableWindow::RecordTableWindow(TForm1& main, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_main(main) {
    setObjectName(QStringLiteral("RecordTableWindow"));
    // The main window's close ends the program, this window open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Without a settings file m_settings stays null, and layouts and sizes last only as long as
    // this window object.
    if (!main.IniFileName.isEmpty()) {
        m_settings = std::make_unique<QSettings>(settingsFileFor(main.IniFileName), QSettings::IniFormat);
    }

    m_categories = new QComboBox(this);
    m_categories->setObjectName(QStringLiteral("categoryBox"));
    for (Category category : pageOrder()) {
        // The category goes along as the item's data, since an item's position follows the page
        // order and need not equal the category's number.
        m_categories->addItem(qtText(describe(category).tabCaption), int(category));
    }
    auto* categoryLabel = new QLabel(QStringLiteral("C&ategory:"), this);
    categoryLabel->setBuddy(m_categories);

    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("filterLine"));
    m_filter->setClearButtonEnabled(true);
    m_filter->setPlaceholderText(QStringLiteral("Words of the name, or field:words, weight<=10, type:plug or ..."));
    m_filter->setToolTip(QStringLiteral(
        "Plain words match names. field:words matches a field's text; field<N, <=, >, >=, =, != compare numbers.\n"
        "A field is named by its caption or any start of it that names it alone. Terms combine with AND; "
        "\"or\" between terms with OR. (Ctrl+F)"));
    auto* filterLabel = new QLabel(QStringLiteral("&Filter:"), this);
    filterLabel->setBuddy(m_filter);

    m_compare = new QPushButton(QStringLiteral("&Compare"), this);
    m_compare->setObjectName(QStringLiteral("compareButton"));
    m_compare->setToolTip(QStringLiteral("Shows two to eight selected records side by side (Ctrl+D)"));
    m_columns = new QPushButton(QStringLiteral("C&olumns"), this);
    m_columns->setObjectName(QStringLiteral("columnsButton"));
    m_columns->setToolTip(QStringLiteral("Sorts by, moves, hides and shows the columns (the menu key in the table)"));

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("filterMessage"));
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->hide();

    m_view = new RecordTableView(this);
    m_view->setObjectName(QStringLiteral("recordTable"));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(false);
    m_view->setTabKeyNavigation(false);
    m_view->verticalHeader()->hide();
    // Rows of one fixed height need no measuring, which would otherwise read the cells.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    QHeaderView* header = m_view->horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Section -1 means that no column is sorted. The signal is connected further down, so this
    // starts no query.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setHighlightSections(false);
    header->setContextMenuPolicy(Qt::CustomContextMenu);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("recordCount"));

    auto* top = new QHBoxLayout;
    top->addWidget(categoryLabel);
    top->addWidget(m_categories);
    top->addWidget(filterLabel);
    top->addWidget(m_filter, 1);
    top->addWidget(m_compare);
    top->addWidget(m_columns);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_message);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_count);
    // The table follows the filter in the tab order, before the two buttons, although the buttons
    // stand beside the filter.
    setTabOrder(m_categories, m_filter);
    setTabOrder(m_filter, m_view);
    setTabOrder(m_view, m_compare);
    setTabOrder(m_compare, m_columns);

    // activated comes from the user's choice only, so the setCurrentIndex in switchTo does not
    // lead back here.
    connect(m_categories, &QComboBox::activated, this,
            [this](int index) { switchTo(Category(m_categories->itemData(index).toInt())); });
    // textEdited is not sent for setText, so switchTo can fill the line and call filterEdited
    // itself, once.
    connect(m_filter, &QLineEdit::textEdited, this, &RecordTableWindow::filterEdited);
    connect(m_filter, &QLineEdit::returnPressed, this, [this] {
        m_view->setFocus(Qt::TabFocusReason);
        // The table may have no current cell, for instance after a filter that dropped it; the
        // first row then gives the arrow keys and Enter a place to start.
        if (!m_view->currentIndex().isValid() && m_view->model()->rowCount() > 0) {
            m_view->setCurrentIndex(m_view->model()->index(0, 0));
        }
    });
    // The signal also comes when code sets the indicator. sortBy stores the query before it does
    // so, so its own signal finds nothing changed here and the query runs once. A click on the
    // header does differ from the stored query and goes on to sortBy.
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        if (column != state(m_category).query.sortColumn || order != state(m_category).query.order) {
            sortBy(column, order);
        }
    });
    // Beyond the last column logicalIndexAt gives -1, and the menu then offers only the entries
    // that need no column.
    connect(header, &QWidget::customContextMenuRequested, this,
            [this, header](QPoint at) { showColumnMenu(header->logicalIndexAt(at), header->mapToGlobal(at)); });
    connect(m_view, &RecordTableView::columnMenuAsked, this, &RecordTableWindow::showColumnMenu);
    connect(m_columns, &QPushButton::clicked, this, [this] {
        const QModelIndex current = m_view->currentIndex();
        showColumnMenu(current.isValid() ? current.column() : RecordTableModel::NameColumn,
                       m_columns->mapToGlobal(QPoint(0, m_columns->height())));
    });
    connect(m_view, &RecordTableView::recordChosen, this, &RecordTableWindow::showOnPage);
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { showOnPage(index.row()); });
    connect(m_view, &RecordTableView::copyAsked, this,
            [this] { QGuiApplication::clipboard()->setText(selectedRowsText()); });
    connect(m_compare, &QPushButton::clicked, this, &RecordTableWindow::compareSelected);

    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        m_filter->setFocus(Qt::ShortcutFocusReason);
        // With the old text selected, typing replaces it.
        m_filter->selectAll();
    });
    auto* compare = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
    connect(compare, &QShortcut::activated, this, &RecordTableWindow::compareSelected);

    resize(900, 560);
}

RecordTableWindow::~RecordTableWindow() {
    // The passes read the models: they end before them.
    cancelPass();
    // cancelPass only raises a flag; the wait is what makes sure that no thread still reads a
    // model when the members are destroyed.
    waitForPasses();
    // If no category was ever shown, there is no layout to keep.
    if (m_shownOnce) {
        save(m_category);
    }
}

// The table window's settings go into a file of their own in the folder of the program's ini file.
QString RecordTableWindow::settingsFileFor(const QString& iniFileName) {
    return QFileInfo(iniFileName).absoluteDir().filePath(QStringLiteral("tablewindow.ini"));
}

// Makes the category's model when first asked for and keeps it until releaseTables. The record
// count is the smaller of the declared count and the rows with text, and never below 0: 500
// declared with 480 filled rows gives 480.
RecordTableModel& RecordTableWindow::model(Category category) {
    CategoryState& categoryState = state(category);
    if (!categoryState.model) {
        const CategoryTable& table = m_main.list(category)->cells();
        // As many records as the table declares, as far as its lines reach: as the export writes them.
        const int records =
            std::max(0, std::min<int>(m_main.TackleCounts[std::size_t(category)], table.rowsWithText(0)));
        categoryState.model = std::make_unique<RecordTableModel>(describe(category), table, records);
    }
    return *categoryState.model;
}

// Asked for the category already on show, it only brings the window to the front and leaves
// filter, order and selection alone. m_shownOnce is tested too, because m_category has a value
// before anything is shown.
void RecordTableWindow::showCategory(Category category) {
    if (!m_shownOnce || category != m_category) {
        // The kept size is applied only to a hidden window; one that is open keeps the size it has
        // while its category changes.
        if (!isVisible()) {
            restore(category);
            // No larger than the screen, whatever the settings file says.
            if (const QSize kept = state(category).size; kept.isValid()) {
                resize(screen() ? kept.boundedTo(screen()->availableGeometry().size()) : kept);
            }
        }
        switchTo(category);
    }
    m_shownOnce = true;
    // Also brings the window back when it is minimised, which raising alone would not do.
    showNormal();
    raise();
    activateWindow();
    m_view->setFocus(Qt::OtherFocusReason);
}

// The order matters: the old layout is saved while m_category and the header still belong
// together, and the running pass is cancelled before the category changes. The sort order is read
// from the restored header before the filter starts the query that uses it.
void RecordTableWindow::switchTo(Category category) {
    // After releaseTables the view has no model, so the same category passes this test and is set
    // up afresh.
    if (m_shownOnce && category == m_category && m_view->model()) {
        return;
    }
    if (m_view->model()) {
        save(m_category);
    }
    cancelPass();
    m_category = category;
    restore(category);
    CategoryState& categoryState = state(category);
    RecordTableModel& shown = model(category);
    // setModel gives the view a new selection model but does not delete the old one, so it is
    // remembered here and deleted after the change.
    QItemSelectionModel* previousSelection = m_view->selectionModel();
    m_view->setModel(&shown);
    delete previousSelection;
    QHeaderView* header = m_view->horizontalHeader();
    // With no kept layout, or one that the header refuses, the columns get their default widths
    // and no sort order.
    if (categoryState.headerState.isEmpty() || !header->restoreState(categoryState.headerState)) {
        header->setSortIndicator(-1, Qt::AscendingOrder);
        // Each column as wide as its caption: the widths of the values would take reading every row.
        const int swatchWidth = m_view->fontMetrics().horizontalAdvance(QStringLiteral("#dddddd")) + 40;
        for (int column = 0; column < header->count(); ++column) {
            const FieldDesign* field = shown.field(column);
            // A swatch column has room for a colour such as "#dddddd" and 40 pixels more; any
            // other is at least 64 wide, or as wide as its caption needs.
            const int least = field && field->rule.kind == RuleKind::Swatch ? swatchWidth : 64;
            header->resizeSection(column, std::max(header->sectionSizeHint(column), least));
        }
        // The name and the place come after the loop because they replace the widths it set: 200
        // pixels, and room for seven digits.
        header->resizeSection(RecordTableModel::NameColumn, 200);
        header->resizeSection(RecordTableModel::PlaceColumn,
                              m_view->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    }
    // A kept layout may name a sort column that the model does not have; that counts as unsorted.
    // With 12 columns, section 12 becomes -1.
    categoryState.query.sortColumn =
        header->sortIndicatorSection() < shown.columnCount() ? header->sortIndicatorSection() : -1;
    categoryState.query.order = header->sortIndicatorOrder();
    // The selection model is new with each switch, so it is connected each time; the connection of
    // the old one went with it.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RecordTableWindow::updateCompareButton, Qt::UniqueConnection);
    // The first record is current, selected or not, so that Enter and a screen reader find a cell at once.
    if (shown.rowCount() > 0) {
        m_view->selectionModel()->setCurrentIndex(shown.index(0, 0), QItemSelectionModel::NoUpdate);
    }
    m_categories->setCurrentIndex(m_categories->findData(int(category)));
    setWindowTitle(QStringLiteral("Brenk Rudida: ") + qtText(describe(category).tabCaption));
    m_view->setAccessibleName(qtText(describe(category).tabCaption));
    m_filter->setText(categoryState.filterText);
    m_message->hide();
    m_shownOnce = true;
    // Runs the query too, with the sort order set above. A kept text that does not parse shows its
    // message again instead.
    filterEdited(categoryState.filterText);
    updateCompareButton();
}

// Reads the file once for each category. Later calls return at once, so that a layout changed
// since then is not overwritten by the older one in the file.
void RecordTableWindow::restore(Category category) {
    CategoryState& categoryState = state(category);
    if (categoryState.restored || !m_settings) {
        return;
    }
    categoryState.restored = true;
    const QString key = qtText(describe(category).key);
    categoryState.headerState = m_settings->value(key + QStringLiteral("/columns")).toByteArray();
    categoryState.size = m_settings->value(key + QStringLiteral("/size")).toSize();
}

void RecordTableWindow::save(Category category) {
    CategoryState& categoryState = state(category);
    // Header and window size belong to the category on show, and only while a model is set; for
    // another category, or after releaseTables, the values remembered earlier are written.
    if (category == m_category && m_view->model()) {
        categoryState.headerState = m_view->horizontalHeader()->saveState();
        categoryState.size = size();
    }
    if (!m_settings) {
        return;
    }
    const QString key = qtText(describe(category).key);
    m_settings->setValue(key + QStringLiteral("/columns"), categoryState.headerState);
    if (categoryState.size.isValid()) {
        m_settings->setValue(key + QStringLiteral("/size"), categoryState.size);
    }
    m_settings->sync();
}

// Closing only hides the window, which keeps its models and filters for the next showing; the
// layout is written now all the same.
void RecordTableWindow::closeEvent(QCloseEvent* event) {
    save(m_category);
    QWidget::closeEvent(event);
}

void RecordTableWindow::filterEdited(const QString& text) {
    CategoryState& categoryState = state(m_category);
    // Stored before parsing, so that even a text with an error is there again when the user
    // returns to this category.
    categoryState.filterText = text;
    ParsedFilter parsed = parseFilter(text, recordColumns(describe(m_category)));
    if (parsed.error) {
        // The rows stay as the last good filter left them.
        m_message->setText(parsed.error->message);
        m_message->show();
        m_filter->setAccessibleDescription(parsed.error->message);
        // Tells a screen reader that the label's text has changed, since the focus stays in the
        // filter line.
        QAccessibleEvent shown(m_message, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&shown);
        // A pass still running for the last good filter is not cancelled and may yet show its
        // rows.
        return;
    }
    // Hidden before the query runs, because showCount puts the count into the filter's description
    // only while no message shows.
    m_message->hide();
    m_message->clear();
    categoryState.query.filter = std::move(parsed.filter);
    runQuery();
}

// Column -1 means table order. The query is stored first, so that the signal sent by
// setSortIndicator finds it up to date.
void RecordTableWindow::sortBy(int column, Qt::SortOrder order) {
    CategoryState& categoryState = state(m_category);
    categoryState.query.sortColumn = column;
    categoryState.query.order = order;
    QHeaderView* header = m_view->horizontalHeader();
    if (header->sortIndicatorSection() != column || header->sortIndicatorOrder() != order) {
        header->setSortIndicator(column, order);
    }
    runQuery();
}

// Shows the rows of the current query, at once if it lets everything through, otherwise from a
// thread. A new call makes the one before it void: the flag stops its search, and the generation
// number discards rows already on their way.
void RecordTableWindow::runQuery() {
    cancelPass();
    const int generation = ++m_generation;
    const Category category = m_category;
    RecordTableModel& queried = model(category);
    // A copy, which the thread takes along: edits to the filter or order during the search do not
    // reach it.
    const TableQuery query = state(category).query;
    if (query.showsAll()) {
        if (queried.rows()) {
            // Read before the rows change, as the view's row numbers mean other records
            // afterwards.
            const int current = queried.recordAt(m_view->currentIndex().row());
            queried.setRows(std::nullopt);
            if (current >= 0) {
                // Without a row list each record stands in the row of its own number, so the
                // record serves as the row.
                m_view->setCurrentIndex(queried.index(current, m_view->currentIndex().column()));
            }
        }
        showCount();
        emit rowsShown();
        return;
    }
    // A pass over a long table runs beside the window, which goes on answering: the next keystroke
    // cancels it, without waiting for it, and starts its own.
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    // The thread holds its own share of the flag, so the flag stays alive, and stays raised, when
    // the next query puts a new one into m_cancelled.
    QThread* pass = QThread::create([this, &queried, query, cancelled = m_cancelled, category, generation] {
        std::optional<std::vector<int>> rows = findRows(queried, query, [&cancelled] { return bool(*cancelled); });
        if (rows && !*cancelled) {
            // Widgets and the view's model may be changed only in the window's thread, so the rows
            // are posted there instead of being set from here.
            QMetaObject::invokeMethod(
                this,
                [this, category, generation, found = std::move(*rows)]() mutable {
                    showRows(category, std::move(found), generation);
                },
                Qt::QueuedConnection);
        }
    });
    // As a child of the window, the thread is found by waitForPasses; it goes once it has
    // finished.
    pass->setParent(this);
    connect(pass, &QThread::finished, pass, &QObject::deleteLater);
    pass->start();
}

// Blocks until every pass has ended, earlier cancelled ones included. Call cancelPass first, or
// the wait lasts as long as the search.
void RecordTableWindow::waitForPasses() {
    for (QThread* pass : findChildren<QThread*>()) {
        pass->wait();
    }
}

// Call before the pages' tables change. The passes end first, as they read the models; the layout
// is saved while the header still has its columns; the models go last, once the view has let go of
// them. Filter texts and queries stay in the states for showReloadedTables.
void RecordTableWindow::releaseTables() {
    cancelPass();
    waitForPasses();
    ++m_generation; // a pass's rows on their way are of the tables before
    if (m_view->model()) {
        save(m_category);
        QItemSelectionModel* selection = m_view->selectionModel();
        m_view->setModel(nullptr);
        delete selection;
    }
    // The models of all categories go, not only the one on show; model() makes each again when it
    // is next needed.
    for (CategoryState& categoryState : m_states) {
        categoryState.model.reset();
    }
}

// Does nothing if no category was ever shown or the model is still in place. Otherwise switchTo
// restores the layout and runs the kept filter on the new table.
void RecordTableWindow::showReloadedTables() {
    if (m_shownOnce && !m_view->model()) {
        switchTo(m_category);
    }
}

// Only raises the flag and returns; the pass ends by itself when it next looks. Whoever needs it
// gone must also call waitForPasses.
void RecordTableWindow::cancelPass() {
    if (m_cancelled) {
        *m_cancelled = true;
    }
}

void RecordTableWindow::showRows(Category category, std::vector<int> rows, int generation) {
    // Rows posted before their pass was cancelled still arrive here; the number shows that they
    // belong to an earlier query.
    if (generation != m_generation || category != m_category) {
        return;
    }
    RecordTableModel& shown = model(category);
    const QModelIndex currentIndex = m_view->currentIndex();
    // The current cell is remembered by its record, since its row changes with the filter: record
    // 40 may move from row 40 to row 3.
    const int current = shown.recordAt(currentIndex.row());
    shown.setRows(std::move(rows));
    if (current >= 0) {
        // A record that the filter dropped has no row, and no other is made current in its place
        // here.
        if (const int row = shown.rowOf(current); row >= 0) {
            m_view->setCurrentIndex(shown.index(row, currentIndex.column()));
        }
    }
    showCount();
    updateCompareButton();
    emit rowsShown();
}

void RecordTableWindow::showCount() {
    const RecordTableModel& shown = model(m_category);
    const QString text = QStringLiteral("%1 of %2 %3")
                             .arg(countText(shown.rowCount()), countText(shown.records()), categoryWord(m_category));
    m_count->setText(text);
    m_count->setAccessibleName(text);
    // While an error message shows, the filter's description stays the error. isHidden asks about
    // the label itself, so the answer is right even before the window is shown.
    if (m_message->isHidden()) {
        m_filter->setAccessibleDescription(text);
    }
}

void RecordTableWindow::updateCompareButton() {
    // After releaseTables there is no selection model; that counts as nothing selected and
    // disables the button.
    const qsizetype selected = m_view->selectionModel() ? m_view->selectionModel()->selectedRows().size() : 0;
    m_compare->setEnabled(selected >= 2 && selected <= MostCompared);
}

// Builds the menu anew for each showing, from the header's present state. Sections have two
// numbers: the logical one names the model's column and stays the same, the visual one is the
// position on the screen and changes with each move.
void RecordTableWindow::showColumnMenu(int column, QPoint globalPosition) {
    if (!m_view->model()) {
        return;
    }
    RecordTableModel& shown = model(m_category);
    QHeaderView* header = m_view->horizontalHeader();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("columnMenu"));
    if (column >= 0) {
        const QString caption = shown.caption(column);
        menu.addAction(QStringLiteral("Sort by \"%1\", &Ascending").arg(caption), this,
                       [this, column] { sortBy(column, Qt::AscendingOrder); });
        menu.addAction(QStringLiteral("Sort by \"%1\", &Descending").arg(caption), this,
                       [this, column] { sortBy(column, Qt::DescendingOrder); });
        menu.addAction(QStringLiteral("&Table Order"), this, [this] { sortBy(-1, Qt::AscendingOrder); });
        menu.addSeparator();
        // moveSection takes positions, not columns, so the logical number is translated first.
        const int visual = header->visualIndex(column);
        QAction* left = menu.addAction(QStringLiteral("Move &Left"), this,
                                       [header, visual] { header->moveSection(visual, visual - 1); });
        left->setEnabled(visual > 0);
        QAction* right = menu.addAction(QStringLiteral("Move &Right"), this,
                                        [header, visual] { header->moveSection(visual, visual + 1); });
        right->setEnabled(visual + 1 < header->count());
        QAction* hide = menu.addAction(QStringLiteral("&Hide \"%1\"").arg(caption), this,
                                       [header, column] { header->hideSection(column); });
        // At least one column stays shown: with 12 columns and 11 hidden, 12 - 11 = 1 and the
        // entry is disabled.
        hide->setEnabled(header->count() - header->hiddenSectionCount() > 1);
        menu.addSeparator();
    }
    QMenu* columns = menu.addMenu(QStringLiteral("&Shown Columns"));
    // Goes by position, so that the entries stand in the order of the columns on the screen.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        QAction* toggle = columns->addAction(shown.caption(logical));
        toggle->setCheckable(true);
        // Set before toggled is connected, so that filling the menu changes no column.
        toggle->setChecked(!header->isSectionHidden(logical));
        connect(toggle, &QAction::toggled, this, [header, logical](bool on) {
            if (on || header->count() - header->hiddenSectionCount() > 1) {
                header->setSectionHidden(logical, !on);
            }
        });
    }
    menu.addAction(QStringLiteral("Show All &Columns"), this, [header] {
        for (int logical = 0; logical < header->count(); ++logical) {
            header->showSection(logical);
        }
    });
    // Returns when the menu is closed, so the menu can live on the stack.
    menu.exec(globalPosition);
}

// The copy follows the screen: columns in their shown order without the hidden ones, rows from top
// to bottom. With nothing selected it is the line of captions alone.
QString RecordTableWindow::selectedRowsText() const {
    if (!m_view->model() || !m_view->selectionModel()) {
        return {};
    }
    // The cast holds because switchTo sets nothing but a RecordTableModel on the view.
    const auto& shown = static_cast<const RecordTableModel&>(*m_view->model());
    const QHeaderView* header = m_view->horizontalHeader();
    std::vector<int> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        if (const int logical = header->logicalIndex(visual); !header->isSectionHidden(logical)) {
            columns.push_back(logical);
        }
    }
    std::vector<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    // selectedRows promises no order, so the rows are sorted to stand as in the table.
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    QStringList cells;
    for (int column : columns) {
        cells << copiedCell(shown.caption(column));
    }
    lines << cells.join(QLatin1Char('\t'));
    for (int row : rows) {
        cells.clear();
        const int record = shown.recordAt(row);
        for (int column : columns) {
            cells << copiedCell(shown.text(record, column));
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Takes a row of the view, which filter and sort order set apart from the record's number in the
// list; a row without a record is ignored.
void RecordTableWindow::showOnPage(int row) {
    const int record = model(m_category).recordAt(row);
    if (record < 0) {
        return;
    }
    CategoryPage* page = m_main.page(m_category);
    m_main.PageControl1->setCurrentWidget(page);
    // Only a minimised window is restored, so that a maximised one keeps its size.
    if (m_main.isMinimized()) {
        m_main.showNormal();
    }
    m_main.raise();
    m_main.activateWindow();
    // As a click on the record in the list selects it: the page fills in the list's selection event.
    page->list()->selectFromUser(record);
    page->list()->setFocus(Qt::OtherFocusReason);
}

void RecordTableWindow::compareSelected() {
    if (!m_view->selectionModel()) {
        return;
    }
    std::vector<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    // Tested here as well as for the button, because Ctrl+D comes straight to this method.
    if (rows.size() < 2 || rows.size() > std::size_t(MostCompared)) {
        return;
    }
    // Sorted by row, so the records are compared from left to right as they stand from top to
    // bottom, whatever order they were selected in.
    std::sort(rows.begin(), rows.end());
    RecordTableModel& shown = model(m_category);
    std::vector<int> records;
    for (int row : rows) {
        records.push_back(shown.recordAt(row));
    }
    // Not held in a member: the comparison deletes itself when closed, or goes with this window as
    // its child. Several may be open at once.
    auto* comparison = new CompareWindow(shown, records, m_main.GameDir, this);
    comparison->show();
    comparison->raise();
    comparison->activateWindow();
}
