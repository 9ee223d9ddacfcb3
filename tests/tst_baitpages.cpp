// The Baits and Groundbaits pages, driven through their lists as a user would.
// main() below runs the suite under a German locale, so computed numbers show
// a decimal comma while cells are still read with a point.
#include "TestSupport.h"
#include "pages/TImage.h"
#include "pages/TLabel.h"
#include "pages/TShape.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

namespace {

// Number of cells in a bait record. Columns run from 0 to 38, and the last one holds the picture's
// file name. Indexes passed to record() with this width must stay below 39.
constexpr int kBaitColumns = 39;
// Groundbait records are narrower and laid out differently: the type sits in column 3 rather than
// 16, and the picture name in column 27 rather than 38. An index taken from one table is therefore
// wrong for the other.
constexpr int kGroundbaitColumns = 28;

// A record of `columns` cells written as "column=text" pairs separated by ";"
// (blanks kept); other cells empty.
QStringList record(int columns, const QString& cells) {
    // Starts with the full number of empty strings, so columns that are not listed stay empty and
    // the record keeps its width even when the cell text is empty.
    QStringList row(columns);
    for (const QString& pair : cells.split(u';', Qt::SkipEmptyParts)) {
        // Only the first "=" separates column from text, so "0=a=b" puts "a=b" into column 0. A
        // text cannot hold ";", because the split comes first. A pair such as "3=" is kept and
        // gives an empty cell.
        const qsizetype equals = pair.indexOf(u'=');
        // Later pairs overwrite earlier ones, which groundbaitRowWithoutCells() uses to replace
        // the type by appending ";3=4". The index must lie inside the record, as operator[] does
        // not grow the list.
        row[pair.left(equals).toInt()] = pair.mid(equals + 1);
    }
    return row;
}

// A bait with a distinct text in every column, so that a field showing the
// wrong column shows the wrong text.
const QString kBaitInEveryColumn =
    "0=Cherry & Plum;1=Reed & Rush;2=Lake && Pack;3=1;4=0;5=1;6=0;7=2;8=300;9=100;10=3;11=d11;12=1.5 ;13=0.5;"
    "14=12.0;15=u15;16=10;17=i17;18=i18;19=i19;20=i20;21=i21;22=i22;23=i23;24=i24;25=i25;26=i26;27=i27;28=h28;"
    "29=a29;30=a30;31=a31;32=10;33=20;34=300;35=w35;36=w36;37=x37;38=shared.bmp";
const QString kGroundbaitInEveryColumn =
    "0=Brown & Crumb;1=Harbour & Co;2=Base && Set;3=2;4=0;5=1;6=i6;7=i7;8=i8;9=i9;10=i10;11=i11;12=i12;13=i13;"
    "14=i14;15=i15;16=i16;17=a17;18=a18;19=a19;20=30;21=-1;22=256;23=w23;24=w24;25=x25;26=d26;27=shared.bmp";

} // namespace

// Tests that only read the pages share the window built once in initTestCase(). Tests that need
// other records, select another row or edit a cell build a ProgramFixture and window of their own,
// so they cannot disturb the shared one and may run in any order. In each case the tables are
// written first and the window is created after them, because the first record is expected on the
// page without any selection. Controls are looked up by their object names.
class TestBaitPages : public QObject {
    Q_OBJECT

private slots:
    // One window whose first bait and groundbait hold a distinct text in every column.
    void initTestCase() {
#ifdef Q_OS_WIN
        // The expected numbers have a decimal comma, which LC_ALL gives on Linux.
        if (QLocale::system().decimalPoint() != u",") {
            // Skipping inside initTestCase() skips every test function of the class, not just this
            // one. cleanupTestCase() then finds both pointers null, and resetting them does
            // nothing.
            QSKIP("Windows takes the system locale from the user's settings, not from LC_ALL");
        }
#endif
        m_fixture = std::make_unique<ProgramFixture>();
        // The empty tables come before the two filled ones, so that the records written next are
        // not emptied again.
        m_fixture->writeEmptyTables();
        m_fixture->writeRecords("baits.st3", kBaitColumns, {record(kBaitColumns, kBaitInEveryColumn)});
        m_fixture->writeRecords("gbaits.st3", kGroundbaitColumns,
                                {record(kGroundbaitColumns, kGroundbaitInEveryColumn)});
        // Column 38 of the bait and column 27 of the groundbait both name this file, so one
        // picture serves both pages. Its size of 30 by 20 and its plain blue are what
        // swatchesAndPictures() looks for.
        m_fixture->writeGameFile("graphics/bait/shared.bmp", pictureBytes(Qt::blue, "BMP", {30, 20}));
        m_fixture->installGame();
        m_window = m_fixture->createMainWindow();
    }
    void cleanupTestCase() {
        // The window goes before the fixture that created it. The tests with local objects get the
        // same order by declaring the window after the fixture.
        m_window.reset();
        m_fixture.reset();
    }

    // Each row pairs a control's name with the text expected from the shared record. Because the
    // cells differ, a row fails when its label is filled from a neighbouring column.
    void fieldsShowTheirColumns_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        QTest::newRow("bait: title keeps its ampersand") << "Label559"
                                                         << "Cherry & Plum";
        QTest::newRow("bait: creator keeps its ampersand") << "LabelBaitCreator"
                                                           << "Reed & Rush";
        // In a label with mnemonics a single "&" marks a shortcut letter and "&&" stands for a
        // literal one, so the cell "Lake && Pack" appears as "Lake & Pack". The title and creator
        // cells hold a single "&" and must show it unchanged.
        QTest::newRow("bait: addon treats ampersands as mnemonics") << "LabelBaitAddon"
                                                                    << "Lake & Pack";
        // The whole cell has to be matched: looking only at the first character of "10" would give
        // "insect", the word for type 1.
        QTest::newRow("bait: type 10 is not taken for 1") << "LabelBaitType"
                                                          << "processed";
        QTest::newRow("bait: multi from 5") << "LabelBaitMulti"
                                            << "yes";
        QTest::newRow("bait: feeder from 6") << "LabelBaitFeeder"
                                             << "no";
        // Column 7 holds 2, which is neither yes nor no, so this label is blank. flags() covers
        // the other values.
        QTest::newRow("bait: loose from 7") << "LabelBaitLoose"
                                            << "";
        // Hairrig comes from column 3 and hookbait from column 4, the reverse of the order in
        // which their rows might be expected. The cells 1 and 0 differ, so swapping the two
        // columns fails both rows.
        QTest::newRow("bait: hairrig from 3") << "LabelBaitHairrig"
                                              << "yes";
        QTest::newRow("bait: hookbait from 4") << "LabelBaitHookbait"
                                               << "no";
        QTest::newRow("bait: hardness") << "LabelBaitHardness"
                                        << "h28";
        // Column 10 is shown as it stands and also drives the computed sizes below, where its
        // value less one is the number of steps between a minimum and its maximum.
        QTest::newRow("bait: adjust size as text") << "LabelBaitAdjust"
                                                   << "3";
        QTest::newRow("bait: dispers") << "LabelBaitDispers"
                                       << "d11";
        // Fresh is read from the column after sea here, while on the groundbait page it is read
        // from the one before.
        QTest::newRow("bait: fresh from 36") << "LabelBaitFresh"
                                             << "w36";
        QTest::newRow("bait: sea from 35") << "LabelBaitSea"
                                           << "w35";
        QTest::newRow("bait: sight") << "LabelBaitSight"
                                     << "a29";
        QTest::newRow("bait: move") << "LabelBaitMove"
                                    << "a30";
        QTest::newRow("bait: smell") << "LabelBaitSmell"
                                     << "a31";
        QTest::newRow("bait: protein") << "LabelBaitProtein"
                                       << "i17";
        QTest::newRow("bait: starch") << "LabelBaitStarch"
                                      << "i18";
        QTest::newRow("bait: carbo") << "LabelBaitCarbo"
                                     << "i19";
        QTest::newRow("bait: sweet") << "LabelBaitSweet"
                                     << "i20";
        QTest::newRow("bait: sour") << "LabelBaitSour"
                                    << "i21";
        QTest::newRow("bait: bitter") << "LabelBaitBitter"
                                      << "i22";
        QTest::newRow("bait: spicy") << "LabelBaitSpicy"
                                     << "i23";
        QTest::newRow("bait: citrus") << "LabelBaitCitrus"
                                      << "i24";
        QTest::newRow("bait: blood") << "LabelBaitBlood"
                                     << "i25";
        QTest::newRow("bait: fish/oil") << "LabelBaitFishOil"
                                        << "i26";
        QTest::newRow("bait: fat") << "LabelBaitFat"
                                   << "i27";
        // Only the text is checked here, as a hidden label can still be filled.
        // extraTextStaysHidden() checks that it is not visible.
        QTest::newRow("bait: hidden extra text") << "Label641"
                                                 << "x37";
        // 8=300, 9=100, 10=3, 12="1.5 " (the blank ends the number), 13=0.5, 14="12.0".
        QTest::newRow("bait: 1 min hook size is the cell") << "LabelBait1MinHookSize"
                                                           << "12.0";
        QTest::newRow("bait: 1 min weight") << "LabelBait1MinWeight"
                                            << "1,500";
        // The expected sizes grow in proportion to the base in column 8: 1000 gives 1,772 in
        // sizeBoxes_data(), so 300 gives 0,532.
        QTest::newRow("bait: 1 min fish size") << "LabelBait1MinFishSize"
                                               << "0,532";
        // Hook sizes count down as the bait grows. With 3 in column 10 there are 3 - 1 = 2 steps,
        // so 12 becomes 10. Only the minimum repeats the cell's own spelling; this value is
        // computed and has no ".0".
        QTest::newRow("bait: 1 max hook size") << "LabelBait1MaxHookSize"
                                               << "10";
        // Two steps of 0.5 from column 13 are added to the 1.5 of column 12, giving 2.5.
        QTest::newRow("bait: 1 max weight") << "LabelBait1MaxWeight"
                                            << "2,500";
        // Two steps of 100 from column 9 raise the base from 300 to 500, which gives 0,886.
        QTest::newRow("bait: 1 max fish size") << "LabelBait1MaxFishSize"
                                               << "0,886";
        // The "5 min" boxes lie four steps from "1 min", whatever column 10 says: hook size 12 - 4
        // = 8, weight 1.5 + 4 * 0.5 = 3.5, and fish size from 300 + 4 * 100 = 700, which gives
        // 1,240.
        QTest::newRow("bait: 5 min hook size") << "LabelBait5MinHookSize"
                                               << "8";
        QTest::newRow("bait: 5 min weight") << "LabelBait5MinWeight"
                                            << "3,500";
        QTest::newRow("bait: 5 min fish size") << "LabelBait5MinFishSize"
                                               << "1,240";
        // The two steps from column 10 are added to the four of "5 min", so the hook size is 12 -
        // 6 = 6.
        QTest::newRow("bait: 5 max hook size") << "LabelBait5MaxHookSize"
                                               << "6";
        // This box breaks the pattern of steps: it is 5 * 2.5 = 12.5, where six steps of 0.5 would
        // give 4.5.
        QTest::newRow("bait: 5 max weight is five 1 max weights") << "LabelBait5MaxWeight"
                                                                  << "12,500";
        // Six steps of 100 raise the base from 300 to 900, which gives 1,595.
        QTest::newRow("bait: 5 max fish size") << "LabelBait5MaxFishSize"
                                               << "1,595";

        QTest::newRow("groundbait: title keeps its ampersand") << "Label645"
                                                               << "Brown & Crumb";
        QTest::newRow("groundbait: creator keeps its ampersand") << "LabelGBaitCreator"
                                                                 << "Harbour & Co";
        QTest::newRow("groundbait: addon treats ampersands as mnemonics") << "LabelGBaitAddon"
                                                                          << "Base & Set";
        // Column 3 holds 2 for "seed". The groundbait record keeps its type here, not in column
        // 16, which holds the fat value.
        QTest::newRow("groundbait: type") << "LabelGBaitType"
                                          << "seed";
        QTest::newRow("groundbait: multi from 4") << "LabelGBaitMulti"
                                                  << "no";
        QTest::newRow("groundbait: feeder from 5") << "LabelGBaitFeeder"
                                                   << "yes";
        QTest::newRow("groundbait: dispers") << "LabelGBaitDispers"
                                             << "d26";
        QTest::newRow("groundbait: fresh from 23") << "LabelGBaitFresh"
                                                   << "w23";
        QTest::newRow("groundbait: sea from 24") << "LabelGBaitSea"
                                                 << "w24";
        QTest::newRow("groundbait: sight") << "LabelGBaitSight"
                                           << "a17";
        QTest::newRow("groundbait: move") << "LabelGBaitMove"
                                          << "a18";
        QTest::newRow("groundbait: smell") << "LabelGBaitSmell"
                                           << "a19";
        QTest::newRow("groundbait: protein") << "LabelGBaitProtein"
                                             << "i6";
        QTest::newRow("groundbait: starch") << "LabelGBaitStarch"
                                            << "i7";
        QTest::newRow("groundbait: carbo") << "LabelGBaitCarbo"
                                           << "i8";
        QTest::newRow("groundbait: sweet") << "LabelGBaitSweet"
                                           << "i9";
        QTest::newRow("groundbait: sour") << "LabelGBaitSour"
                                          << "i10";
        QTest::newRow("groundbait: bitter") << "LabelGBaitBitter"
                                            << "i11";
        QTest::newRow("groundbait: spicy") << "LabelGBaitSpicy"
                                           << "i12";
        QTest::newRow("groundbait: citrus") << "LabelGBaitCitrus"
                                            << "i13";
        QTest::newRow("groundbait: blood") << "LabelGBaitBlood"
                                           << "i14";
        QTest::newRow("groundbait: fish/oil") << "LabelGBaitFishOil"
                                              << "i15";
        QTest::newRow("groundbait: fat") << "LabelGBaitFat"
                                         << "i16";
        QTest::newRow("groundbait: hidden extra text") << "Label646"
                                                       << "x25";
    }
    void fieldsShowTheirColumns() {
        // The label name travels as a QString and is turned back into a C string for the lookup.
        // The temporary byte array lives until the end of the full expression, long enough for the
        // call.
        QFETCH(QString, label);
        QFETCH(QString, shown);
        QCOMPARE(shownText(m_window.get(), label.toLatin1().constData()), shown);
    }

    void extraTextStaysHidden() {
        for (const char* name : {"Label641", "Label646"}) {
            QVERIFY2(control<TLabel>(m_window.get(), name)->isHidden(), name);
        }
    }

    // Both pages draw plain rectangles from their own colour columns and read
    // their pictures from the one "bait" folder.
    void swatchesAndPictures() {
        auto* baitSwatch = control<TShape>(m_window.get(), "Shape9");
        QCOMPARE(baitSwatch->kind(), TShape::Kind::Rectangle);
        // Colour parts keep only their low eight bits: columns 32 to 34 hold 10, 20 and 300, and
        // 300 - 256 = 44.
        QCOMPARE(baitSwatch->brushColour(), QColor(10, 20, 44));
        auto* groundbaitSwatch = control<TShape>(m_window.get(), "Shape10");
        QCOMPARE(groundbaitSwatch->kind(), TShape::Kind::Rectangle);
        // Columns 20 to 22 hold 30, -1 and 256. Reduced to eight bits, -1 becomes 255 and 256
        // becomes 0.
        QCOMPARE(groundbaitSwatch->brushColour(), QColor(30, 255, 0));

        for (const char* name : {"Image7", "Image8"}) {
            auto* box = control<TImage>(m_window.get(), name);
            QVERIFY2(!box->isHidden(), name);
            // The picture must keep the size of the file. BMP stores pixels without loss, so the
            // colour below can be compared exactly.
            QCOMPARE(box->picture().size(), QSize(30, 20));
            QCOMPARE(box->picture().pixelColor(5, 5), QColor(Qt::blue));
        }
    }

    // With no record to show, no fill takes place and the controls keep the texts they were
    // created with.
    void placeholdersWithoutRecords() {
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        const auto window = fixture.createMainWindow();
        const std::pair<const char*, QString> placeholders[] = {
            {"Label559", "Название наживки"}, {"LabelBaitType", "Label8"},
            {"LabelBaitLoose", "2ч46м40с"},   {"LabelBaitMove", "100 (100)"},
            {"LabelBaitSour", "100 (100)"},   {"LabelBait5MaxWeight", "Label42"},
            {"LabelBaitCreator", "Label3"},   {"Label645", "Название донной прикормки"},
            {"LabelGBaitFeeder", "Label12"},  {"LabelGBaitDispers", "Label47"},
            {"LabelGBaitFresh", "Label37"},
        };
        for (const auto& [name, text] : placeholders) {
            QCOMPARE(shownText(window.get(), name), text);
        }
        // White is the untouched colour. A record with empty colour cells gives black instead, as
        // groundbaitRowWithoutCells() shows, so the two cases can be told apart. The same holds
        // for the picture box, which stays visible here but is hidden by a record without a
        // picture.
        QCOMPARE(control<TShape>(window.get(), "Shape9")->brushColour(), QColor(Qt::white));
        QVERIFY(!control<TImage>(window.get(), "Image8")->isHidden());
    }

    // The size boxes in the order hook size, weight, fish size of " 1 min ",
    // " 1 max ", " 5 min " and " 5 max ".
    void sizeBoxes_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QStringList>("shown");
        // Empty cells count as 0 in the sums, but the minimum hook size repeats its empty cell.
        // Column 10 then gives 0 - 1 = -1 steps, so the maximum hook size is 0 + 1 = 1. "5 min" is
        // 0 - 4 = -4 and "5 max" is -4 + 1 = -3.
        QTest::newRow("all numeric cells empty") << "" << QStringList{"",   "0,000", "0,000", "1",  "0,000", "0,000",
                                                                      "-4", "0,000", "0,000", "-3", "0,000", "0,000"};
        // 1 - 1 = 0 steps, so each maximum equals its minimum except the last weight, which is 5 *
        // 2.5 = 12.5 against a "5 min" of 2.5 + 4 * 1 = 6.5.
        QTest::newRow("adjust 1 makes 1 max equal 1 min")
            << "8=300;9=100;10=1;12=2.5;13=1;14=7"
            << QStringList{"7", "2,500", "0,532", "7", "2,500", "0,532", "3", "6,500", "1,240", "3", "12,500", "1,240"};
        QTest::newRow("hook size 12.0 shown as written, computed from as 12")
            << "10=3;14=12.0" << QStringList{"12.0", "0,000", "0,000", "10", "0,000", "0,000",
                                             "8",    "0,000", "0,000", "6",  "0,000", "0,000"};
        // With no step in column 9 the fish size is the same in all four boxes, which shows the
        // conversion of the base alone.
        QTest::newRow("fish size base 300") << "8=300" << QStringList{"",   "0,000", "0,532", "1",  "0,000", "0,532",
                                                                      "-4", "0,000", "0,532", "-3", "0,000", "0,532"};
        QTest::newRow("fish size base 1000") << "8=1000" << QStringList{"",   "0,000", "1,772", "1",  "0,000", "1,772",
                                                                        "-4", "0,000", "1,772", "-3", "0,000", "1,772"};
        QTest::newRow("trailing blank ends the weight, keeping its point")
            << "12=1.5 "
            << QStringList{"", "1,500", "0,000", "1", "1,500", "0,000", "-4", "1,500", "0,000", "-3", "7,500", "0,000"};
        // Reading stops at the comma, so "1,5" counts as 1 even though the German locale writes
        // computed numbers with a comma. The last weight is 5 * 1 = 5.
        QTest::newRow("a comma in a cell is no decimal mark")
            << "12=1,5"
            << QStringList{"", "1,000", "0,000", "1", "1,000", "0,000", "-4", "1,000", "0,000", "-3", "5,000", "0,000"};
    }
    void sizeBoxes() {
        QFETCH(QString, cells);
        QFETCH(QStringList, shown);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.writeRecords("baits.st3", kBaitColumns, {record(kBaitColumns, cells)});
        const auto window = fixture.createMainWindow();
        QStringList texts;
        for (const char* box : {"1Min", "1Max", "5Min", "5Max"}) {
            for (const char* field : {"HookSize", "Weight", "FishSize"}) {
                // Builds names such as "LabelBait1MinHookSize". The nesting of the loops gives the
                // order in which the rows list their twelve texts.
                texts << shownText(window.get(), (QByteArray("LabelBait") + box + field).constData());
            }
        }
        QCOMPARE(texts, shown);
    }

    // "threeWay" is what multi, feeder and loose show: only "1" and "0" have a word, anything else
    // is blank. "twoWay" is what hookbait and hairrig show: "1" is yes and anything else is no.
    void flags_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("threeWay");
        QTest::addColumn<QString>("twoWay");
        QTest::newRow("one") << "1"
                             << "yes"
                             << "yes";
        QTest::newRow("zero") << "0"
                              << "no"
                              << "no";
        QTest::newRow("two") << "2"
                             << ""
                             << "no";
        QTest::newRow("empty") << ""
                               << ""
                               << "no";
        // The cell is compared as text, not as a number, so the blank in "1 " is enough to stop it
        // from counting as 1.
        QTest::newRow("one and a blank") << "1 "
                                         << ""
                                         << "no";
        QTest::newRow("yes") << "yes"
                             << ""
                             << "no";
    }
    void flags() {
        QFETCH(QString, cell);
        QFETCH(QString, threeWay);
        QFETCH(QString, twoWay);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.writeRecords("baits.st3", kBaitColumns,
                             {record(kBaitColumns, QString("3=%1;4=%1;5=%1;6=%1;7=%1").arg(cell))});
        fixture.writeRecords("gbaits.st3", kGroundbaitColumns,
                             {record(kGroundbaitColumns, QString("4=%1;5=%1").arg(cell))});
        const auto window = fixture.createMainWindow();
        for (const char* name :
             {"LabelBaitMulti", "LabelBaitFeeder", "LabelBaitLoose", "LabelGBaitMulti", "LabelGBaitFeeder"}) {
            QCOMPARE(shownText(window.get(), name), threeWay);
        }
        for (const char* name : {"LabelBaitHookbait", "LabelBaitHairrig"}) {
            QCOMPARE(shownText(window.get(), name), twoWay);
        }
    }

    // A type outside the table leaves "Type:" with the word of the record shown before.
    void unlistedTypeKeepsWord_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("cell");
        const std::pair<Category, const char*> pages[] = {{Category::Baits, "baits"},
                                                          {Category::Groundbaits, "groundbaits"}};
        for (const auto& [category, page] : pages) {
            // "01", " 1" and "1 " would all be read as 1 by a lenient number conversion. They
            // count as unlisted because the type is matched by its exact text.
            for (const char* cell : {"11", "12", "01", " 1", "1 ", ""}) {
                // The quotes in the row name make blanks and the empty cell visible in the test
                // output. The category is stored as an int and cast back in the test.
                QTest::addRow("%s, \"%s\"", page, cell) << int(category) << QString::fromLatin1(cell);
            }
        }
    }
    void unlistedTypeKeepsWord() {
        QFETCH(int, category);
        QFETCH(QString, cell);
        const bool baits = Category(category) == Category::Baits;
        const int columns = baits ? kBaitColumns : kGroundbaitColumns;
        const QString typeColumn = baits ? "16" : "3";
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        // The first record has the listed type 4, which puts "fruit" on the page. The second holds
        // the cell under test and a different title.
        fixture.writeRecords(baits ? "baits.st3" : "gbaits.st3", columns,
                             {record(columns, "0=Fruit bait;" + typeColumn + "=4"),
                              record(columns, "0=Odd bait;" + typeColumn + "=" + cell)});
        const auto window = fixture.createMainWindow();
        const char* type = baits ? "LabelBaitType" : "LabelGBaitType";
        QCOMPARE(shownText(window.get(), type), QString("fruit"));

        window->list(Category(category))->selectFromUser(1);
        // The new title proves that the second record was really filled in. Without this check the
        // old word would also pass if the selection had done nothing.
        QCOMPARE(shownText(window.get(), baits ? "Label559" : "Label645"), QString("Odd bait"));
        QCOMPARE(shownText(window.get(), type), QString("fruit"));
    }

    void groundbaitRowWithoutCells() {
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.writeRecords(
            "gbaits.st3", kGroundbaitColumns,
            {record(kGroundbaitColumns, kGroundbaitInEveryColumn + ";3=4"), QStringList(kGroundbaitColumns)});
        fixture.writeGameFile("graphics/bait/shared.bmp", pictureBytes(Qt::blue, "BMP", {30, 20}));
        fixture.installGame();
        const auto window = fixture.createMainWindow();
        auto* picture = control<TImage>(window.get(), "Image8");
        // The picture has to be visible for the first record, otherwise finding it hidden at the
        // end would prove nothing.
        QVERIFY(!picture->isHidden());

        window->list(Category::Groundbaits)->selectFromUser(1);
        for (const char* name :
             {"Label645", "LabelGBaitCreator", "LabelGBaitAddon", "Label646", "LabelGBaitMulti", "LabelGBaitFeeder",
              "LabelGBaitDispers", "LabelGBaitFresh", "LabelGBaitSea", "LabelGBaitSight", "LabelGBaitMove",
              "LabelGBaitSmell", "LabelGBaitProtein", "LabelGBaitSour", "LabelGBaitFat"}) {
            QVERIFY2(shownText(window.get(), name).isEmpty(), name);
        }
        QCOMPARE(shownText(window.get(), "LabelGBaitType"), QString("fruit"));
        // Three empty colour cells count as 0, 0, 0.
        QCOMPARE(control<TShape>(window.get(), "Shape10")->brushColour(), QColor(Qt::black));
        QVERIFY(picture->isHidden());
    }

    // Right moves into the hidden column 1 of the same bait, which fills the page again from that row.
    void rightKeyRefillsTheSameBait() {
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.writeRecords("baits.st3", kBaitColumns,
                             {record(kBaitColumns, "0=Maggot"), record(kBaitColumns, "0=Caster;16=1"),
                              record(kBaitColumns, "0=Hemp;16=2")});
        const auto window = fixture.createMainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The list must be on the current tab of a shown window to be laid out and to take real
        // mouse and key events.
        window->PageControl1->setCurrentWidget(window->page(Category::Baits));
        TStringGrid* list = window->list(Category::Baits);
        // Rows count from 0 with no heading row, so row 1 is "Caster". The click goes to the
        // viewport, while the key press below goes to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(1).center());
        QCOMPARE(shownText(window.get(), "Label559"), QString("Caster"));
        QCOMPARE(shownText(window.get(), "LabelBaitType"), QString("insect"));

        // A fill reads the table afresh, so a changed cell shows whether the key ran one.
        list->cells().setCell(0, 1, "Caster again");
        QTest::keyClick(list, Qt::Key_Right);
        // The selection moved one column to the right and stayed on the same row, so the refill
        // comes from a change of column alone.
        QCOMPARE(list->col(), 1);
        QCOMPARE(list->row(), 1);
        QCOMPARE(shownText(window.get(), "Label559"), QString("Caster again"));
        QCOMPARE(shownText(window.get(), "LabelBaitType"), QString("insect"));
    }

private:
    // Declared before m_window, so that the window is also destroyed first if cleanupTestCase()
    // has not reset them.
    std::unique_ptr<ProgramFixture> m_fixture;
    std::unique_ptr<TForm1> m_window;
};

int main(int argc, char** argv) {
    // Before anything reads the system locale.
    qputenv("LC_ALL", "de_DE.UTF-8");
    // The application must exist before any widget is created. It is declared before the test
    // object and so outlives the window the test may still hold.
    QApplication app(argc, argv);
    TestBaitPages test;
    // Returns the number of failed tests as the exit code, 0 when all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_baitpages.moc"
