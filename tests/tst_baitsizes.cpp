/*
 * Checks the texts of the four size boxes that baitSizeBoxes works out from one bait's cells: a
 * hook size, a weight and a smallest fish size in each. The table-driven cases turn a short text
 * into cells, hand them over through a reader function with "." as the decimal sign, and compare
 * all twelve texts at once. One more case reads a row of a real table and expects commas, which is
 * why main sets the locale before the tests run.
 */
#include "pages/rules/BaitSizes.h"
#include "tables/CategoryTable.h"

#include <QTest>
#include <map>
#include <string>

namespace {

// A bait given as "column=text" pairs separated by ";"; other columns are empty.
std::map<int, std::string> bait(const QByteArray& pairs) {
    std::map<int, std::string> cells;
    // Splitting an empty text gives one empty piece. It has no "=" and is skipped, so an empty
    // text gives no cells.
    for (const QByteArray& pair : pairs.split(';')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0) {
            cells[pair.left(equals).toInt()] = pair.mid(equals + 1).toStdString();
        }
    }
    return cells;
}

QStringList texts(const BaitSizeBoxes& boxes) {
    QStringList list;
    for (const BaitSizeBox* box : {&boxes.min1, &boxes.max1, &boxes.min5, &boxes.max5}) {
        list << box->hookSize << box->weight << box->minFishSize;
    }
    return list;
}

} // namespace

class TestBaitSizes : public QObject {
    Q_OBJECT

private slots:
    void boxes_data();
    void boxes();
    void germanLocaleUsesComma();
};

void TestBaitSizes::boxes_data() {
    // The row with a value in every column shows the pattern: 1 max weighs 3 + 0.5 * (2 - 1) =
    // 3.5, 5 min 3 + 0.5 * 4 = 5, and 5 max five times 1 max, 17.5.
    QTest::addColumn<QByteArray>("cells");
    QTest::addColumn<QStringList>("expected"); // hook, weight, fish of 1 min, 1 max, 5 min, 5 max

    QTest::newRow("empty cells") << QByteArray() << QStringList{"",   "0.000", "0.000", "1",  "0.000", "0.000",
                                                                "-4", "0.000", "0.000", "-3", "0.000", "0.000"};
    // Distinct values in every column, so that a swapped column shows.
    QTest::newRow("every column in its place")
        << QByteArray("8=200;9=50;10=2;12=3;13=0.5;14=10")
        << QStringList{"10", "3.000", "0.354", "9", "3.500", "0.443", "6", "5.000", "0.709", "5", "17.500", "0.797"};
    QTest::newRow("adjust 1 makes 1 max equal 1 min")
        << QByteArray("8=300;9=100;10=1;12=2.5;13=1;14=7")
        << QStringList{"7", "2.500", "0.532", "7", "2.500", "0.532", "3", "6.500", "1.240", "3", "12.500", "1.240"};
    // The first box repeats the cell's text, while the others count with it as 12: 12 - (3 - 1) =
    // 10, 12 - 4 = 8 and 8 - 2 = 6.
    QTest::newRow("hook size text shown as written")
        << QByteArray("10=3;14=12.0")
        << QStringList{"12.0", "0.000", "0.000", "10", "0.000", "0.000", "8", "0.000", "0.000", "6", "0.000", "0.000"};
    QTest::newRow("fish size of 1000") << QByteArray("8=1000")
                                       << QStringList{"",   "0.000", "1.772", "1",  "0.000", "1.772",
                                                      "-4", "0.000", "1.772", "-3", "0.000", "1.772"};
    QTest::newRow("trailing blank ends the number")
        << QByteArray("12=1.5 ;14= 4 ")
        << QStringList{" 4 ", "1.500", "0.000", "5", "1.500", "0.000", "0", "1.500", "0.000", "1", "7.500", "0.000"};
    QTest::newRow("comma ends the number")
        << QByteArray("12=1,5")
        << QStringList{"", "1.000", "0.000", "1", "1.000", "0.000", "-4", "1.000", "0.000", "-3", "5.000", "0.000"};
    // Here "-2 " counts as 2, so 1 max weighs 1 * (2 - 1) = 1. In the next row, without the blank,
    // it weighs 1 * (-2 - 1) = -3.
    QTest::newRow("adjust followed by a blank loses its sign")
        << QByteArray("10=-2 ;13=1")
        << QStringList{"", "0.000", "0.000", "-1", "1.000", "0.000", "-4", "4.000", "0.000", "-5", "5.000", "0.000"};
    QTest::newRow("negative adjust") << QByteArray("10=-2;13=1")
                                     << QStringList{"",   "0.000", "0.000", "3",  "-3.000",  "0.000",
                                                    "-4", "4.000", "0.000", "-1", "-15.000", "0.000"};
    QTest::newRow("adjust at the integer limit does not overflow")
        << QByteArray("10=-2147483648") << QStringList{"",   "0.000", "0.000", "2.1475E+9", "0.000", "0.000",
                                                       "-4", "0.000", "0.000", "2.1475E+9", "0.000", "0.000"};
    // The 1 min weight is infinite; the other boxes add minus infinity to it, which is not a
    // number.
    QTest::newRow("overflowing weight") << QByteArray("12=1e999;13=-1e999;10=2")
                                        << QStringList{"",   "INF", "0.000", "-1", "NAN", "0.000",
                                                       "-4", "NAN", "0.000", "-5", "NAN", "0.000"};
}

void TestBaitSizes::boxes() {
    QFETCH(QByteArray, cells);
    QFETCH(QStringList, expected);

    const std::map<int, std::string> row = bait(cells);
    // The returned views point into the strings of row, so row has to live until the boxes are
    // made. A column without an entry reads as an empty cell.
    const auto reader = [&row](int column) -> std::string_view {
        const auto it = row.find(column);
        return it == row.end() ? std::string_view() : std::string_view(it->second);
    };
    QCOMPARE(texts(baitSizeBoxes(reader, QLatin1Char('.'))), expected);
}

// main() below starts the test under a German locale.
void TestBaitSizes::germanLocaleUsesComma() {
#ifdef Q_OS_WIN
    if (QLocale::system().language() != QLocale::German) {
        QSKIP("Windows takes the system locale from the user's settings, not from LC_ALL");
    }
#endif
    CategoryTable table;
    // The bait is in row 1 and row 0 stays empty, so reading the wrong row would show.
    table.setRowCount(2);
    table.setCell(8, 1, "300");
    table.setCell(12, 1, "2.5");
    table.setCell(14, 1, "7");
    const BaitSizeBoxes boxes = baitSizeBoxes(table, 1);
    QCOMPARE(boxes.min1.hookSize, QString("7"));
    QCOMPARE(boxes.min1.weight, QString("2,500"));
    QCOMPARE(boxes.min1.minFishSize, QString("0,532"));
    QCOMPARE(boxes.max5.weight, QString("12,500"));
}

// Written out in place of a QTEST_MAIN macro, so that the environment can be set before the test
// object exists.
int main(int argc, char** argv) {
    // Before anything reads the system locale.
    qputenv("LC_ALL", "de_DE.UTF-8");
    TestBaitSizes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_baitsizes.moc"
