/*
 * Drives the whole main window on small hand-written tables and checks what its Lures, Flies and
 * Hooks pages then show. Each test builds its own ProgramFixture, writes empty tables, writes
 * records over the ones it needs, and only then creates the window, so nothing carries over from
 * one case to the next. From there it selects rows in a list or clicks a button, and reads labels,
 * shapes and pictures back by their widget names. Start-up fills row 1 before row 0, so a field
 * that ignores an unlisted code shows what the second record left behind, and several cases depend
 * on that.
 */
#include "TestData.h"
#include "TestSupport.h"
#include "pages/TImage.h"
#include "pages/TLabel.h"
#include "pages/TShape.h"

#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// What the shared test bodies need to know about a page, so that one body can serve several
// categories. The names are those of the widgets in the window.
struct PageFacts {
    PageTable table;
    // Index of the cell that holds the type code, or -1 for Hooks, whose coded columns are named
    // by the rows of hookCodes_data instead.
    int typeColumn;
    const char* title;
    // Null for Hooks, so only tests limited to Lures and Flies may read it.
    const char* typeField;
};

// Any category other than Lures and Flies falls through to the Hooks facts, so a new category
// needs its own case here before a test may use it.
PageFacts facts(Category category) {
    switch (category) {
    case Category::Lures:
        return {pageTable(category), 1, "Label177", "Label227"};
    case Category::Flies:
        return {pageTable(category), 1, "Label533", "Label372"};
    default:
        return {pageTable(Category::Hooks), -1, "Label119", nullptr};
    }
}

TLabel* label(QWidget* window, const QString& name) {
    return control<TLabel>(window, name);
}

// findChild returns null when no QTabWidget has this name. The tests set its current index with
// int(category), so the values of Category have to follow the order of the tabs.
QTabWidget* pageControl(QWidget* window) {
    return window->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
}

// Counts the fills of a list while keeping its page's own handler.
struct FillCounter {
    // Copies the current handler, then puts a wrapper in its place that notes the row and passes
    // the call on. Create it after the window, so that the start-up fills are not counted and the
    // page's handler is there to be copied. The lambda keeps `this`, so the counter must not be
    // copied or moved, and must be alive whenever the grid calls the handler.
    explicit FillCounter(TStringGrid* grid)
        : original(grid->OnSelectCell) {
        grid->OnSelectCell = [this](QObject* sender, int column, int row, bool& canSelect) {
            rows << row;
            // canSelect is passed on by reference, so the page's own answer still reaches the
            // grid.
            original(sender, column, row, canSelect);
        };
    }
    // The page's handler as it was before the wrapper; without this call the page would no longer
    // fill and the tests would see stale labels.
    TStringGrid::SelectCellHandler original;
    // Rows in the order they were selected; a repeated selection is listed again.
    QList<int> rows;
};

} // namespace

// Lets Category travel through QVariant-like storage, which addColumn and QFETCH use to hand
// values from a `_data` slot to its test.
Q_DECLARE_METATYPE(Category)

class TestLuresFliesHooks : public QObject {
    Q_OBJECT

private slots:
    // The type cells are given row by row; start-up fills row 1, then row 0,
    // and the test then picks `picks` in order. `shown` holds "word/colour" at
    // start and after each pick.
    void typeWordAndTitleColour_data() {
        // Qt Test runs a `_data` slot first and then the slot of the same name once for each row.
        // QFETCH finds columns by name and type, so both must agree with the addColumn calls here.
        QTest::addColumn<Category>("category");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QStringList>("shown");
        const QString black = QStringLiteral("#000000");
        // Start-up fills row 1 (code 3) and then row 0 (code 2), so the first state is Plug in
        // blue. Picking row 1 gives Jerkbait in green, and picking row 2 (code 1) gives Spinner in
        // red.
        QTest::newRow("luresListedCodes") << Category::Lures << QStringList{"2", "3", "1"} << QList<int>{1, 2}
                                          << QStringList{"Plug/#0000ff", "Jerkbait/#008000", "Spinner/#ff0000"};
        // Codes are compared as text: "01" and "1 " are not taken for "1". The Lures page leaves
        // both word and colour alone for them, so all five states stay as row 0 set them.
        QTest::newRow("luresUnlistedAfterListedKeepsWordAndColour")
            << Category::Lures << QStringList{"1", "4", "01", "1 ", ""} << QList<int>{1, 2, 3, 4}
            << QStringList(5, QStringLiteral("Spinner/#ff0000"));
        // Row 1 (code 2) is filled first and sets Plug in blue; row 0 (code 0) is unlisted and
        // changes nothing. Picking row 0 again still shows the other record's type.
        QTest::newRow("luresFirstRecordUnlistedShowsSecondRecordsType")
            << Category::Lures << QStringList{"0", "2"} << QList<int>{0} << QStringList(2, "Plug/#0000ff");
        // The placeholder word is the same as the word for code 3, so the colour is what tells
        // them apart: black here, #008000 after a real match.
        QTest::newRow("luresNothingListedKeepsPlaceholder")
            << Category::Lures << QStringList{"0", "x"} << QList<int>{1} << QStringList(2, "Jerkbait/" + black);
        QTest::newRow("fliesListedCodes") << Category::Flies << QStringList{"1", "3", "2"} << QList<int>{1, 2}
                                          << QStringList{"Dry/#ff0000", "Nymph/#008000", "Wet/#0000ff"};
        // Unlike Lures, the Flies page clears the word for an unlisted code but leaves the title
        // colour. After code 2 the state is "Wet/#0000ff", and each later pick gives "/#0000ff".
        QTest::newRow("fliesUnlistedEmptiesTypeKeepsColour")
            << Category::Flies << QStringList{"2", "4", "01", ""} << QList<int>{1, 2, 3}
            << QStringList{"Wet/#0000ff", "/#0000ff", "/#0000ff", "/#0000ff"};
        // Row 1 (code 3) first sets Nymph in green; row 0 (code 0) then clears the word and keeps
        // the green, which gives "/#008000" with no pick at all.
        QTest::newRow("fliesFirstRecordUnlistedInSecondRecordsColour")
            << Category::Flies << QStringList{"0", "3"} << QList<int>{} << QStringList{"/#008000"};
        QTest::newRow("fliesNothingListedWindowText")
            << Category::Flies << QStringList{"0", "x"} << QList<int>{} << QStringList{"/" + black};
    }
    void typeWordAndTitleColour() {
        QFETCH(Category, category);
        QFETCH(QStringList, types);
        QFETCH(QList<int>, picks);
        QFETCH(QStringList, shown);
        const PageFacts page = facts(category);
        ProgramFixture fixture;
        // Gives the pages not under test a table to load. It has to come before writeRecords, or
        // the empty tables would replace the records.
        fixture.writeEmptyTables();
        QList<QStringList> records;
        for (const QString& type : types) {
            // Only the type cell differs between the records; the other cells keep their numbered
            // texts.
            records << withCells(numberedRecord(page.table.columns), {{page.typeColumn, type}});
        }
        fixture.writeRecords(QString::fromLatin1(page.table.file), page.table.columns, records);
        auto window = fixture.createMainWindow();
        // Joins the word and the colour so that one comparison covers both. QColor::name() gives
        // lower-case "#rrggbb", the form used in `shown`.
        auto state = [&] {
            return shownText(window.get(), page.typeField) + u'/' +
                   label(window.get(), QString::fromLatin1(page.title))->fontColour().name();
        };
        // The start-up state is taken before any pick, so `seen` ends up one entry longer than
        // `picks`, and `shown` must have that length too.
        QStringList seen{state()};
        for (int row : picks) {
            window->list(category)->selectFromUser(row);
            seen << state();
        }
        QCOMPARE(seen, shown);
    }

    // Each field shows its own column: the labels `first` to `first + count - 1`
    // show the columns from `column` on.
    void fieldsShowTheirColumns_data() {
        QTest::addColumn<Category>("category");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("column");
        // The columns that these Lures rows leave out are tested elsewhere: 1 holds the type code,
        // 6 to 8 the swatch colour and 52 the picture name.
        QTest::newRow("luresTitle") << Category::Lures << 177 << 1 << 0;
        // Label222 to Label225 show columns 2 to 5. The last of them, column 5, is the hook
        // reference that hookLink follows from this page.
        QTest::newRow("luresWeightImitationHooksRef") << Category::Lures << 222 << 4 << 2;
        QTest::newRow("luresEffectiveness") << Category::Lures << 98 << 9 << 9;
        QTest::newRow("luresMonth") << Category::Lures << 75 << 12 << 18;
        QTest::newRow("luresLight") << Category::Lures << 188 << 10 << 30;
        QTest::newRow("luresTemperature") << Category::Lures << 208 << 10 << 40;
        QTest::newRow("luresCreator") << Category::Lures << 354 << 1 << 50;
        QTest::newRow("luresAddon") << Category::Lures << 230 << 1 << 51;
        // Flies columns are numbered differently from Lures. The type code is again column 1, but
        // the colour sits in 4 to 6, the picture in 51 and the hook reference in 3.
        QTest::newRow("fliesTitle") << Category::Flies << 533 << 1 << 0;
        QTest::newRow("fliesWeight") << Category::Flies << 366 << 1 << 2;
        QTest::newRow("fliesRef") << Category::Flies << 370 << 1 << 3;
        QTest::newRow("fliesEffectiveness") << Category::Flies << 385 << 9 << 7;
        QTest::newRow("fliesMonth") << Category::Flies << 406 << 12 << 16;
        QTest::newRow("fliesLight") << Category::Flies << 428 << 10 << 28;
        QTest::newRow("fliesTemperature") << Category::Flies << 448 << 10 << 38;
        QTest::newRow("fliesCreator") << Category::Flies << 362 << 1 << 48;
        QTest::newRow("fliesAddon") << Category::Flies << 364 << 1 << 49;
        QTest::newRow("fliesSize") << Category::Flies << 367 << 1 << 50;
        // Columns 3, 4 and 6 are missing from the Hooks rows because they hold codes that are
        // shown as words; hookCodes tests them.
        QTest::newRow("hooksTitle") << Category::Hooks << 119 << 1 << 0;
        QTest::newRow("hooksRef") << Category::Hooks << 356 << 1 << 1;
        QTest::newRow("hooksSize") << Category::Hooks << 129 << 1 << 2;
        QTest::newRow("hooksWeight") << Category::Hooks << 132 << 1 << 5;
        QTest::newRow("hooksShankLength") << Category::Hooks << 134 << 1 << 7;
        QTest::newRow("hooksBendRadius") << Category::Hooks << 135 << 1 << 8;
        QTest::newRow("hooksCreator") << Category::Hooks << 358 << 1 << 12;
        QTest::newRow("hooksAddon") << Category::Hooks << 360 << 1 << 13;
        QTest::newRow("hooksNote") << Category::Hooks << 557 << 1 << 14;
    }
    void fieldsShowTheirColumns() {
        QFETCH(Category, category);
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(int, column);
        const PageFacts page = facts(category);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        // A second record with other texts proves that row 0 is the one shown.
        QStringList second = numberedRecord(page.table.columns);
        // Turns "c7" into "second 7", so each cell of the second record differs from the same cell
        // of the first.
        second.replaceInStrings(QStringLiteral("c"), QStringLiteral("second "));
        fixture.writeRecords(QString::fromLatin1(page.table.file), page.table.columns,
                             {numberedRecord(page.table.columns), second});
        auto window = fixture.createMainWindow();
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("Label%1").arg(first + i);
            // Compares the bytes the label was given rather than its display text. For
            // luresWeightImitationHooksRef and i = 3, Label225 must hold "c5".
            QCOMPARE(label(window.get(), name)->sourceBytes(), QStringLiteral("c%1").arg(column + i).toUtf8());
        }
    }

    void hooksTitleAndNoteNeverChangeLook() {
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.writeRecords(QStringLiteral("hooks.st3"), 15, {numberedRecord(15), numberedRecord(15)});
        auto window = fixture.createMainWindow();
        // isVisible() is true only when the widget and all its parents are shown. Without the
        // shown window and the right tab, the check that Label557 is hidden would pass for any
        // label.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        pageControl(window.get())->setCurrentIndex(int(Category::Hooks));
        // The Hooks title has a fixed colour and takes none from the record, whereas the other two
        // pages colour their titles by type code.
        QCOMPARE(label(window.get(), "Label119")->fontColour(), QColor(255, 0, 255));
        // The note label does receive column 14, as fieldsShowTheirColumns checks, but it stays
        // hidden even when it has text.
        QVERIFY(!label(window.get(), "Label557")->isVisible());
        auto* picture = control<TImage>(window.get(), QStringLiteral("Image11"));
        QVERIFY(picture->isVisible());
        // The picture box stays visible with nothing in it; on the other two pages a missing
        // picture hides the box.
        QVERIFY(picture->picture().isNull());
    }

    // Colours from three cells; the picture from the page's own folder, the box
    // hidden when the file is missing and shown again by the next good one.
    void swatchAndPicture_data() {
        QTest::addColumn<Category>("category");
        QTest::addColumn<QList<int>>("colourColumns");
        QTest::addColumn<int>("pictureColumn");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QString>("box");
        // The three colour columns are given in the order red, green, blue.
        QTest::newRow("lures") << Category::Lures << QList<int>{6, 7, 8} << 52 << "lures"
                               << "Shape4"
                               << "Image9";
        QTest::newRow("flies") << Category::Flies << QList<int>{4, 5, 6} << 51 << "flies"
                               << "Shape6"
                               << "Image10";
    }
    void swatchAndPicture() {
        QFETCH(Category, category);
        QFETCH(QList<int>, colourColumns);
        QFETCH(int, pictureColumn);
        QFETCH(QString, folder);
        QFETCH(QString, swatch);
        QFETCH(QString, box);
        const PageFacts page = facts(category);
        ProgramFixture fixture;
        // The pictures are files of the game, so the game folder is set up before writeGameFile
        // adds to it.
        fixture.installGame();
        fixture.writeEmptyTables();
        // BMP stores pixels without loss, so the colour can later be compared exactly at pixel (0,
        // 0).
        fixture.writeGameFile(QStringLiteral("graphics/%1/own.bmp").arg(folder), pictureBytes(Qt::green, "BMP"));
        // The same name in the other folder must not be the one loaded.
        const QString other = folder == u"lures" ? QStringLiteral("flies") : QStringLiteral("lures");
        fixture.writeGameFile(QStringLiteral("graphics/%1/other.bmp").arg(other), pictureBytes(Qt::red, "BMP"));
        // Row 0 names a picture that exists in the page's own folder. Row 1 names one that exists
        // only in the other page's folder, so the box must treat it as missing.
        fixture.writeRecords(QString::fromLatin1(page.table.file), page.table.columns,
                             {withCells(numberedRecord(page.table.columns), {{colourColumns[0], "255"},
                                                                             {colourColumns[1], "0"},
                                                                             {colourColumns[2], "128"},
                                                                             {pictureColumn, "own.bmp"}}),
                              withCells(numberedRecord(page.table.columns), {{colourColumns[0], ""},
                                                                             {colourColumns[1], ""},
                                                                             {colourColumns[2], ""},
                                                                             {pictureColumn, "other.bmp"}})});
        auto window = fixture.createMainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Brings the page to the front, since widgets on a tab that is not current do not count as
        // visible.
        pageControl(window.get())->setCurrentIndex(int(category));
        auto* shape = control<TShape>(window.get(), swatch);
        auto* picture = control<TImage>(window.get(), box);
        // Cells 255, 0 and 128 become red, green and blue. Start-up has already filled row 1 with
        // its missing picture, so the box is visible here only if row 0 showed it again.
        QCOMPARE(shape->brushColour(), QColor(255, 0, 128));
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->picture().pixelColor(0, 0), QColor(Qt::green));

        window->list(category)->selectFromUser(1);
        // Colour cells without a number count as 0, so the swatch turns black and does not keep
        // the colour of row 0.
        QCOMPARE(shape->brushColour(), QColor(Qt::black));
        QVERIFY(!picture->isVisible());

        // Going back to row 0 proves that hiding the box is not permanent.
        window->list(category)->selectFromUser(0);
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->picture().pixelColor(0, 0), QColor(Qt::green));
    }

    // Each hook field compared with its code list; an unlisted code leaves the
    // field as it is. Start-up fills row 1, then row 0; the test then picks row 1.
    void hookCodes_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("cells"); // rows 0 and 1
        QTest::addColumn<QStringList>("shown"); // after start-up, after picking row 1
        // The words for matched codes are English while the placeholders in the last three rows
        // are Russian, so a field that was never set cannot be mistaken for a match.
        QTest::newRow("typeSingleDouble")
            << 3 << "Label130" << QStringList{"1", "2"} << QStringList{"single", "double"};
        QTest::newRow("typeTreble") << 3 << "Label130" << QStringList{"3", "1"} << QStringList{"treble", "single"};
        // For the barb column 0 is a listed code, while in the shank column 0 is unlisted, as
        // shankFirstUnlistedShowsSecondRecords shows.
        QTest::newRow("barbNoneMicro") << 4 << "Label131" << QStringList{"0", "3"} << QStringList{"none", "micro"};
        QTest::newRow("barbNormalSpade") << 4 << "Label131" << QStringList{"1", "2"} << QStringList{"normal", "spade"};
        QTest::newRow("shankStraightTwist")
            << 6 << "Label136" << QStringList{"1", "2"} << QStringList{"straight", "twist"};
        // Start-up ends on row 0 with code 2, spade. Code 4 in row 1 is unlisted, so picking that
        // row leaves the word standing.
        QTest::newRow("barbUnlistedKeepsSpade")
            << 4 << "Label131" << QStringList{"2", "4"} << QStringList{"spade", "spade"};
        // Row 1 (code 1) is filled first and writes straight; row 0 (code 0) leaves it there, so
        // the first record shows the second one's word.
        QTest::newRow("shankFirstUnlistedShowsSecondRecords")
            << 6 << "Label136" << QStringList{"0", "1"} << QStringList{"straight", "straight"};
        QTest::newRow("typeLeadingZeroKeepsWord")
            << 3 << "Label130" << QStringList{"2", "01"} << QStringList{"double", "double"};
        // Neither "1 " nor "x" matches a code as text, so the field is never written and the
        // placeholder survives both fills and the pick.
        QTest::newRow("typeTrailingBlankKeepsPlaceholder")
            << 3 << "Label130" << QStringList{"1 ", "x"} << QStringList(2, QStringLiteral("одинарный"));
        QTest::newRow("barbEmptyKeepsPlaceholder")
            << 4 << "Label131" << QStringList{"", ""} << QStringList(2, QStringLiteral("лопаточка"));
        QTest::newRow("shankEmptyKeepsPlaceholder")
            << 6 << "Label136" << QStringList{"", "3"} << QStringList(2, QStringLiteral("гладкое"));
    }
    void hookCodes() {
        QFETCH(int, column);
        QFETCH(QString, field);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, shown);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.writeRecords(
            QStringLiteral("hooks.st3"), 15,
            {withCells(numberedRecord(15), {{column, cells[0]}}), withCells(numberedRecord(15), {{column, cells[1]}})});
        auto window = fixture.createMainWindow();
        QStringList seen{label(window.get(), field)->displayText()};
        window->list(Category::Hooks)->selectFromUser(1);
        seen << label(window.get(), field)->displayText();
        QCOMPARE(seen, shown);
    }

    void emptyTablesKeepPlaceholders_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        // The expected texts are those the widgets have before any record is loaded; changing a
        // placeholder in the window means changing it here too.
        QTest::newRow("luresTitle") << "Label177"
                                    << "Нет данных";
        QTest::newRow("luresType") << "Label227"
                                   << "Jerkbait";
        // All three reference labels start as "fs2". hookLink relies on this: with an empty Lures
        // or Flies table, the button searches for that text.
        QTest::newRow("luresRef") << "Label225"
                                  << "fs2";
        QTest::newRow("luresImitation") << "Label223"
                                        << "красноперка";
        QTest::newRow("luresCreator") << "Label354"
                                      << "автор аддона";
        QTest::newRow("fliesType") << "Label372"
                                   << "нимфа";
        QTest::newRow("fliesRef") << "Label370"
                                  << "fs2";
        QTest::newRow("fliesSize") << "Label367"
                                   << "100";
        QTest::newRow("fliesMonth") << "Label417"
                                    << "100";
        QTest::newRow("hooksTitle") << "Label119"
                                    << "Нет данных";
        QTest::newRow("hooksRef") << "Label356"
                                  << "fs2";
        QTest::newRow("hooksSize") << "Label129"
                                   << "10/4";
        QTest::newRow("hooksBarb") << "Label131"
                                   << "лопаточка";
        QTest::newRow("hooksAddon") << "Label360"
                                    << "название аддона";
    }
    void emptyTablesKeepPlaceholders() {
        QFETCH(QString, field);
        QFETCH(QString, shown);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        auto window = fixture.createMainWindow();
        QCOMPARE(label(window.get(), field)->displayText(), shown);
        // The title colour comes only from a listed type code, so without records both titles must
        // still be black, whichever field the row checks.
        QCOMPARE(label(window.get(), "Label177")->fontColour(), QColor(Qt::black));
        QCOMPARE(label(window.get(), "Label533")->fontColour(), QColor(Qt::black));
    }

    // Titles and creator values show an ampersand as typed; every other value
    // label hides it and underlines the next character ("&&" shows one).
    void ampersands_data() {
        QTest::addColumn<Category>("category");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("mnemonic");
        QTest::newRow("luresTitleAsTyped") << Category::Lures << 0 << "Label177"
                                           << "Perch &Roach"
                                           << "Perch &Roach" << false;
        QTest::newRow("luresImitationHidden") << Category::Lures << 3 << "Label223"
                                              << "Perch &Roach"
                                              << "Perch Roach" << true;
        // A doubled ampersand shows as a single one and marks no letter, so this row stops after
        // the text check although `mnemonic` is true.
        QTest::newRow("luresBoxValueDoubled") << Category::Lures << 30 << "Label188"
                                              << "5&&5"
                                              << "5&5" << true;
        QTest::newRow("luresCreatorAsTyped") << Category::Lures << 50 << "Label354"
                                             << "Reed &Rush"
                                             << "Reed &Rush" << false;
        QTest::newRow("fliesSizeHidden") << Category::Flies << 50 << "Label367"
                                         << "12 &14"
                                         << "12 14" << true;
        QTest::newRow("fliesCreatorAsTyped") << Category::Flies << 48 << "Label362"
                                             << "Reed &Rush"
                                             << "Reed &Rush" << false;
        QTest::newRow("hooksTitleAsTyped") << Category::Hooks << 0 << "Label119"
                                           << "Bronze &Gold"
                                           << "Bronze &Gold" << false;
        QTest::newRow("hooksAddonHidden") << Category::Hooks << 13 << "Label360"
                                          << "Match &Day"
                                          << "Match Day" << true;
        QTest::newRow("hooksCreatorAsTyped") << Category::Hooks << 12 << "Label358"
                                             << "A &B"
                                             << "A &B" << false;
    }
    void ampersands() {
        QFETCH(Category, category);
        QFETCH(int, column);
        QFETCH(QString, field);
        QFETCH(QString, cell);
        QFETCH(QString, shown);
        QFETCH(bool, mnemonic);
        const PageFacts page = facts(category);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        // The second record holds the same text without ampersands. It serves as the picture
        // without an underline, so it has to read the same as the first record on screen.
        QString plain = cell;
        plain.remove(u'&');
        fixture.writeRecords(QString::fromLatin1(page.table.file), page.table.columns,
                             {withCells(numberedRecord(page.table.columns), {{column, cell}}),
                              withCells(numberedRecord(page.table.columns), {{column, plain}})});
        auto window = fixture.createMainWindow();
        TLabel* value = label(window.get(), field);
        QCOMPARE(value->displayText(), shown);
        // Goes on only for a hidden ampersand. Titles and creators have no underline to look for,
        // and a doubled ampersand leaves a visible "&" in `shown`.
        if (!mnemonic || shown.contains(u'&')) {
            return;
        }
        // The hidden ampersand leaves an underline under the next character.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        pageControl(window.get())->setCurrentIndex(int(category));
        // Taken while row 0 is shown. The later picture is of the same label with the same visible
        // text, so a difference between the two comes from the underline.
        const QImage marked = value->grab().toImage();
        window->list(category)->selectFromUser(1);
        QCOMPARE(value->displayText(), plain);
        const QImage unmarked = value->grab().toImage();
        // Equal sizes show that the hidden ampersand takes up no width; they also keep the next
        // check from passing merely because the sizes differ.
        QCOMPARE(marked.size(), unmarked.size());
        QVERIFY(marked != unmarked);
    }

    // A value longer than its placeholder grows to the left when right-aligned
    // (its right edge stays), to the right otherwise (its left edge stays).
    void boxValueAlignment_data() {
        QTest::addColumn<Category>("category");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("rightAligned");
        QTest::addColumn<int>("edge"); // in the box
        // Each field is the first or last label of its range in fieldsShowTheirColumns, and
        // `column` is the one listed for that label there.
        QTest::newRow("luresEffectivenessLeft") << Category::Lures << 9 << "Label98" << false << 157;
        QTest::newRow("luresMonthLeft") << Category::Lures << 29 << "Label86" << false << 72;
        QTest::newRow("luresLightRight") << Category::Lures << 30 << "Label188" << true << 90;
        QTest::newRow("luresTemperatureRight") << Category::Lures << 49 << "Label217" << true << 90;
        QTest::newRow("fliesEffectivenessRight") << Category::Flies << 15 << "Label393" << true << 175;
        QTest::newRow("fliesMonthRight") << Category::Flies << 16 << "Label406" << true << 90;
        QTest::newRow("fliesLightRight") << Category::Flies << 37 << "Label437" << true << 90;
        QTest::newRow("fliesTemperatureRight") << Category::Flies << 38 << "Label448" << true << 90;
    }
    void boxValueAlignment() {
        QFETCH(Category, category);
        QFETCH(int, column);
        QFETCH(QString, field);
        QFETCH(bool, rightAligned);
        QFETCH(int, edge);
        const PageFacts page = facts(category);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        // Labels take the size of their texts once polished, as Qt does before it first shows them.
        auto window = fixture.createMainWindow();
        window->ensurePolished();
        TLabel* value = label(window.get(), field);
        // Measured with empty tables, before the record is written, to have a width to compare
        // with.
        const int placeholderWidth = value->width();
        fixture.writeRecords(QString::fromLatin1(page.table.file), page.table.columns,
                             {withCells(numberedRecord(page.table.columns), {{column, "1234567"}})});
        // The tables are read when a window is created, so the new record needs a new window.
        // `value` belonged to the old one and has to be looked up again.
        window = fixture.createMainWindow();
        window->ensurePolished();
        value = label(window.get(), field);
        QCOMPARE(value->displayText(), QStringLiteral("1234567"));
        // If the text had not outgrown the placeholder, the edge check below could pass for either
        // alignment.
        QVERIFY(value->width() > placeholderWidth);
        // x() counts from the parent box. With edge 90, a right-aligned label 40 wide starts at 50
        // and one 60 wide at 30, while a left-aligned one keeps its x at any width.
        QCOMPARE(rightAligned ? value->x() + value->width() : value->x(), edge);
    }

    // A click on a "J" button looks the shown hook reference up among the REF
    // codes. `expected` is the hook row then selected, or -1 when nothing happens.
    void hookLink_data() {
        QTest::addColumn<Category>("category");
        QTest::addColumn<QStringList>("refCodes"); // none: an empty Hooks table
        QTest::addColumn<QString>("reference");    // null: an empty table on the page of the button
        QTest::addColumn<int>("expected");
        const QStringList fifth{"AA-1", "AA-2", "AA-3", "AA-4", "TR-6", "TR-7"};
        QStringList many;
        for (int i = 0; i < 40; ++i) {
            many << QStringLiteral("R-%1").arg(i);
        }
        // The reference is the fifth code, so row 4 is expected. Start-up leaves the hook list on
        // row 0, so landing there instead would show up.
        QTest::newRow("luresFifthHook") << Category::Lures << fifth << "TR-6" << 4;
        QTest::newRow("fliesFifthHook") << Category::Flies << fifth << "TR-6" << 4;
        // Forty hooks make the list long enough for the topRow() checks at the end of hookLink to
        // mean something.
        QTest::newRow("luresHookScrolledIntoView") << Category::Lures << many << "R-35" << 35;
        QTest::newRow("fliesHookScrolledIntoView") << Category::Flies << many << "R-37" << 37;
        QTest::newRow("sameRefTwicePicksFirst")
            << Category::Lures << QStringList{"X", "TR-4", "Y", "TR-4"} << "TR-4" << 1;
        // The search compares whole texts exactly: case and trailing blanks count, as this row and
        // the next two show.
        QTest::newRow("caseDiffers") << Category::Lures << QStringList{"tr-4", "X"} << "TR-4" << -1;
        QTest::newRow("refCodeTrailingBlank") << Category::Flies << QStringList{"TR-4 ", "X"} << "TR-4" << -1;
        QTest::newRow("referenceTrailingBlank") << Category::Lures << QStringList{"TR-4", "X"} << "TR-4 " << -1;
        QTest::newRow("emptyReferenceMatchesEmptyRef") << Category::Flies << QStringList{"A", "B", "", "C"} << "" << 2;
        QTest::newRow("emptyReferenceWithoutEmptyRef") << Category::Lures << QStringList{"A", "B"} << "" << -1;
        // A null reference leaves the Lures table empty, so its label still shows the placeholder
        // "fs2" and the search finds that code in row 1.
        QTest::newRow("emptyLuresTableLooksForFs2") << Category::Lures << QStringList{"A", "fs2"} << QString() << 1;
        QTest::newRow("emptyFliesTableFindsNoFs2") << Category::Flies << QStringList{"A", "FS2"} << QString() << -1;
        QTest::newRow("hookAlreadySelected") << Category::Lures << QStringList{"TR-4", "X"} << "TR-4" << 0;
        QTest::newRow("emptyHooksTableEmptyReference") << Category::Flies << QStringList{} << "" << 0;
        // References longer than a label shows are looked up whole.
        const QString longReference(5000, u'R');
        // The second of these two cases differs only in the 5001st character, so a search that
        // used a shortened text would wrongly find row 1.
        QTest::newRow("longReference") << Category::Lures << QStringList{"A", longReference} << longReference << 1;
        QTest::newRow("longReferenceDiffersPastWhatIsShown")
            << Category::Flies << QStringList{"A", longReference + u'b'} << longReference + u'a' << -1;
    }
    void hookLink() {
        QFETCH(Category, category);
        QFETCH(QStringList, refCodes);
        QFETCH(QString, reference);
        QFETCH(int, expected);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        QList<QStringList> hooks;
        for (const QString& ref : refCodes) {
            // Only columns 0 and 1 are given, the title and the REF code. The title carries the
            // row number, so the final title check tells which hook is shown.
            hooks << QStringList{QStringLiteral("Hook %1").arg(hooks.size()), ref};
        }
        if (!hooks.isEmpty()) {
            fixture.writeRecords(QStringLiteral("hooks.st3"), 15, hooks);
        }
        const PageFacts page = facts(category);
        // The same columns that fieldsShowTheirColumns lists for the reference labels, Label225
        // and Label370.
        const int refColumn = category == Category::Lures ? 5 : 3;
        // Tests for null, not for empty: an empty reference is still written as a record, while a
        // null one keeps the page's table empty.
        if (!reference.isNull()) {
            // The second record names another hook; the first, shown after start-up, is the one followed.
            fixture.writeRecords(QString::fromLatin1(page.table.file), page.table.columns,
                                 {withCells(numberedRecord(page.table.columns), {{refColumn, reference}}),
                                  withCells(numberedRecord(page.table.columns), {{refColumn, refCodes.value(0)}})});
        }
        auto window = fixture.createMainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTabWidget* pages = pageControl(window.get());
        pages->setCurrentIndex(int(category));
        TStringGrid* hookList = window->list(Category::Hooks);
        // Read before the click, because with an empty Hooks table there is no record to take the
        // expected title from.
        const QString titleBefore = shownText(window.get(), "Label119");
        // Created after start-up, so `fills` lists only the rows selected by the click.
        FillCounter fills(hookList);

        auto* button = control<QPushButton>(window.get(), category == Category::Lures ? "Button4" : "Button6");
        QCOMPARE(button->text(), QStringLiteral("J"));
        QCOMPARE(button->toolTip(), QStringLiteral("Информация о крючке"));
        QTest::mouseClick(button, Qt::LeftButton);

        // A failed search must leave the tab, the hook row and the page contents untouched.
        // Returning here also keeps -1 from being used as an index into `hooks`.
        if (expected < 0) {
            QCOMPARE(pages->currentIndex(), int(category));
            QCOMPARE(hookList->row(), 0);
            QVERIFY(fills.rows.isEmpty());
            return;
        }
        // Even when the hook was already selected and nothing is filled again, the click must
        // still switch to the Hooks page.
        QCOMPARE(pages->currentWidget(), window->page(Category::Hooks));
        QCOMPARE(hookList->row(), expected);
        // Only a move to another row fills the page.
        QCOMPARE(fills.rows, expected == 0 ? QList<int>{} : QList<int>{expected});
        QCOMPARE(shownText(window.get(), "Label119"), hooks.isEmpty() ? titleBefore : hooks[expected][0]);
        // The selected row has to be in view: from topRow() up to, but not including, topRow() +
        // visibleRowCount().
        QVERIFY(hookList->topRow() <= expected);
        QVERIFY(expected < hookList->topRow() + hookList->visibleRowCount());
    }

    void hookLinkOverHugeDeclaredCount() {
        // Two billion declared hooks over a few lines: the search stops where the lines end.
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        // Writes the count and the lines separately, so the two can disagree; 2147483647 is the
        // largest value a 32-bit signed int can hold.
        fixture.writeTable(QStringLiteral("hooks.st3"), QStringLiteral("2147483647"),
                           {QStringLiteral("Hook 0"), QStringLiteral("Hook 1")});
        // "NONE" matches no REF code, so the search cannot end early on a hit and has to reach the
        // end of the data.
        fixture.writeRecords(QStringLiteral("lures.st3"), 53,
                             {withCells(numberedRecord(53), {{5, QStringLiteral("NONE")}})});
        auto window = fixture.createMainWindow();
        QTabWidget* pages = pageControl(window.get());
        pages->setCurrentIndex(int(Category::Lures));
        QTest::mouseClick(control<QPushButton>(window.get(), "Button4"), Qt::LeftButton);
        QCOMPARE(pages->currentIndex(), int(Category::Lures));
        // The click must return with the tab and the hook row unchanged, as for any other
        // reference that is not found.
        QCOMPARE(window->list(Category::Hooks)->row(), 0);
    }
};

// Supplies main(), which creates the application object that widgets need and runs the private
// slots. The moc file is included below it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestLuresFliesHooks)
#include "tst_luresflieshooks.moc"
