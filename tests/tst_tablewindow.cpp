// The table window of every record, through its real widgets: the ways in from a page by mouse and
// by key, the filter with its message and count, sorting by a header, Enter showing the record on its
// page, the comparison with its differences, copying, and the columns kept between runs.
#include "TestSupport.h"
#include "pages/TLabel.h"
#include "pages/records/RecordTableModel.h"
#include "tables/TableLoader.h"
#include "ui/ProgramPage.h"
#include "ui/records/CompareWindow.h"
#include "ui/records/RecordTableAccess.h"
#include "ui/records/RecordTableWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Hooks: name, REF code, hook size, type, barb, weight in grams, shank, shank length, bend, red, green, blue.
const QList<QStringList> Hooks = {
    {"Alpha Hook", "H1", "8", "1", "1", "0,5", "1", "10", "4", "255", "0", "0"},
    {"Bravo Hook", "H2", "12", "1", "1", "0.25", "1", "10", "4", "0", "255", "0"},
    {"Charlie Hook", "H3", "", "1", "1", "1.5", "1", "10", "4", "0", "0", "255"},
    {"Delta Hook", "H4", "8", "1", "1", "2", "1", "10", "4", "255", "0", "0"},
};

void writeHooks(ProgramFixture& fixture) {
    fixture.writeEmptyTables();
    fixture.writeRecords(QStringLiteral("hooks.st3"), describe(Category::Hooks).columns, Hooks);
}

// The main window on the test hooks, shown.
struct Program {
    Program() {
        writeHooks(fixture);
        fixture.installGame();
        window = fixture.createMainWindow();
        window->show();
        if (!QTest::qWaitForWindowActive(window.get())) {
            qFatal("the main window did not become active");
        }
    }
    ~Program() {
        // The table window before the main window, whose tables it shows.
        window.reset();
    }

    TStringGrid* hooksList() const { return window->list(Category::Hooks); }
    RecordTableWindow* table() const { return window->recordTables()->window(); }

    // Opens the table window with Ctrl+F on the Hooks page's list.
    RecordTableWindow* openByKey() {
        window->PageControl1->setCurrentWidget(window->page(Category::Hooks));
        hooksList()->setFocus();
        QTest::keyClick(hooksList(), Qt::Key_F, Qt::ControlModifier);
        if (!table() || !QTest::qWaitForWindowExposed(table())) {
            qFatal("no table window");
        }
        return table();
    }

    ProgramFixture fixture;
    std::unique_ptr<TForm1> window;
};

template <typename Control> Control* in(QWidget* window, const char* name) {
    auto* found = window->findChild<Control*>(QString::fromLatin1(name));
    if (!found) {
        qFatal("no control %s", name);
    }
    return found;
}

// The names that the table window's rows show, top to bottom.
QStringList shownNames(RecordTableWindow* table) {
    QStringList names;
    QAbstractItemModel* model = table->view()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        names << model->index(row, RecordTableModel::NameColumn).data().toString();
    }
    return names;
}

// Types a filter as a user does, and waits for its rows.
void typeFilter(RecordTableWindow* table, const QString& filter) {
    auto* line = in<QLineEdit>(table, "filterLine");
    QTest::keyClick(table, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(line->hasFocus());
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, filter);
}

int columnCaptioned(RecordTableWindow* table, const QString& caption) {
    QAbstractItemModel* model = table->view()->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->headerData(column, Qt::Horizontal).toString() == caption) {
            return column;
        }
    }
    qFatal("no column %s", qPrintable(caption));
}

void clickHeader(RecordTableWindow* table, int column) {
    QHeaderView* header = table->view()->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// Selects the rows of the table window as Ctrl+clicks do.
void selectRows(RecordTableWindow* table, const QList<int>& rows) {
    QTableView* view = table->view();
    view->setFocus();
    for (int row : rows) {
        const QRect cell = view->visualRect(view->model()->index(row, RecordTableModel::NameColumn));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, row == rows.front() ? Qt::NoModifier : Qt::ControlModifier,
                          cell.center());
    }
}

} // namespace

class TestTableWindow : public QObject {
    Q_OBJECT

private slots:
    void opensOnThePageCategory_data() {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("listContextMenu") << true;
        QTest::newRow("ctrlF") << false;
    }
    // From the Hooks page, by the list's context menu and by its shortcut: the window on the hooks,
    // every record a row, the name first and the place beside it.
    void opensOnThePageCategory() {
        QFETCH(bool, byMouse);
        Program program;
        if (byMouse) {
            program.window->PageControl1->setCurrentWidget(program.window->page(Category::Hooks));
            TStringGrid* list = program.hooksList();
            QString shortcutShown;
            QTimer::singleShot(0, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu);
                QAction* action = menu->actions().value(0);
                QVERIFY(action);
                shortcutShown = action->shortcut().toString();
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
            });
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, list->rowRect(1).center(),
                                        list->viewport()->mapToGlobal(list->rowRect(1).center()));
            QApplication::sendEvent(list->viewport(), &menuEvent);
            QCOMPARE(shortcutShown, QStringLiteral("Ctrl+F"));
            QVERIFY(program.table());
        } else {
            program.openByKey();
        }
        RecordTableWindow* table = program.table();
        QTRY_VERIFY(table->isVisible());
        QCOMPARE(table->windowTitle(), QStringLiteral("Brenk Rudida: Hooks"));
        QCOMPARE(table->category(), Category::Hooks);
        QCOMPARE(shownNames(table), (QStringList{"Alpha Hook", "Bravo Hook", "Charlie Hook", "Delta Hook"}));
        QAbstractItemModel* model = table->view()->model();
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("#"));
        QCOMPARE(model->index(3, 1).data().toString(), QStringLiteral("4"));
        // The swatch: its colour and its #rrggbb.
        const int colour = columnCaptioned(table, QStringLiteral("Color"));
        QCOMPARE(model->index(1, colour).data().toString(), QStringLiteral("#00ff00"));
        QCOMPARE(model->index(1, colour).data(Qt::DecorationRole).value<QColor>(), QColor(0, 255, 0));
        // A screen reader reads a cell with its column's caption.
        QCOMPARE(model->index(0, columnCaptioned(table, QStringLiteral("Hook size")))
                     .data(Qt::AccessibleTextRole)
                     .toString(),
                 QStringLiteral("Hook size: 8"));
        QCOMPARE(in<QLabel>(table, "recordCount")->text(), QStringLiteral("4 of 4 hooks"));
        // The page is as it was: the record of the list's selection still shown.
        QCOMPARE(program.hooksList()->row(), 0);
    }

    // The program page opens the window too, with the same shortcut.
    void opensFromTheProgramPage() {
        Program program;
        auto* programPage = program.window->findChild<ProgramPage*>();
        program.window->PageControl1->setCurrentWidget(programPage);
        programPage->keyboardOrder().front()->setFocus();
        QTest::keyClick(programPage->keyboardOrder().front(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(program.table());
        QTRY_VERIFY(program.table()->isVisible());
        QCOMPARE(program.table()->category(), Category::Lures);
        QCOMPARE(in<QLabel>(program.table(), "recordCount")->text(), QStringLiteral("0 of 0 lures"));
    }

    void filters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("count");
        QTest::newRow("nameWords") << "hook AL" << QStringList{"Alpha Hook"} << "1 of 4 hooks";
        QTest::newRow("numberWithComma") << "weight<1" << QStringList{"Alpha Hook", "Bravo Hook"} << "2 of 4 hooks";
        QTest::newRow("or") << "weight>=2 or bravo" << QStringList{"Bravo Hook", "Delta Hook"} << "2 of 4 hooks";
        QTest::newRow("fieldWords") << "refcode:h3" << QStringList{"Charlie Hook"} << "1 of 4 hooks";
        QTest::newRow("none") << "zulu" << QStringList{} << "0 of 4 hooks";
    }
    void filters() {
        QFETCH(QString, filter);
        QFETCH(QStringList, names);
        QFETCH(QString, count);
        Program program;
        RecordTableWindow* table = program.openByKey();
        typeFilter(table, filter);
        QTRY_COMPARE(in<QLabel>(table, "recordCount")->text(), count);
        QCOMPARE(shownNames(table), names);
        QVERIFY(in<QLabel>(table, "filterMessage")->isHidden());
    }

    // The category box switches the window to another category and back, each with its own filter and sort.
    void categoriesKeepTheirOwnFilterAndSort() {
        Program program;
        RecordTableWindow* table = program.openByKey();
        typeFilter(table, QStringLiteral("weight<1"));
        table->sortBy(RecordTableModel::PlaceColumn, Qt::DescendingOrder);
        QTRY_COMPARE(shownNames(table), (QStringList{"Bravo Hook", "Alpha Hook"}));
        auto* categories = in<QComboBox>(table, "categoryBox");
        categories->setFocus();
        QTest::keyClick(categories, Qt::Key_Up); // Flies, before Hooks in the page order
        QCOMPARE(table->category(), Category::Flies);
        QCOMPARE(table->windowTitle(), QStringLiteral("Brenk Rudida: Flies"));
        QCOMPARE(in<QLineEdit>(table, "filterLine")->text(), QString());
        QCOMPARE(table->view()->horizontalHeader()->sortIndicatorSection(), -1);
        QTRY_COMPARE(in<QLabel>(table, "recordCount")->text(), QStringLiteral("0 of 0 flies"));
        QTest::keyClick(categories, Qt::Key_Down);
        QCOMPARE(table->category(), Category::Hooks);
        QCOMPARE(in<QLineEdit>(table, "filterLine")->text(), QStringLiteral("weight<1"));
        QTRY_COMPARE(shownNames(table), (QStringList{"Bravo Hook", "Alpha Hook"}));
        QCOMPARE(table->view()->horizontalHeader()->sortIndicatorSection(), int(RecordTableModel::PlaceColumn));
    }

    // A term that cannot be read, typed or pasted: its message beside the line, the rows as the last good
    // filter left them.
    void wrongTermKeepsTheRows() {
        Program program;
        RecordTableWindow* table = program.openByKey();
        typeFilter(table, QStringLiteral("weight<1"));
        QTRY_COMPARE(in<QLabel>(table, "recordCount")->text(), QStringLiteral("2 of 4 hooks"));
        auto* line = in<QLineEdit>(table, "filterLine");
        auto* message = in<QLabel>(table, "filterMessage");
        QTest::keyClicks(line, QStringLiteral(">"));
        QTRY_VERIFY(message->isVisible());
        QGuiApplication::clipboard()->setText(QStringLiteral("nosuchfield>3 or alpha"));
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(line->text(), QStringLiteral("nosuchfield>3 or alpha"));
        QVERIFY(message->isVisible());
        QVERIFY2(message->text().contains(QStringLiteral("nosuchfield")), qPrintable(message->text()));
        QCOMPARE(line->accessibleDescription(), message->text());
        QCOMPARE(shownNames(table), (QStringList{"Alpha Hook", "Bravo Hook"}));
        QCOMPARE(in<QLabel>(table, "recordCount")->text(), QStringLiteral("2 of 4 hooks"));
        // Mended, the filter applies again and the message goes.
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(line, QStringLiteral("delta"));
        QTRY_COMPARE(shownNames(table), QStringList{"Delta Hook"});
        QVERIFY(message->isHidden());
    }

    // A click on a header sorts by the column, numbers by value and empty cells last, ties in table
    // order; a second click sorts downwards, empty cells still last.
    void headerClickSorts() {
        Program program;
        RecordTableWindow* table = program.openByKey();
        const int size = columnCaptioned(table, QStringLiteral("Hook size"));
        QSignalSpy shown(table, &RecordTableWindow::rowsShown);
        clickHeader(table, size);
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shownNames(table), (QStringList{"Alpha Hook", "Delta Hook", "Bravo Hook", "Charlie Hook"}));
        clickHeader(table, size);
        QTRY_COMPARE(shown.size(), 2);
        QCOMPARE(shownNames(table), (QStringList{"Bravo Hook", "Alpha Hook", "Delta Hook", "Charlie Hook"}));
        // The sort holds under a filter.
        typeFilter(table, QStringLiteral("weight<2"));
        QTRY_COMPARE(in<QLabel>(table, "recordCount")->text(), QStringLiteral("3 of 4 hooks"));
        QCOMPARE(shownNames(table), (QStringList{"Bravo Hook", "Alpha Hook", "Charlie Hook"}));
    }

    void columnMenu_data() {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("action");
        QTest::newRow("headerRightClickHides") << false << "Hide \"Hook size\"";
        QTest::newRow("menuKeyMovesRight") << true << "Move Right";
        QTest::newRow("menuKeySortsDownwards") << true << "Sort by \"Hook size\", Descending";
    }
    // The column's menu, from a right click on its header or the menu key in the table, on the current column.
    void columnMenu() {
        QFETCH(bool, byKey);
        QFETCH(QString, action);
        Program program;
        RecordTableWindow* table = program.openByKey();
        const int size = columnCaptioned(table, QStringLiteral("Hook size"));
        QTableView* view = table->view();
        QHeaderView* header = view->horizontalHeader();
        const int visual = header->visualIndex(size);
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* item : menu->actions()) {
                if (item->text().remove(QLatin1Char('&')) == action) {
                    menu->setActiveAction(item);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            menu->close();
            QFAIL("no such action");
        });
        if (byKey) {
            view->setFocus();
            view->setCurrentIndex(view->model()->index(0, size));
            QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
        } else {
            const QPoint at(header->sectionViewportPosition(size) + 5, header->height() / 2);
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
            QApplication::sendEvent(header->viewport(), &menuEvent);
        }
        if (action.startsWith(QStringLiteral("Hide"))) {
            QVERIFY(header->isSectionHidden(size));
        } else if (action.startsWith(QStringLiteral("Move"))) {
            QCOMPARE(header->visualIndex(size), visual + 1);
        } else {
            QTRY_COMPARE(shownNames(table), (QStringList{"Bravo Hook", "Alpha Hook", "Delta Hook", "Charlie Hook"}));
            QCOMPARE(header->sortIndicatorSection(), size);
        }
    }

    void enterShowsTheRecordOnItsPage_data() {
        QTest::addColumn<bool>("byDoubleClick");
        QTest::newRow("enter") << false;
        QTest::newRow("doubleClick") << true;
    }
    // Enter or a double click on a row: the Hooks page in front with the record selected in its list,
    // filled through the list's selection event.
    void enterShowsTheRecordOnItsPage() {
        QFETCH(bool, byDoubleClick);
        Program program;
        program.window->PageControl1->setCurrentIndex(0);
        RecordTableWindow* table = program.openByKey();
        program.window->PageControl1->setCurrentIndex(0);
        typeFilter(table, QStringLiteral("charlie"));
        QTRY_COMPARE(shownNames(table), QStringList{"Charlie Hook"});
        QTableView* view = table->view();
        int filledRow = -1;
        const auto fill = program.hooksList()->OnSelectCell;
        program.hooksList()->OnSelectCell = [&](QObject* sender, int column, int row, bool& canSelect) {
            filledRow = row;
            fill(sender, column, row, canSelect);
        };
        const QRect cell = view->visualRect(view->model()->index(0, 0));
        if (byDoubleClick) {
            // A double click's first press and release, then its second press.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        } else {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::keyClick(view, Qt::Key_Return);
        }
        QCOMPARE(filledRow, 2);
        QCOMPARE(program.window->PageControl1->currentWidget(), program.window->page(Category::Hooks));
        QCOMPARE(program.hooksList()->row(), 2);
        QCOMPARE(shownText(program.window.get(), "Label119"), QStringLiteral("Charlie Hook"));
    }

    // Ctrl+C: the selected rows with the header of the shown columns, tab-separated, in the rows' order.
    void copiesSelectedRows() {
        Program program;
        RecordTableWindow* table = program.openByKey();
        QHeaderView* header = table->view()->horizontalHeader();
        for (int column = 2; column < header->count(); ++column) {
            header->setSectionHidden(column, column != columnCaptioned(table, QStringLiteral("Weight in grams")));
        }
        selectRows(table, {3, 1});
        QTest::keyClick(table->view(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Name\t#\tWeight in grams\nBravo Hook\t2\t0.25\nDelta Hook\t4\t2\n"));
    }

    // Two records compared: fields as rows, the differing ones marked in words, and "Differences only".
    void comparesWithDifferencesOnly() {
        Program program;
        RecordTableWindow* table = program.openByKey();
        QVERIFY(!in<QPushButton>(table, "compareButton")->isEnabled());
        selectRows(table, {0, 3});
        QVERIFY(in<QPushButton>(table, "compareButton")->isEnabled());
        QTest::keyClick(table->view(), Qt::Key_D, Qt::ControlModifier);
        auto* comparison = table->findChild<CompareWindow*>();
        QVERIFY(comparison);
        QVERIFY(QTest::qWaitForWindowExposed(comparison));
        QTableWidget* fields = comparison->table();
        QCOMPARE(fields->columnCount(), 3);
        QCOMPARE(fields->horizontalHeaderItem(1)->text(), QStringLiteral("Alpha Hook"));
        QCOMPARE(fields->horizontalHeaderItem(2)->text(), QStringLiteral("Delta Hook"));
        // The swatch on top: the same colour, so not marked.
        QCOMPARE(fields->item(0, 0)->text(), QStringLiteral("Color"));
        QCOMPARE(fields->item(0, 0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Color, same"));

        auto* differencesOnly = in<QCheckBox>(comparison, "differencesOnly");
        QTest::mouseClick(differencesOnly, Qt::LeftButton);
        QStringList shown;
        for (int row = 0; row < fields->rowCount(); ++row) {
            if (!fields->isRowHidden(row)) {
                shown << fields->item(row, 0)->data(Qt::AccessibleTextRole).toString();
            }
        }
        QCOMPARE(shown, (QStringList{"#, differs", "REF-code, differs", "Weight in grams, differs"}));
        QCOMPARE(fields->item(1, 0)->text(), QStringLiteral("\u2260 #"));
        fields->setFocus();
        QTest::keyClick(fields, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Field\tAlpha Hook\tDelta Hook\n\u2260 #\t1\t4\n\u2260 REF-code\tH1\tH4\n"
                                "\u2260 Weight in grams\t0,5\t2\n"));
    }

    // Tables loaded again while the window shows: the new records under the same filter and sort.
    void keepsItsQueryOverReloadedTables() {
        Program program;
        RecordTableWindow* table = program.openByKey();
        typeFilter(table, QStringLiteral("weight<1"));
        QTRY_COMPARE(shownNames(table), (QStringList{"Alpha Hook", "Bravo Hook"}));
        table->sortBy(RecordTableModel::PlaceColumn, Qt::DescendingOrder);
        QTRY_COMPARE(shownNames(table), (QStringList{"Bravo Hook", "Alpha Hook"}));

        table->releaseTables();
        QList<QStringList> hooks = Hooks;
        hooks.append({"Echo Hook", "H5", "6", "1", "1", "0.1"});
        program.fixture.writeRecords(QStringLiteral("hooks.st3"), describe(Category::Hooks).columns, hooks);
        TForm1& window = *program.window;
        TableLoader::LoadCategoryTable("hooks.st3", describe(Category::Hooks).columns,
                                       window.list(Category::Hooks)->cells(),
                                       window.TackleCounts[std::size_t(Category::Hooks)]);
        table->showReloadedTables();
        QTRY_COMPARE(in<QLabel>(table, "recordCount")->text(), QStringLiteral("3 of 5 hooks"));
        QCOMPARE(shownNames(table), (QStringList{"Echo Hook", "Bravo Hook", "Alpha Hook"}));
        QCOMPARE(in<QLineEdit>(table, "filterLine")->text(), QStringLiteral("weight<1"));
    }

    // Hidden columns, their order, the sort and the size come back in the next run; fsinfo.ini keeps every line.
    void remembersColumnsBetweenRuns() {
        ProgramFixture fixture;
        writeHooks(fixture);
        fixture.installGame();
        const QString settings = QDir(fixture.programDir()).filePath(QStringLiteral("fsinfo.ini"));
        QByteArray settingsBefore;
        int weight = 0;
        {
            auto window = fixture.createMainWindow();
            {
                QFile file(settings);
                QVERIFY(file.open(QIODevice::ReadOnly));
                settingsBefore = file.readAll();
            }
            window->recordTables()->open(Category::Hooks);
            RecordTableWindow* table = window->recordTables()->window();
            QVERIFY(QTest::qWaitForWindowExposed(table));
            weight = columnCaptioned(table, QStringLiteral("Weight in grams"));
            QHeaderView* header = table->view()->horizontalHeader();
            header->hideSection(columnCaptioned(table, QStringLiteral("Type")));
            header->moveSection(header->visualIndex(weight), 0);
            table->sortBy(weight, Qt::DescendingOrder);
            table->resize(700, 400);
            table->close();
        }
        auto window = fixture.createMainWindow();
        window->recordTables()->open(Category::Hooks);
        RecordTableWindow* table = window->recordTables()->window();
        QVERIFY(QTest::qWaitForWindowExposed(table));
        QHeaderView* header = table->view()->horizontalHeader();
        QVERIFY(header->isSectionHidden(columnCaptioned(table, QStringLiteral("Type"))));
        QCOMPARE(header->logicalIndex(0), weight);
        QCOMPARE(header->sortIndicatorSection(), weight);
        QTRY_COMPARE(shownNames(table), (QStringList{"Delta Hook", "Charlie Hook", "Alpha Hook", "Bravo Hook"}));
        QCOMPARE(table->size(), QSize(700, 400));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), settingsBefore);
        QVERIFY(QFile::exists(RecordTableWindow::settingsFileFor(window->IniFileName)));
    }
};

QTEST_MAIN(TestTableWindow)
#include "tst_tablewindow.moc"
