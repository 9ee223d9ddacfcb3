#pragma once

#include "pages/categories/Categories.h"
#include "pages/records/RecordFilter.h"

#include <QByteArray>
#include <QSize>
#include <QTableView>
#include <QWidget>
#include <array>
#include <atomic>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSettings;
class QThread;
class RecordTableModel;
class TForm1;

// What the window shows of a category: the records that pass a filter, in the order of a column.
struct TableQuery {
    RecordFilter filter;
    int sortColumn = -1; // a column of the model; -1: table order
    Qt::SortOrder order = Qt::AscendingOrder;

    bool showsAll() const { return filter.passesAll() && sortColumn < 0; }
};

// The records of a category as a table: Enter shows the current record on its page, Ctrl+C copies
// the selected rows, the menu key opens the current column's menu.
class RecordTableView : public QTableView {
    Q_OBJECT

public:
    explicit RecordTableView(QWidget* parent);

signals:
    void recordChosen(int row);
    void copyAsked();
    void columnMenuAsked(int column, QPoint globalPosition);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

// Every record of a category at once, beside the main window: one row a record, one column a field;
// sorted by a column, filtered by a filter line, compared side by side. Each category keeps its own
// columns, sort and filter; the columns, the sort and the window's size are kept between runs in a
// settings file of the window's own.
class RecordTableWindow : public QWidget {
    Q_OBJECT

public:
    // `main` gives the tables, the counts and the pages; it outlives the window.
    explicit RecordTableWindow(TForm1& main, QWidget* parent = nullptr);
    ~RecordTableWindow() override;

    // Shows the window on `category`, in front.
    void showCategory(Category category);
    Category category() const { return m_category; }

    RecordTableModel& model(Category category);
    RecordTableView* view() const { return m_view; }

    // The settings file of the window, in the folder of the program's settings.
    static QString settingsFileFor(const QString& iniFileName);

    // The selected rows, with the header row of the shown columns, as tab-separated text.
    QString selectedRowsText() const;
    // Shows the record of `row` on its page in the main window.
    void showOnPage(int row);
    // Opens the comparison of the selected rows, when two to eight are selected.
    void compareSelected();
    // Sorts by `column`, or back to table order for -1.
    void sortBy(int column, Qt::SortOrder order);

    // Before the main window's tables are loaded again: ends the passes that read them and lets go of
    // the models over them. Each category keeps its columns, sort and filter.
    void releaseTables();
    // After they are loaded: shows the new records, under the same columns, sort and filter.
    void showReloadedTables();

signals:
    // A filter and sort pass ended and its rows are shown.
    void rowsShown();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct CategoryState {
        std::unique_ptr<RecordTableModel> model;
        QByteArray headerState;
        TableQuery query;      // the one whose rows show, or are being found
        QString filterText;    // as typed, good or not
        QSize size;            // the window's, when it was last shown on the category
        bool restored = false; // read from the settings file
    };

    CategoryState& state(Category category) { return m_states[std::size_t(category)]; }
    void switchTo(Category category);
    void restore(Category category);
    void save(Category category);
    void filterEdited(const QString& text);
    void headerClicked(int column);
    void showColumnMenu(int column, QPoint globalPosition);
    // Finds the rows of the category's query: at once when it shows all, else on a worker that the
    // next query cancels.
    void runQuery();
    void showRows(Category category, std::vector<int> rows, int generation);
    // Tells the pass under way that it is no longer wanted; it ends by itself soon after.
    void cancelPass();
    void waitForPasses();
    void showCount();
    void updateCompareButton();

    TForm1& m_main;
    Category m_category = Category::Lures;
    bool m_shownOnce = false;
    std::array<CategoryState, CategoryCount> m_states;
    std::unique_ptr<QSettings> m_settings;

    QComboBox* m_categories = nullptr;
    QLineEdit* m_filter = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_compare = nullptr;
    QPushButton* m_columns = nullptr;
    RecordTableView* m_view = nullptr;

    std::shared_ptr<std::atomic<bool>> m_cancelled; // of the latest pass
    int m_generation = 0;
};
