/*
 * Drives the list widgets with real and synthetic input and checks which selection events they
 * raise, in what order, and what they paint. Most cases build a shown list through ListUnderTest,
 * act on it with mouse, keys, wheel or code, and compare the recorded events with the expected
 * ones. TBrenkStringGrid1 stands for a list that selects whole rows and TStringGrid for one that
 * selects single cells, and several cases show where the two differ. The painting cases compare
 * images pixel by pixel, against hand-drawn rows, Qt's own scroll bar or a fresh drawing of the
 * list.
 */
#include "app/core/AppError.h"
#include "ui/BrenkStringGrid1.h"
#include "ui/ListScrollBar.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <tuple>

namespace {

// One raised selection event. The defaulted comparison lets a test compare a whole vector of
// events at once, so a missing, extra or misplaced event fails it.
struct SelectEvent {
    int column;
    int row;
    int selectedDuring; // the list's selected row while the event runs
    bool operator==(const SelectEvent&) const = default;
};

// A shown list of `rows` named records that records its selection events.
template <typename Grid> struct ListUnderTest {
    // The default name width of 200 equals the list's width, so column 0 fills the view and
    // columns 1 to 38 lie outside it. The height of 252 holds 13 whole rows of 19 pixels (247), on
    // which the page key cases rely.
    explicit ListUnderTest(int rows, int nameWidth = 200) {
        grid.setGeometry(0, 0, 200, 252);
        grid.setColCount(39);
        grid.setColWidth0(nameWidth);
        grid.setRowCount(rows);
        for (int row = 0; row < rows; ++row) {
            grid.cells().setCell(0, row, "record " + std::to_string(row));
        }
        grid.tableChanged();
        // Reading the grid's row inside the handler shows whether the event comes before the move:
        // the recorded value is then still the old row. The handler captures this, so the object
        // must stay where it was built.
        grid.OnSelectCell = [this](QObject* sender, int column, int row, bool& canSelect) {
            QCOMPARE(sender, &grid);
            QVERIFY(canSelect);
            events.push_back({column, row, grid.row()});
        };
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
    }

    // Names the records as given, in place of "record 0", "record 1", ...
    void name(const QStringList& names) {
        for (int row = 0; row < names.size(); ++row) {
            grid.cells().setCell(0, row, names[row].toStdString());
        }
    }

    // Rows are 19 pixels apart, so row 2 covers y 38 to 56 and its centre is at 2 * 19 + 9 = 47.
    // The row counts from the top of the view, not from the first record, once the list has
    // scrolled.
    QPoint rowCentre(int visibleRow) const { return {40, visibleRow * 19 + 9}; }
    void press(int visibleRow) { QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, rowCentre(visibleRow)); }
    void release(int visibleRow) { QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, rowCentre(visibleRow)); }
    // A notch is 120 eighths of a degree, or 15 degrees. A negative count turns the wheel towards
    // the user, which moves the selection down.
    void wheel(int notches) { turnWheel(grid.viewport(), rowCentre(0), notches * 120); }
    // A turn of `angle` eighths of a degree over `target`, as a wheel or touchpad sends it.
    void turnWheel(QWidget* target, QPoint at, int angle) {
        QWheelEvent event(at, target->mapToGlobal(QPointF(at)), {}, QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &event);
    }

    Grid grid;
    std::vector<SelectEvent> events;
};

// Types `text` into `target` a key at a time, as a keyboard of any language does.
void type(QWidget* target, const QString& text) {
    // The key code says nothing about the letter, so the list has to go by the event's text. No
    // time passes between the letters apart from their handling, so they count as typed in quick
    // succession.
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

} // namespace

class TestCategoryList : public QObject {
    Q_OBJECT

private slots:
    // Each row shows its name as its text drawn over the row's colour, the selected row's and the others', also
    // under a highlight that lets the list's colour show through it.
    void rowsShowTheirNamesAsDrawn_data() {
        QTest::addColumn<QColor>("highlight");
        // An invalid colour means that the palette is left as it is.
        QTest::newRow("opaque highlight") << QColor();
        QTest::newRow("translucent highlight") << QColor(40, 90, 200, 120);
    }

    void rowsShowTheirNamesAsDrawn() {
        QFETCH(QColor, highlight);
        // Three rows are enough to have an unselected one on either side of the selected one. The
        // name column is 120 wide, so the second name has to be cut off at the cell's edge.
        ListUnderTest<TBrenkStringGrid1> list(3, 120);
        list.name({QStringLiteral("Spinner && Co"), QStringLiteral("\u00d6lfisch \u00ff, a name longer than its row"),
                   QStringLiteral("Wobbler")});
        if (highlight.isValid()) {
            QPalette colours = list.grid.palette();
            colours.setColor(QPalette::Highlight, highlight);
            list.grid.setPalette(colours);
        }
        list.grid.setRow(1);
        // Under a window manager the window may be activated a moment later, which gives the list the focus again.
        QTRY_VERIFY((list.grid.clearFocus(), QApplication::processEvents(), !list.grid.hasFocus()));
        const QImage shown = list.grid.viewport()->grab().toImage();

        // Starting from a copy leaves everything outside the three name cells equal by
        // construction. The comparison therefore judges just those cells, each 120 by 18 pixels,
        // and not the pixel line that separates the rows.
        QImage expected = shown.copy();
        QPainter painter(&expected);
        painter.setFont(list.grid.viewport()->font());
        const QPalette& colours = list.grid.palette();
        for (int row = 0; row < 3; ++row) {
            const QRect cell(0, row * 19, 120, 18);
            const bool selected = row == 1;
            // Without the clip the long name would run on past its cell in the expected image.
            painter.setClipRect(cell);
            // The base colour goes down first even in the selected row, because a highlight with
            // alpha 120 mixes with what lies beneath it.
            painter.fillRect(cell, colours.color(QPalette::Active, QPalette::Base));
            if (selected) {
                painter.fillRect(cell, colours.color(QPalette::Active, QPalette::Highlight));
            }
            painter.setPen(colours.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
            // No mnemonic flag is given, so both ampersands of the first name are drawn as they
            // stand.
            painter.drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             list.grid.cellText(0, row));
        }
        painter.end();
        QCOMPARE(shown, expected);
    }

    void emptyCellsReadEmpty() {
        TBrenkStringGrid1 grid;
        QCOMPARE(grid.rowCount(), 1);
        // Reading a cell that was never set gives an empty text, also at column 60 and row 5 of a
        // list with one row. A negative row count likewise leaves the list with one row.
        QVERIFY(grid.cells().cell(0, 0).empty());
        QVERIFY(grid.cells().cell(60, 5).empty());
        grid.setRowCount(-4);
        QCOMPARE(grid.rowCount(), 1);
    }

    void setRowRaisesBeforeMoving() {
        ListUnderTest<TBrenkStringGrid1> list(30);
        list.grid.setRow(1);
        list.grid.setRow(0);
        list.grid.setRow(0); // already selected: nothing
        // The third number is the row still selected during the event: 0 while row 1 is being
        // chosen, then 1 on the way back.
        QCOMPARE(list.events, (std::vector<SelectEvent>{{0, 1, 0}, {0, 0, 1}}));
        QCOMPARE(list.grid.row(), 0);
    }

    void setRowOutOfRangeFails() {
        ListUnderTest<TBrenkStringGrid1> list(3);
        // With three rows the valid ones are 0 to 2, so these are the nearest bad values on either
        // side. The error has to come before any event is raised and leave the selection alone.
        for (int bad : {-1, 3}) {
            try {
                list.grid.setRow(bad);
                QFAIL("no error");
            } catch (const AppError& error) {
                QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Grid index out of range"));
            }
        }
        QVERIFY(list.events.empty());
        QCOMPARE(list.grid.row(), 0);
    }

    void setRowScrollsIntoView() {
        // Forty rows are far more than fit in the view, so row 25 cannot be reached without
        // scrolling.
        ListUnderTest<TBrenkStringGrid1> list(40);
        list.grid.setRow(25);
        QVERIFY(list.grid.topRow() <= 25);
        QVERIFY(25 < list.grid.topRow() + list.grid.visibleRowCount());
    }

    void mousePresses() {
        ListUnderTest<TBrenkStringGrid1> list(5);
        list.press(2);
        list.release(2);
        list.press(2); // the selected row again: raised again
        list.release(2);
        // A double click: press and release, then the second press comes as a double click.
        list.press(3);
        list.release(3);
        QTest::mouseDClick(list.grid.viewport(), Qt::LeftButton, {}, list.rowCentre(3));
        // Five rows end at y 95, and this press lands at 7 * 19 + 9 = 142.
        list.press(7); // below the last row: nothing
        QCOMPARE(list.events.size(), std::size_t(3));
        QCOMPARE(list.events[0], (SelectEvent{0, 2, 0}));
        QCOMPARE(list.events[1], (SelectEvent{0, 2, 2}));
        // The double click's first press selects; its second press raises nothing.
        QCOMPARE(list.events[2], (SelectEvent{0, 3, 2}));
        QVERIFY(list.grid.hasFocus());
    }

    void dragOnWholeRowListRaisesOnEveryMove() {
        ListUnderTest<TBrenkStringGrid1> list(5);
        list.press(1);
        // The first two moves, at y 24 and 31, stay in row 1 and the third, at y 43, reaches row
        // 2. Together with the press that makes four events, since a whole-row list raises one
        // even when the row stays the same.
        QTest::mouseMove(list.grid.viewport(), {50, 19 + 5});
        QTest::mouseMove(list.grid.viewport(), {60, 19 + 12});
        QTest::mouseMove(list.grid.viewport(), {60, 2 * 19 + 5});
        QCOMPARE(list.events.size(), std::size_t(4));
        QCOMPARE(list.events[1].row, 1);
        QCOMPARE(list.events[2].row, 1);
        QCOMPARE(list.events[3].row, 2);
    }

    void dragOnCellListRaisesOnNewCellOnly() {
        ListUnderTest<TStringGrid> list(5);
        list.press(1);
        QTest::mouseMove(list.grid.viewport(), {50, 19 + 5});
        QTest::mouseMove(list.grid.viewport(), {60, 19 + 12});
        QTest::mouseMove(list.grid.viewport(), {60, 2 * 19 + 5});
        // The same moves as in the whole-row case give just two events here: the press, and the
        // move into row 2. The moves from x 50 to 60 stay within column 0.
        QCOMPARE(list.events.size(), std::size_t(2));
        QCOMPARE(list.events[1].row, 2);
    }

    void wholeRowKeys_data() {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expectedRow"); // -1: nothing raised
        QTest::newRow("down") << 3 << int(Qt::Key_Down) << 0 << 4;
        QTest::newRow("rightIsDown") << 3 << int(Qt::Key_Right) << 0 << 4;
        QTest::newRow("up") << 3 << int(Qt::Key_Up) << 0 << 2;
        QTest::newRow("leftIsUp") << 3 << int(Qt::Key_Left) << 0 << 2;
        QTest::newRow("upAtFirstRow") << 0 << int(Qt::Key_Up) << 0 << -1;
        QTest::newRow("downAtLastRow") << 29 << int(Qt::Key_Down) << 0 << -1;
        QTest::newRow("home") << 10 << int(Qt::Key_Home) << 0 << 0;
        QTest::newRow("end") << 10 << int(Qt::Key_End) << 0 << 29;
        QTest::newRow("ctrlEnd") << 10 << int(Qt::Key_End) << int(Qt::ControlModifier) << 29;
        // A page is the 13 rows that fit in the view, so row 0 leads to row 13. From row 25 the
        // same step would lead to 38 and stops at the last row, 29.
        QTest::newRow("pageDown") << 0 << int(Qt::Key_PageDown) << 0 << 13;
        QTest::newRow("pageDownNearEnd") << 25 << int(Qt::Key_PageDown) << 0 << 29;
        QTest::newRow("pageUpAtTop") << 0 << int(Qt::Key_PageUp) << 0 << -1;
    }
    void wholeRowKeys() {
        QFETCH(int, startRow);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, expectedRow);
        ListUnderTest<TBrenkStringGrid1> list(30);
        if (startRow != 0) {
            list.grid.setRow(startRow);
        }
        // Choosing the start row has raised an event of its own, which must not count as the
        // key's.
        list.events.clear();
        QTest::keyClick(&list.grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (expectedRow < 0) {
            QVERIFY(list.events.empty());
        } else {
            // The column is 0 for every key, Left and Right included, because a whole-row list has
            // no current column to move.
            QCOMPARE(list.events, (std::vector<SelectEvent>{{0, expectedRow, startRow}}));
        }
    }

    void cellListKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expectedColumn"); // -1: nothing raised
        QTest::addColumn<int>("expectedRow");
        // Column 1 lies outside the view, yet the current cell moves there and the event reports
        // it.
        QTest::newRow("rightMovesIntoHiddenColumn") << int(Qt::Key_Right) << 0 << 1 << 0;
        QTest::newRow("leftAtFirstColumn") << int(Qt::Key_Left) << 0 << -1 << 0;
        // End stays in the row and goes to the last of the 39 columns; with Ctrl it goes to the
        // last row as well.
        QTest::newRow("endToLastColumn") << int(Qt::Key_End) << 0 << 38 << 0;
        QTest::newRow("ctrlEndLastCell") << int(Qt::Key_End) << int(Qt::ControlModifier) << 38 << 4;
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << 0 << 1;
    }
    void cellListKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, expectedColumn);
        QFETCH(int, expectedRow);
        ListUnderTest<TStringGrid> list(5);
        QTest::keyClick(&list.grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (expectedColumn < 0) {
            QVERIFY(list.events.empty());
        } else {
            QCOMPARE(list.events, (std::vector<SelectEvent>{{expectedColumn, expectedRow, 0}}));
        }
    }

    void oneRowList() {
        ListUnderTest<TStringGrid> list(1);
        QTest::keyClick(&list.grid, Qt::Key_Down);
        QTest::keyClick(&list.grid, Qt::Key_PageDown);
        // The wheel does nothing on a list without the focus, so the focus is set to make sure
        // that the single row is what keeps it quiet.
        list.grid.setFocus();
        list.wheel(-1);
        QVERIFY(list.events.empty());
        QTest::keyClick(&list.grid, Qt::Key_Right); // sideways still raises, with row 0
        QCOMPARE(list.events, (std::vector<SelectEvent>{{1, 0, 0}}));
    }

    void wheelMovesSelectionWhenFocused() {
        ListUnderTest<TBrenkStringGrid1> list(5);
        list.grid.clearFocus();
        list.wheel(-1); // no focus: nothing
        QVERIFY(list.events.empty());
        list.grid.setFocus();
        list.wheel(-1);
        list.wheel(1);
        list.wheel(1); // past the first row: nothing
        // Two events for three notches with the focus: down to row 1 and back to row 0. The last
        // notch has nowhere to go.
        QCOMPARE(list.events, (std::vector<SelectEvent>{{0, 1, 0}, {0, 0, 1}}));
    }

    // Half and quarter notches add up to whole ones; a turn back starts afresh.
    void fineWheelStepsAddUp_data() {
        QTest::addColumn<QList<int>>("angles");
        QTest::addColumn<QList<int>>("selectedRows");
        QTest::newRow("two half notches down") << QList<int>{-60, -60} << QList<int>{1};
        QTest::newRow("four quarter notches down") << QList<int>{-30, -30, -30, -30} << QList<int>{1};
        // The first turn makes one step and leaves 60 over, which the second completes to 120.
        QTest::newRow("one and a half notches, then a half") << QList<int>{-180, -60} << QList<int>{1, 2};
        QTest::newRow("half down, half up") << QList<int>{-60, 60} << QList<int>{};
        // Were the first -60 kept, the sums would be 60 and then -60, and nothing would move.
        // Starting afresh, the notch up is whole but finds no row above row 0, and the notch down
        // selects row 1.
        QTest::newRow("half down, then a whole notch up") << QList<int>{-60, 120, -120} << QList<int>{1};
    }
    void fineWheelStepsAddUp() {
        QFETCH(QList<int>, angles);
        QFETCH(QList<int>, selectedRows);
        ListUnderTest<TBrenkStringGrid1> list(5);
        list.grid.setRow(0);
        list.events.clear();
        list.grid.setFocus();
        for (int angle : angles) {
            list.turnWheel(list.grid.viewport(), list.rowCentre(0), angle);
        }
        QList<int> selected;
        for (const SelectEvent& event : list.events) {
            selected << event.row;
        }
        QCOMPARE(selected, selectedRows);
    }

    // Over the scroll bar a notch moves the selection as over the rows; the view does not scroll by itself.
    void wheelOverScrollBarMovesSelection() {
        // The scroll bar has to be visible for this case, hence more rows than the view holds.
        ListUnderTest<TBrenkStringGrid1> list(40);
        QScrollBar* scrollBar = list.grid.verticalScrollBar();
        QVERIFY(scrollBar->isVisible());
        const QPoint middle = scrollBar->rect().center();
        list.grid.clearFocus();
        list.turnWheel(scrollBar, middle, -120);
        QVERIFY(list.events.empty());
        // Without the focus the turn is dropped altogether: it neither selects nor scrolls, as it
        // would on a plain Qt scroll bar.
        QCOMPARE(list.grid.topRow(), 0);
        list.grid.setFocus();
        list.turnWheel(scrollBar, middle, -120);
        list.turnWheel(scrollBar, middle, -120);
        QCOMPARE(list.events, (std::vector<SelectEvent>{{0, 1, 0}, {0, 2, 1}}));
        QCOMPARE(list.grid.topRow(), 0);
    }

    void screenReaderReadsAndSelectsRows() {
        ListUnderTest<TBrenkStringGrid1> list(4);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list.grid);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::List);
        // The children are the rows, counted from 0 without a header, so child 2 is "record 2".
        QCOMPARE(accessible->childCount(), 4);
        QAccessibleInterface* third = accessible->child(2);
        QVERIFY(third);
        QCOMPARE(third->text(QAccessible::Name), QStringLiteral("record 2"));
        QCOMPARE(accessible->indexOfChild(third), 2);
        QVERIFY(accessible->child(0)->state().selected);
        QVERIFY(!third->state().selected);

        // Selecting through the row's action goes the way of a mouse press.
        auto* action = third->actionInterface();
        QVERIFY(action);
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(list.events, (std::vector<SelectEvent>{{0, 2, 0}}));
        QVERIFY(third->state().selected);
        // This compares pointers, so the list has to hand out the same interface object for a row
        // each time it is asked.
        QCOMPARE(accessible->focusChild(), third);
    }

    // Letters typed in quick succession choose the next record whose name starts with them, letter
    // case aside, raising the selection event as a key move does. Groups of letters are typed with a
    // pause between them.
    void typeAhead_data() {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<int>>("rowsChosen");
        QTest::newRow("firstLetterOtherCase") << 0 << QStringList{"g"} << QList<int>{3};
        // No name starts with "gg", so a repeated letter means the next name with that letter:
        // gold blade, Glide Jerk, Ghost Shad.
        QTest::newRow("sameLetterStepsOn") << 0 << QStringList{"ggg"} << QList<int>{3, 4, 5};
        QTest::newRow("letterGoesRoundFromTheEnd") << 5 << QStringList{"g"} << QList<int>{3};
        // "g" chooses gold blade in row 3, and "gh" then moves on to Ghost Shad in row 5.
        QTest::newRow("moreLettersNarrowFromTheChosen") << 0 << QStringList{"gh"} << QList<int>{3, 5};
        QTest::newRow("upperCaseTyped") << 0 << QStringList{"SU"} << QList<int>{2, 6};
        // After "gh" each further letter, the blank included, still fits Ghost Shad, so the
        // selection stays and no more events come.
        QTest::newRow("blankInTheName") << 0 << QStringList{"ghost s"} << QList<int>{3, 5};
        // "g" looks beyond the current row 3 and finds Glide Jerk in row 4. That does not fit
        // "go", so the search goes round the end and back to row 3.
        QTest::newRow("chosenStillMatches") << 3 << QStringList{"go"} << QList<int>{4, 3};
        QTest::newRow("onlyMatchIsTheChosen") << 1 << QStringList{"k"} << QList<int>{};
        QTest::newRow("noMatch") << 0 << QStringList{"x"} << QList<int>{};
        QTest::newRow("noMatchAfterAMatch") << 0 << QStringList{"gx"} << QList<int>{3};
        // After the pause "s" is a new search from row 3, so it finds Surface Popper in row 6 and
        // not Silver Blade in row 2.
        QTest::newRow("pauseStartsAfresh") << 0 << QStringList{"g", "s"} << QList<int>{3, 6};
        QTest::newRow("pauseAfterNoMatch") << 0 << QStringList{"x", "s"} << QList<int>{2};
        QTest::newRow("pauseThenSameLetter") << 0 << QStringList{"g", "g"} << QList<int>{3, 4};
        QTest::newRow("otherAlphabetOtherCase") << 0 << QStringList{"жер"} << QList<int>{7};
        // The first letter chooses row 7; the second fits no name and leaves the selection there.
        QTest::newRow("otherAlphabetNoMatch") << 0 << QStringList{"жук"} << QList<int>{7};
    }
    void typeAhead() {
        QFETCH(int, startRow);
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, rowsChosen);
        ListUnderTest<TBrenkStringGrid1> list(8);
        list.name({"Rusty Tin Minnow", "Kestrel Shallow Plug", "Silver Blade", "gold blade", "Glide Jerk", "Ghost Shad",
                   "Surface Popper", "Жерлица"});
        if (startRow != 0) {
            list.grid.setRow(startRow);
        }
        list.events.clear();
        for (int group = 0; group < typed.size(); ++group) {
            if (group > 0) {
                // The wait is longer than the interval within which Qt counts key presses as
                // belonging together, with 300 ms to spare.
                QTest::qWait(QApplication::keyboardInputInterval() + 300);
            }
            type(&list.grid, typed[group]);
        }
        std::vector<SelectEvent> expected;
        int selected = startRow;
        for (int row : rowsChosen) {
            // Each event is expected to see the row chosen just before it, beginning with the
            // start row, so the rows alone are enough to build the whole list.
            expected.push_back({0, row, selected});
            selected = row;
        }
        QCOMPARE(list.events, expected);
        QCOMPARE(list.grid.row(), selected);
    }

    // On a list of single cells the typed letters keep the current column, as the Up and Down keys do;
    // with Ctrl or Alt a letter is no search.
    void typeAheadOnCellListAndWithModifiers() {
        ListUnderTest<TStringGrid> list(4);
        list.name({"Maggots", "Bread", "Worms", "Boilies"});
        QTest::keyClick(&list.grid, Qt::Key_Right);
        QTest::keyClick(&list.grid, Qt::Key_W, Qt::ControlModifier);
        QTest::keyClick(&list.grid, Qt::Key_W, Qt::AltModifier);
        type(&list.grid, QStringLiteral("w"));
        // Right moves to column 1 in row 0, the two shortcuts raise nothing, and the plain letter
        // finds Worms in row 2 with the column still 1.
        QCOMPARE(list.events, (std::vector<SelectEvent>{{1, 0, 0}, {1, 2, 0}}));
    }

    // The list's scroll bar paints what Qt's own paints, at any height and place, in either style the
    // program offers: in strips in the Fusion style, whole in the Windows style, whose line ends move
    // where a strip cuts them.
    void scrollBarLooksAsQtDrawsIt_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("maximum");
        for (const char* style : {"Fusion", "Windows"}) {
            for (const auto& [height, maximum] : {std::pair{60, 40}, {250, 40}, {250, 5}, {700, 40}, {700, 4000}}) {
                QTest::addRow("%s, %d pixels, %d places", style, height, maximum + 1)
                    << QString::fromLatin1(style) << height << maximum;
            }
        }
    }

    void scrollBarLooksAsQtDrawsIt() {
        QFETCH(QString, style);
        QFETCH(int, height);
        QFETCH(int, maximum);
        // A widget does not take ownership of the style it is given. Declared before the window,
        // the style is destroyed after it and so outlives both bars.
        const std::unique_ptr<QStyle> drawnIn(QStyleFactory::create(style));
        QVERIFY(drawnIn);
        // Side by side in an active window, as in a list, away from the pointer.
        QWidget window;
        window.setGeometry(300, 100, 40, height);
        // The window starts at 300, 100, so the pointer cannot rest on either bar and make it look
        // hovered.
        QCursor::setPos(0, 0);
        auto* bar = new ListScrollBar(Qt::Vertical, &window);
        auto* qtBar = new QScrollBar(Qt::Vertical, &window);
        for (QScrollBar* each : {static_cast<QScrollBar*>(bar), qtBar}) {
            each->setStyle(drawnIn.get());
            each->setRange(0, maximum);
            each->setPageStep(13);
            each->setGeometry(each == bar ? 0 : 20, 0, 14, height);
        }
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(bar->paintsAllOfItself());
        // Makes sure that the Fusion rows really test painting in strips, and the Windows rows
        // painting in one piece.
        QCOMPARE(bar->paintsInStrips(), style == u"Fusion");
        // Every place of the slider, or some hundred spread over them.
        for (int value = 0; value <= maximum; value += std::max(1, maximum / 97)) {
            bar->setValue(value);
            qtBar->setValue(value);
            const QImage drawnByQt = qtBar->grab().toImage();
            // Images of different formats never compare equal, so one is converted to the other's
            // format first.
            QVERIFY2(bar->grab().toImage().convertToFormat(drawnByQt.format()) == drawnByQt,
                     qPrintable(QStringLiteral("at %1").arg(value)));
        }
    }

    // Where the scroll bar lets what lies beneath it show through (as a style sheet given on the command line
    // may), it is painted over that, and the list looks on the screen as drawn whole while it scrolls; also
    // where that changed while the list was hidden, as the lists of the pages not shown are.
    void scrollingShowsTheListAsDrawn_data() {
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<bool>("whileHidden");
        const QString translucent =
            QStringLiteral("QScrollBar:vertical { background: rgba(200, 40, 40, 90); width: 14px; }"
                           "QScrollBar::handle:vertical { background: rgba(0, 0, 200, 120); min-height: 20px; }");
        QTest::newRow("opaque scroll bar") << QString() << false;
        QTest::newRow("translucent scroll bar") << translucent << false;
        QTest::newRow("translucent scroll bar, set while hidden") << translucent << true;
    }

    void scrollingShowsTheListAsDrawn() {
        QFETCH(QString, styleSheet);
        QFETCH(bool, whileHidden);
        ListUnderTest<TBrenkStringGrid1> list(40);
        auto* bar = qobject_cast<ListScrollBar*>(list.grid.verticalScrollBar());
        QVERIFY(bar);
        // The unstyled bar covers its whole area; the later check shows that the style sheet has
        // really changed that, also when it was set on a hidden list.
        QVERIFY(bar->paintsAllOfItself());
        if (!styleSheet.isEmpty()) {
            if (whileHidden) {
                list.grid.hide();
            }
            list.grid.setStyleSheet(styleSheet);
            QApplication::processEvents();
            if (whileHidden) {
                list.grid.show();
                QVERIFY(QTest::qWaitForWindowExposed(&list.grid));
            }
            QVERIFY(!bar->paintsAllOfItself());
        }
        list.grid.setFocus();
        const auto looksAsDrawn = [&list] {
            // The screen holds what the updates made while scrolling have left there, whereas
            // grab() draws the whole list anew. A stale or shifted piece therefore shows as a
            // difference.
            const QImage onScreen = list.grid.screen()->grabWindow(list.grid.winId()).toImage();
            return onScreen == list.grid.grab().toImage().convertToFormat(onScreen.format());
        };
        // Tried repeatedly, since the window may need a moment to settle on the screen after being
        // shown or restyled.
        QTRY_VERIFY(looksAsDrawn());
        // The keys take the selection both ways, by pages, by single rows and from one end to the
        // other, so the view scrolls by large and small amounts.
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Up, Qt::Key_End,
                                  Qt::Key_Up, Qt::Key_Home}) {
            QTest::keyClick(&list.grid, key);
            // Lets the repaint reach the screen before the two images are compared.
            QApplication::processEvents();
            QVERIFY2(looksAsDrawn(), qPrintable(QKeySequence(key).toString()));
        }
    }

    void tabMovesFocusNotSelection() {
        QWidget window;
        auto* first = new TBrenkStringGrid1(&window);
        auto* second = new TBrenkStringGrid1(&window);
        // Moves the second list clear of the first. Qt's tab order follows the order of creation,
        // so Tab leads from the first to the second.
        second->move(0, 300);
        first->setRowCount(3);
        int raised = 0;
        first->OnSelectCell = [&raised](QObject*, int, int, bool&) { ++raised; };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(raised, 0);
        QVERIFY(second->hasFocus());
    }
};

// Provides the QApplication that the widgets need, which the list tests could not run without.
QTEST_MAIN(TestCategoryList)
#include "tst_categorylist.moc"
