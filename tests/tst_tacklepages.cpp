// The Lines, Floats, Reels, Feeders and Rods pages: which cell reaches which field,
// decode tables, units and each page's own rules, through the real widgets.
#include "TestData.h"
#include "TestSupport.h"
#include "pages/TImage.h"
#include "pages/TLabel.h"
#include "pages/TShape.h"

#include <QImage>
#include <QTabWidget>
#include <QTest>

namespace {

using Shown = QMap<QString, QString>;
using SwatchColours = QMap<QString, QColor>;

// Each PageTable bundles a page's file, column count and list name. The test rows copy all three
// from here, so a record is built to the same width as the table it is written into.
constexpr PageTable kLines = pageTable(Category::Lines);
constexpr PageTable kFloats = pageTable(Category::Floats);
constexpr PageTable kReels = pageTable(Category::Reels);
constexpr PageTable kFeeders = pageTable(Category::Feeders);
constexpr PageTable kRods = pageTable(Category::Rods);

// A record named `name` whose cell `column` holds `cell`, every other cell empty.
QStringList namedRecord(int columns, const QString& name, int column, const QString& cell) {
    // Starts from `columns` empty strings and overwrites two of them. Cell 0 is taken by the name,
    // so callers pass a `column` of 1 or more.
    return withCells(QStringList(columns), {{0, name}, {column, cell}});
}

// Starts the program on `records` of one page's table, the other tables empty.
std::unique_ptr<TForm1> start(ProgramFixture& fixture, const QString& file, int columns,
                              const QList<QStringList>& records) {
    // The order matters. The empty tables go down first so that writeRecords can then fill one of
    // them, and the window comes last because it reads the tables and shows row 0 while starting;
    // several tests check fields without picking a row.
    fixture.writeEmptyTables();
    fixture.installGame();
    fixture.writeRecords(file, columns, records);
    return fixture.createMainWindow();
}

// Walks the map in key order and reports the first label that differs, with both texts. A failed
// QVERIFY2 returns from this helper only: the test is marked as failed, but the caller carries on
// with its next line.
void compareShown(QWidget* window, const Shown& expected) {
    for (auto field = expected.cbegin(); field != expected.cend(); ++field) {
        QVERIFY2(shownText(window, qPrintable(field.key())) == field.value(),
                 qPrintable(QStringLiteral("%1 shows \"%2\", expected \"%3\"")
                                .arg(field.key(), shownText(window, qPrintable(field.key())), field.value())));
    }
}

} // namespace

// Each test makes its own ProgramFixture and window, so no test depends on the rows or files of
// another. The fixture is declared before the window in every test, which means the window is
// destroyed first, while the fixture still exists.
class TestTacklePages : public QObject {
    Q_OBJECT

private slots:
    // A first record primes the field with a listed code; the second record holds the cell
    // under test, so a field that keeps its text still shows the first record's word.
    void decodedFields_data() {
        // The column order here has to match the order in which `row` streams its values, and the
        // names have to match the QFETCH lines in decodedFields.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("primer");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("shown");
        // Spreads the PageTable over three columns and passes the remaining arguments through in
        // order. QtTest turns a streamed const char* into a QString, which is why the text columns
        // are declared as QString.
        const auto row = [](const char* name, const PageTable& page, int column, const char* label, const char* primer,
                            const char* cell, const char* shown) {
            QTest::newRow(name) << page.file << page.columns << page.list << column << label << primer << cell << shown;
        };
        // Line types are matched as exact text, not as numbers: "1" gives nylon, but "01" and " 1"
        // fall through to pole elastic just as "6" and an empty cell do. The primer "3" is a
        // listed code with another word, so a label left untouched would be noticed.
        row("line type first code", kLines, 1, "Label475", "3", "1", "nylon");
        row("line type last code", kLines, 1, "Label475", "3", "5", "wire trace");
        row("line type 6 is elastic", kLines, 1, "Label475", "3", "6", "pole elastic");
        row("line type 0 is elastic", kLines, 1, "Label475", "3", "0", "pole elastic");
        row("line type 01 is elastic", kLines, 1, "Label475", "3", "01", "pole elastic");
        row("line type blank 1 is elastic", kLines, 1, "Label475", "3", " 1", "pole elastic");
        row("line type empty is elastic", kLines, 1, "Label475", "3", "", "pole elastic");

        // A float type that is not listed leaves the label alone. With primer "3" the label reads
        // "controller", and a following "5", "1 " or empty cell must leave that word standing.
        row("float type 2", kFloats, 1, "Label483", "3", "2", "rubber");
        row("float type 4", kFloats, 1, "Label483", "3", "4", "slider");
        row("float type 5 keeps word", kFloats, 1, "Label483", "3", "5", "controller");
        row("float type 1 blank keeps word", kFloats, 1, "Label483", "3", "1 ", "controller");
        row("float type empty keeps word", kFloats, 1, "Label483", "3", "", "controller");
        // Unlike the float type, this field is cleared by anything other than exact "0" or "1".
        // Each primer gives a word that differs from the expected one: after "1" shows "yes", the
        // cell "2" must leave an empty label, not "yes".
        row("lumin 0", kFloats, 3, "Label487", "1", "0", "no");
        row("lumin 1", kFloats, 3, "Label487", "0", "1", "yes");
        row("lumin 2 empties", kFloats, 3, "Label487", "1", "2", "");
        row("lumin yes empties", kFloats, 3, "Label487", "1", "yes", "");
        row("lumin empty empties", kFloats, 3, "Label487", "1", "", "");

        // Both rules meet on one page: an unlisted reel type keeps the previous words, while an
        // unlisted autoreel value empties its label. The "6" row uses primer "4" and so keeps
        // "spinning reel"; the empty row uses primer "5" and keeps "multiplier".
        row("reel type 1", kReels, 1, "Label500", "5", "1", "fixed spool");
        row("reel type 4", kReels, 1, "Label500", "5", "4", "spinning reel");
        row("reel type 6 keeps words", kReels, 1, "Label500", "4", "6", "spinning reel");
        row("reel type empty keeps words", kReels, 1, "Label500", "5", "", "multiplier");
        row("autoreel 1", kReels, 2, "Label501", "0", "1", "yes");
        row("autoreel 0", kReels, 2, "Label501", "1", "0", "no");
        row("autoreel 2 empties", kReels, 2, "Label501", "0", "2", "");
        row("autoreel no empties", kReels, 2, "Label501", "0", "no", "");
        row("autoreel empty empties", kReels, 2, "Label501", "0", "", "");

        // Rod types run from "1" to "7" in these rows, and a code outside them clears the label
        // instead of keeping the primer's word. That is the opposite of floats and reels, so the
        // decoders cannot be merged without changing what is shown.
        row("rod type 1", kRods, 1, "Label541", "3", "1", "float rod");
        row("rod type 7", kRods, 1, "Label541", "3", "7", "beachcaster");
        row("rod type 8 empties", kRods, 1, "Label541", "3", "8", "");
        row("rod type 0 empties", kRods, 1, "Label541", "3", "0", "");
        row("rod type empty empties", kRods, 1, "Label541", "3", "", "");
        // Column 12 follows the same rule as the float page's column 3: only exact "0" and "1"
        // give a word, and even the literal text "yes" empties the label.
        row("screwtip 0", kRods, 12, "Label488", "1", "0", "no");
        row("screwtip 1", kRods, 12, "Label488", "0", "1", "yes");
        row("screwtip 2 empties", kRods, 12, "Label488", "1", "2", "");
        row("screwtip yes empties", kRods, 12, "Label488", "1", "yes", "");
        row("screwtip empty empties", kRods, 12, "Label488", "1", "", "");
    }
    void decodedFields() {
        QFETCH(QString, file);
        QFETCH(int, columns);
        QFETCH(QString, list);
        QFETCH(int, column);
        QFETCH(QString, label);
        QFETCH(QString, primer);
        QFETCH(QString, cell);
        QFETCH(QString, shown);
        ProgramFixture fixture;
        auto window =
            start(fixture, file, columns,
                  {namedRecord(columns, "primer", column, primer), namedRecord(columns, "tested", column, cell)});
        // Start-up ends on row 0, the primer. Picking row 1 therefore fills the tested cell
        // straight over the primer's word, which is what tells "keeps" from "empties".
        pick(window.get(), list, 1);
        QCOMPARE(shownText(window.get(), qPrintable(label)), shown);
    }

    void unitFields_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const PageTable& page, int column, const char* label, const char* cell,
                            const char* shown) {
            QTest::newRow(name) << page.file << page.columns << column << label << cell << shown;
        };
        // The unit is appended to the cell's text as it stands, without trimming or parsing. " 7 "
        // becomes " 7  kg", with one blank from the cell and one from the unit, and an empty cell
        // still shows " kg".
        row("strain", kLines, 2, "Label476", "12", "12 kg");
        row("strain empty", kLines, 2, "Label476", "", " kg");
        row("strain blanks kept", kLines, 2, "Label476", " 7 ", " 7  kg");
        // The trace length is the exception on this page: an empty cell drops the unit as well. A
        // single blank is not empty, so it counts as a length and gives two blanks before "cm".
        row("trace", kLines, 6, "Label477", "30", "30 cm");
        row("trace blank is a length", kLines, 6, "Label477", " ", "  cm");
        row("no trace", kLines, 6, "Label477", "", "");
        // Only the exact text "0" empties the spool field. "00", " 0" and "0 " keep their
        // characters and get the unit, and an empty cell shows " m", so zero and empty are treated
        // differently here.
        row("spool", kReels, 3, "Label502", "150", "150 m");
        row("spool 0 empties", kReels, 3, "Label502", "0", "");
        row("spool 00", kReels, 3, "Label502", "00", "00 m");
        row("spool blank 0", kReels, 3, "Label502", " 0", " 0 m");
        row("spool 0 blank", kReels, 3, "Label502", "0 ", "0  m");
        row("spool empty", kReels, 3, "Label502", "", " m");
        // The rod fields have no special case for an empty cell: the unit is shown on its own.
        row("rod length", kRods, 2, "Label543", "3.6", "3.6 m");
        row("rod length empty", kRods, 2, "Label543", "", " m");
        row("cast empty", kRods, 5, "Label549", "", " m");
        row("casting weight", kRods, 6, "Label551", "40", "40 gr");
        row("casting weight empty", kRods, 6, "Label551", "", " gr");
    }
    void unitFields() {
        QFETCH(QString, file);
        QFETCH(int, columns);
        QFETCH(int, column);
        QFETCH(QString, label);
        QFETCH(QString, cell);
        QFETCH(QString, shown);
        ProgramFixture fixture;
        // A single record is enough, because start-up already fills the fields from row 0 and no
        // earlier text has to be ruled out.
        auto window = start(fixture, file, columns, {namedRecord(columns, "only", column, cell)});
        QCOMPARE(shownText(window.get(), qPrintable(label)), shown);
    }

    // The trace caption follows each record; its value label never hides.
    void traceCaptionFollowsRecord() {
        ProgramFixture fixture;
        // Row 0 has no trace, row 1 has one and row 2 holds a blank. The records are 11 cells
        // wide, the width of the Lines table, and cell 6 is the trace.
        auto window = start(
            fixture, kLines.file, kLines.columns,
            {namedRecord(11, "none", 6, ""), namedRecord(11, "trace", 6, "25"), namedRecord(11, "blank", 6, " ")});
        auto* caption = control<TLabel>(window.get(), "Label474");
        auto* value = control<TLabel>(window.get(), "Label477");
        // isHidden() reports the label's own state even if its page is not on show. isVisible()
        // also needs every parent to be visible, so it is used only after a row has been picked.
        QVERIFY(caption->isHidden());
        QCOMPARE(value->displayText(), QString());

        pick(window.get(), kLines.list, 1);
        QVERIFY(caption->isVisible());
        QCOMPARE(value->displayText(), QStringLiteral("25 cm"));
        // Going back to row 0 shows that the caption is hidden again after it has been visible,
        // and that the value label loses "25 cm" by being emptied, not by being hidden.
        pick(window.get(), kLines.list, 0);
        QVERIFY(caption->isHidden());
        QVERIFY(value->isVisible());
        QCOMPARE(value->displayText(), QString());
        pick(window.get(), kLines.list, 2);
        QVERIFY(caption->isVisible());
        QCOMPARE(value->displayText(), QStringLiteral("  cm"));
    }

    // Start-up fills row 1, then row 0: a type that row 0 does not decode shows row 1's word.
    void floatTypeAfterStartUp_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const char* first, const char* second, const char* shown) {
            QTest::newRow(name) << first << second << shown;
        };
        // Neither "0" nor an empty cell is a listed type, so both fills leave the label alone and
        // it keeps the text it had when the window was built.
        row("neither decodes", "0", "", "крепится резиновыми кольцами");
        // Row 1 is filled first and writes "rubber"; row 0 then holds "0", which writes nothing,
        // so row 1's word remains although row 0 is the one shown.
        row("second decodes", "0", "2", "rubber");
        // Row 1 writes "rubber" and row 0 then overwrites it with "eyed". Filling in the other
        // order would leave "rubber" and fail here.
        row("first decodes", "1", "2", "eyed");
    }
    void floatTypeAfterStartUp() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, shown);
        ProgramFixture fixture;
        // No row is picked before the check, since a pick would refill the label and hide what
        // start-up left in it.
        auto window = start(fixture, kFloats.file, kFloats.columns,
                            {namedRecord(21, "first", 1, first), namedRecord(21, "second", 1, second)});
        QCOMPARE(shownText(window.get(), "Label483"), shown);
    }

    // Top to bottom: the second colour, the third, then the first.
    void floatSwatchesStackInOrder() {
        ProgramFixture fixture;
        QStringList record(21);
        record[0] = "float";
        // Three red, green, blue triples for cells 6 to 14: red, then green, then blue. For
        // example i = 4 puts "255" into cell 10, the green part of the second colour.
        const QStringList colours{"255", "0", "0", "0", "255", "0", "0", "0", "255"};
        for (int i = 0; i < colours.size(); ++i) {
            record[6 + i] = colours[i];
        }
        auto window = start(fixture, kFloats.file, kFloats.columns, {record});
        // The grab below takes whichever tab page is current, so a row of the Floats list is
        // picked first.
        pick(window.get(), kFloats.list, 0);
        const QImage page = window->PageControl1->currentWidget()->grab().toImage();
        const QList<TShape*> swatches{control<TShape>(window.get(), "Shape2"), control<TShape>(window.get(), "Shape7"),
                                      control<TShape>(window.get(), "Shape11")};
        const QList<QColor> topToBottom{Qt::green, Qt::blue, Qt::red};
        for (int i = 0; i < swatches.size(); ++i) {
            // geometry() is relative to the parent widget, so the same coordinates can be used in
            // the grabbed image of the page.
            const QRect place = swatches[i]->geometry();
            QCOMPARE(place.x(), swatches[0]->x());
            if (i > 0) {
                // QRect::bottom() is top + height - 1, the last row inside the rectangle. A swatch
                // at top 10 with height 5 has bottom 14, so the next one must start at 14, not 15.
                QCOMPARE(place.top(), swatches[i - 1]->geometry().bottom()); // one pixel shared
            }
            // The centre is sampled so that the shared edge row and any outline cannot affect the
            // colour.
            QCOMPARE(page.pixelColor(place.center()), topToBottom[i]);
        }
    }

    // A full record shows each column in its field; an all-empty record then clears them.
    void fullThenEmptyRecord_data() {
        // `full` and `empty` map label names to expected texts, `swatches` maps shapes to the full
        // record's colours, and `neverShown` names labels that must stay hidden with either
        // record.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("record");
        QTest::addColumn<QString>("picturePath");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<Shown>("full");
        QTest::addColumn<Shown>("empty");
        QTest::addColumn<SwatchColours>("swatches");
        QTest::addColumn<QStringList>("neverShown");
        // The picture folder is a separate argument because it need not match the page's name. In
        // each record the picture cell has to be "pic.jpg", the file name put into the path here.
        const auto row = [](const char* name, const PageTable& page, const QStringList& record, const char* folder,
                            const char* picture, const Shown& full, const Shown& empty, const SwatchColours& swatches,
                            const QStringList& neverShown) {
            QTest::newRow(name) << page.file << page.columns << page.list << record
                                << QStringLiteral("graphics/%1/pic.jpg").arg(folder) << picture << full << empty
                                << swatches << neverShown;
        };
        // Cells 3 to 5 make up the swatch colour and cell 6 is the trace. In the empty record the
        // type turns into "pole elastic" and the strain keeps its unit, while the trace loses it.
        // Label556 receives the note even though it stays hidden, so its text is checked too.
        row("lines", kLines, {"Line A", "2", "7.5", "10", "20", "30", "40", "Ann", "Pack", "note", "pic.jpg"}, "lines",
            "Image12",
            {{"Label470", "Line A"},
             {"Label475", "monofilament"},
             {"Label476", "7.5 kg"},
             {"Label477", "40 cm"},
             {"Label467", "Ann"},
             {"Label469", "Pack"},
             {"Label556", "note"}},
            {{"Label470", ""},
             {"Label475", "pole elastic"},
             {"Label476", " kg"},
             {"Label477", ""},
             {"Label467", ""},
             {"Label469", ""},
             {"Label556", ""}},
            {{"Shape8", QColor(10, 20, 30)}}, {"Label556"});
        // Cells 6 to 14 hold 1 to 9, all different, so a swapped colour part would show: 1, 2, 3
        // go to Shape11, 4, 5, 6 to Shape2 and 7, 8, 9 to Shape7. With the empty record Label483
        // still reads "eyed", because an empty type keeps the previous word.
        row("floats", kFloats, {"Float A", "1", "3.5", "1", "2 BB", "4.2", "1",       "2",   "3",    "4",   "5",
                                "6",       "7", "8",   "9", "25.0", "5.5", "pic.jpg", "Ann", "Pack", "note"},
            "floats", "Image5",
            {{"Label481", "Float A"},
             {"Label483", "eyed"},
             {"Label485", "3.5"},
             {"Label487", "yes"},
             {"Label111", "2 BB"},
             {"Label113", "4.2"},
             {"Label351", "25.0"},
             {"Label133", "5.5"},
             {"Label116", "Ann"},
             {"Label118", "Pack"},
             {"Label114", "note"}},
            {{"Label481", ""},
             {"Label483", "eyed"},
             {"Label485", ""},
             {"Label487", ""},
             {"Label111", ""},
             {"Label113", ""},
             {"Label351", ""},
             {"Label133", ""},
             {"Label116", ""},
             {"Label118", ""},
             {"Label114", ""}},
            {{"Shape11", QColor(1, 2, 3)}, {"Shape2", QColor(4, 5, 6)}, {"Shape7", QColor(7, 8, 9)}}, {"Label114"});
        // The empty record keeps "closed face" from the full one and leaves " m" in the spool
        // field. There are no swatches on this page, so that map is empty and its loops do
        // nothing.
        row("reels", kReels,
            {"Reel A", "2", "1", "150", "2", "8", "3", "6", "Ann", "Pack", "note", "10", "5", "pic.jpg"}, "reels",
            "Image13",
            {{"Label496", "Reel A"},
             {"Label500", "closed face"},
             {"Label501", "yes"},
             {"Label502", "150 m"},
             {"Label505", "2"},
             {"Label506", "8"},
             {"Label509", "3"},
             {"Label510", "6"},
             {"Label512", "Ann"},
             {"Label514", "Pack"},
             {"Label480", "note"},
             {"Label690", "10"},
             {"Label692", "5"}},
            {{"Label496", ""},
             {"Label500", "closed face"},
             {"Label501", ""},
             {"Label502", " m"},
             {"Label505", ""},
             {"Label506", ""},
             {"Label509", ""},
             {"Label510", ""},
             {"Label512", ""},
             {"Label514", ""},
             {"Label480", ""},
             {"Label690", ""},
             {"Label692", ""}},
            {}, {"Label480"});
        // The picture is cell 1 here, not a later one as on the other pages. Label7 reads "10"
        // with both records although no cell holds that text, so it does not come from the table.
        row("feeders", kFeeders, {"Feeder A", "pic.jpg", "30", "4", "6", "note", "Ann", "Pack"}, "bombs", "Image6",
            {{"Label515", "Feeder A"},
             {"Label519", "30"},
             {"Label109", "4"},
             {"Label107", "6"},
             {"Label26", "note"},
             {"Label23", "Ann"},
             {"Label25", "Pack"},
             {"Label7", "10"}},
            {{"Label515", ""},
             {"Label519", ""},
             {"Label109", ""},
             {"Label107", ""},
             {"Label26", ""},
             {"Label23", ""},
             {"Label25", ""},
             {"Label7", "10"}},
            {}, {"Label26", "Label6", "Label7"});
        // The rod type is cleared by the empty record, while the three fields with units keep
        // theirs. Cell 12 decodes to "yes" and the picture name is the last cell.
        row("rods", kRods, {"Rod A", "6", "3.6", "2", "7", "40", "60", "5", "9", "Ann", "Pack", "note", "1", "pic.jpg"},
            "rods", "Image14",
            {{"Label539", "Rod A"},
             {"Label541", "flyrod"},
             {"Label543", "3.6 m"},
             {"Label545", "2"},
             {"Label547", "7"},
             {"Label549", "40 m"},
             {"Label551", "60 gr"},
             {"Label553", "5"},
             {"Label555", "9"},
             {"Label535", "Ann"},
             {"Label537", "Pack"},
             {"Label538", "note"},
             {"Label488", "yes"}},
            {{"Label539", ""},
             {"Label541", ""},
             {"Label543", " m"},
             {"Label545", ""},
             {"Label547", ""},
             {"Label549", " m"},
             {"Label551", " gr"},
             {"Label553", ""},
             {"Label555", ""},
             {"Label535", ""},
             {"Label537", ""},
             {"Label538", ""},
             {"Label488", ""}},
            {}, {"Label538"});
    }
    void fullThenEmptyRecord() {
        QFETCH(QString, file);
        QFETCH(int, columns);
        QFETCH(QString, list);
        QFETCH(QStringList, record);
        QFETCH(QString, picturePath);
        QFETCH(QString, picture);
        QFETCH(Shown, full);
        QFETCH(Shown, empty);
        QFETCH(SwatchColours, swatches);
        QFETCH(QStringList, neverShown);
        // Checks the hand-written record first: one cell too few or too many would shift later
        // values into the wrong fields and give misleading failures.
        QCOMPARE(record.size(), columns);
        ProgramFixture fixture;
        // The picture has to exist before the window is made, because row 0 is displayed, picture
        // included, during start-up.
        fixture.writeGameFile(picturePath, pictureBytes(Qt::darkGreen, "JPG"));
        auto window = start(fixture, file, columns, {record, QStringList(columns)});
        auto* box = control<TImage>(window.get(), picture);
        // Used after each of the two records, since filling a hidden label must not bring it into
        // view.
        const auto checkHidden = [&] {
            for (const QString& name : neverShown) {
                QVERIFY2(control<TLabel>(window.get(), name)->isHidden(), qPrintable(name));
            }
        };

        // The full record is row 0 and is already on show, so its fields are compared without a
        // pick.
        compareShown(window.get(), full);
        for (auto swatch = swatches.cbegin(); swatch != swatches.cend(); ++swatch) {
            QCOMPARE(control<TShape>(window.get(), swatch.key())->brushColour(), swatch.value());
        }
        QVERIFY(!box->isHidden());
        QVERIFY(!box->picture().isNull());
        checkHidden();

        // Row 1 is entirely empty and follows the full record, so any text, colour or picture left
        // over from row 0 is caught.
        pick(window.get(), list, 1);
        compareShown(window.get(), empty);
        for (auto swatch = swatches.cbegin(); swatch != swatches.cend(); ++swatch) {
            // Empty colour cells count as zero, so each swatch turns black instead of keeping the
            // previous colour.
            QCOMPARE(control<TShape>(window.get(), swatch.key())->brushColour(), QColor(Qt::black));
        }
        QVERIFY(box->isHidden());
        checkHidden();
    }

    // Feeder pictures come from the "bombs" folder, not from one named after the page.
    void feederPictureFolder_data() {
        // Both rows use the same picture name and differ only in the folder that holds the file,
        // so the folder alone decides the result.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("shown");
        QTest::newRow("bombs") << "bombs" << true;
        QTest::newRow("feeders") << "feeders" << false;
    }
    void feederPictureFolder() {
        QFETCH(QString, folder);
        QFETCH(bool, shown);
        ProgramFixture fixture;
        // The file is written to one folder only. In the "feeders" row the page finds nothing
        // under "bombs", and its picture box must stay hidden.
        fixture.writeGameFile("graphics/" + folder + "/cage.jpg", pictureBytes(Qt::darkGreen, "JPG"));
        auto window = start(fixture, kFeeders.file, kFeeders.columns, {namedRecord(8, "cage", 1, "cage.jpg")});
        QCOMPARE(!control<TImage>(window.get(), "Image6")->isHidden(), shown);
    }
};

// QTEST_MAIN creates the application object that the real widgets need before any test runs. The
// .moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestTacklePages)
#include "tst_tacklepages.moc"
