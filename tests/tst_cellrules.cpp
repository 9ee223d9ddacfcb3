/*
 * Checks how the text of a table cell becomes a number, a colour component, a word or a text with
 * its unit. Each slot ending in _data fills a table of named rows, and QtTest then runs the slot
 * of the same name once for each row, which fetches the columns and compares the result. The two
 * slots for codes also share small constant code tables defined in the middle of the file. No test
 * leaves state behind for another.
 */
#include "TestData.h"
#include "pages/rules/CellRules.h"

#include <QTest>
#include <string>

class TestCellRules : public QObject {
    Q_OBJECT

private slots:
    void integerRule_data();
    void integerRule();
    void colourComponent_data();
    void colourComponent();
    void swatchOfEmptyCellsIsBlack();
    void decodeCode_data();
    void decodeCode();
    void flags_data();
    void flags();
    void unitFollowsCellText();
    void wordsAreUtf8();
};

void TestCellRules::integerRule_data() {
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<int>("expected");

    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("blanks only") << QByteArray("   ") << 0;
    QTest::newRow("sign alone") << QByteArray("-") << 0;
    QTest::newRow("lone dollar") << QByteArray("$") << 0;
    QTest::newRow("lone 0x") << QByteArray("0x") << 0;
    // A tab ends the reading like a letter does; blanks that are skipped are spaces. No digit has
    // been read by then, so the result is 0.
    QTest::newRow("tab is not a blank") << QByteArray("\t5") << 0;
    QTest::newRow("leading blanks skipped, sign kept") << QByteArray("  -42") << -42;
    QTest::newRow("zero is decimal, not a prefix") << QByteArray("0") << 0;
    QTest::newRow("leading zeros") << QByteArray("0012") << 12;
    QTest::newRow("blank between sign and digits") << QByteArray("- 5") << 0;
    QTest::newRow("hex prefix after sign") << QByteArray("-0x10") << -16;
    QTest::newRow("lower-case hex digits") << QByteArray("$ff") << 255;
    QTest::newRow("hex letter beyond F stops") << QByteArray("$1G") << 1;
    // The minus takes effect when the digits run to the end of the cell. A stray character stops
    // the reading early and returns the bare digits: "-12abc" gives 12, while "-42" gives -42.
    QTest::newRow("trailing garbage drops the sign") << QByteArray("-12abc") << 12;
    QTest::newRow("nine digits") << QByteArray("999999999") << 999999999;
    QTest::newRow("digits then a letter") << QByteArray("12a") << 12;
    QTest::newRow("largest int") << QByteArray("2147483647") << 2147483647;
    // 2147483648 is 2^31 and wraps to the smallest int. The expected value is written as a
    // subtraction because the literal 2147483648 does not fit an int.
    QTest::newRow("int max plus one wraps") << QByteArray("2147483648") << -2147483647 - 1;
    QTest::newRow("int min") << QByteArray("-2147483648") << -2147483647 - 1;
    QTest::newRow("below int min wraps") << QByteArray("-2147483649") << 2147483647;
    QTest::newRow("largest last digit wraps") << QByteArray("2147483649") << -2147483647;
    // The size of the value so far decides whether one more digit is read. After nine digits
    // 999999999 is too large and the tenth is left; 214748364, as in the rows above, still takes
    // one.
    QTest::newRow("ten digits above the cut-off stop at nine") << QByteArray("9999999999") << 999999999;
    QTest::newRow("cut-off drops the sign") << QByteArray("-9999999999") << 999999999;
    QTest::newRow("eleven digits stop at ten") << QByteArray("21474836490") << -2147483647;
    QTest::newRow("hex all ones") << QByteArray("$FFFFFFFF") << -1;
    QTest::newRow("negated hex all ones") << QByteArray("-$FFFFFFFF") << 1;
    // In 32 bits the negation of 0x80000000 is the same bit pattern, so the sign changes nothing.
    QTest::newRow("negated hex min") << QByteArray("-$80000000") << -2147483647 - 1;
    QTest::newRow("nine hex digits stop at eight") << QByteArray("$123456789") << 0x12345678;
    QTest::newRow("hex above the cut-off keeps reading") << QByteArray("0X0FFFFFFF") << 0x0FFFFFFF;
    // After eight digits the value is 0x10000000 and the ninth is not read. Reading it would shift
    // the leading 1 out of 32 bits and leave 0.
    QTest::newRow("hex cut-off") << QByteArray("$100000000") << 0x10000000;
    // The explicit length keeps the NUL in the cell; without it QByteArray would end at the 7.
    QTest::newRow("NUL byte stops reading") << QByteArray("7\0", 2) << 7;
    QTest::newRow("high byte stops reading") << QByteArray("-7\xC3") << 7;
}

void TestCellRules::integerRule() {
    QFETCH(QByteArray, cell);
    // The leading :: is needed because inside the class the slot's name hides the function under
    // test.
    QFETCH(int, expected);
    QCOMPARE(::integerRule(view(cell)), expected);
}

void TestCellRules::colourComponent_data() {
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<int>("expected");

    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("letters") << QByteArray("abc") << 0;
    QTest::newRow("number then letters") << QByteArray("12abc") << 12;
    QTest::newRow("negative then letters") << QByteArray("-12abc") << 12;
    // The component is the low byte of the number: -1 gives 255, 300 gives 300 - 256 = 44, and
    // -257 gives -257 + 512 = 255.
    QTest::newRow("minus one") << QByteArray("-1") << 255;
    QTest::newRow("blank then 7") << QByteArray(" 7") << 7;
    QTest::newRow("7 then blank") << QByteArray("7 ") << 7;
    QTest::newRow("-7 then blank drops the sign") << QByteArray("-7 ") << 7;
    QTest::newRow("dollar hex") << QByteArray("$1F") << 31;
    QTest::newRow("x hex") << QByteArray("x1F") << 31;
    QTest::newRow("0x hex") << QByteArray("0x1F") << 31;
    QTest::newRow("hex digits without prefix") << QByteArray("1F") << 1;
    QTest::newRow("decimal point") << QByteArray("255.9") << 255;
    QTest::newRow("256 wraps") << QByteArray("256") << 0;
    QTest::newRow("300 wraps") << QByteArray("300") << 44;
    QTest::newRow("two minus signs") << QByteArray("--5") << 0;
    QTest::newRow("plus sign") << QByteArray("+5") << 5;
    QTest::newRow("int min low byte") << QByteArray("-2147483648") << 0;
    QTest::newRow("-257 two's complement") << QByteArray("-257") << 255;
}

void TestCellRules::colourComponent() {
    QFETCH(QByteArray, cell);
    QFETCH(int, expected);
    // The cast makes both sides int, as QCOMPARE wants operands of one type.
    QCOMPARE(int(::colourComponent(view(cell))), expected);
}

// The second call expects three different values, so two swapped components would show.
void TestCellRules::swatchOfEmptyCellsIsBlack() {
    QCOMPARE(swatchColour("", "", ""), QColor(0, 0, 0));
    // Each cell lands in its own component.
    QCOMPARE(swatchColour("1", "-1", "300"), QColor(1, 255, 44));
}

namespace {
// "1" is a prefix of "10", which shows that whole codes are compared. The entry with the empty
// code matches an empty cell.
constexpr CodeWord kShapes[] = {{"1", "round"}, {"2", "flat"}, {"10", "cone"}, {"", "none"}};
// Under CatchAll the word of the empty code also stands for every code that is not listed.
constexpr CodeWord kLineTypes[] = {{"1", "nylon"}, {"2", "braid"}, {"", "pole elastic"}};
constexpr CodeWord kCyrillic[] = {{"1", "одинарный"}};
} // namespace

void TestCellRules::decodeCode_data() {
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<int>("whenUnlisted");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("expected");

    const int keep = int(UnlistedCode::KeepText);
    const int empty = int(UnlistedCode::Empty);
    QTest::newRow("listed code") << QByteArray("2") << keep << true << QString("flat");
    QTest::newRow("two-character code") << QByteArray("10") << keep << true << QString("cone");
    QTest::newRow("empty code listed") << QByteArray("") << keep << true << QString("none");
    QTest::newRow("prefix of a longer code") << QByteArray("1") << keep << true << QString("round");
    // Codes are matched as text, not as numbers, so "01", "1 " and "1.0" are all unlisted although
    // they look like 1.
    QTest::newRow("leading zero does not match") << QByteArray("01") << keep << false << QString();
    QTest::newRow("trailing blank does not match") << QByteArray("1 ") << keep << false << QString();
    QTest::newRow("leading blank does not match") << QByteArray(" 1") << keep << false << QString();
    QTest::newRow("decimal form does not match") << QByteArray("1.0") << keep << false << QString();
    QTest::newRow("code with a NUL after it") << QByteArray("1\0", 2) << keep << false << QString();
    // Empty yields a word that is the empty string, while KeepText yields no word at all; the
    // written column tells the two apart.
    QTest::newRow("unlisted emptied") << QByteArray("7") << empty << true << QString("");
}

void TestCellRules::decodeCode() {
    QFETCH(QByteArray, cell);
    QFETCH(int, whenUnlisted);
    QFETCH(bool, written);
    QFETCH(QString, expected);

    const auto word = ::decodeCode(view(cell), kShapes, UnlistedCode(whenUnlisted));
    QCOMPARE(word.has_value(), written);
    // An optional without a value must not be dereferenced, so the word is compared only where one
    // is expected.
    if (written) {
        QCOMPARE(*word, expected);
    }
}

void TestCellRules::flags_data() {
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<QString>("threeWay");
    QTest::addColumn<QString>("twoWay");
    QTest::addColumn<QString>("lineType");

    QTest::newRow("one") << QByteArray("1") << "yes"
                         << "yes"
                         << "nylon";
    QTest::newRow("zero") << QByteArray("0") << "no"
                          << "no"
                          << "pole elastic";
    // An unlisted 2 becomes empty in the three-way table and "no" in the two-way one, yet it is a
    // listed line type.
    QTest::newRow("two") << QByteArray("2") << ""
                         << "no"
                         << "braid";
    QTest::newRow("empty") << QByteArray("") << ""
                           << "no"
                           << "pole elastic";
    QTest::newRow("word") << QByteArray("yes") << ""
                          << "no"
                          << "pole elastic";
}

void TestCellRules::flags() {
    QFETCH(QByteArray, cell);
    QFETCH(QString, threeWay);
    QFETCH(QString, twoWay);
    QFETCH(QString, lineType);

    // An optional without a value equals no QString, so a missing word fails here even where the
    // expected text is empty.
    QCOMPARE(::decodeCode(view(cell), kYesNoFlag, UnlistedCode::Empty), threeWay);
    QCOMPARE(::decodeCode(view(cell), kYesElseNoFlag, UnlistedCode::CatchAll), twoWay);
    QCOMPARE(::decodeCode(view(cell), kLineTypes, UnlistedCode::CatchAll), lineType);
}

void TestCellRules::unitFollowsCellText() {
    QCOMPARE(withUnit("12", " kg"), QString("12 kg"));
    QCOMPARE(withUnit("", " kg"), QString(" kg"));
    // The unit is appended as it stands and the cell is not trimmed, hence the two blanks before
    // the m.
    QCOMPARE(withUnit(" 3.6 ", " m"), QString(" 3.6  m"));
}

void TestCellRules::wordsAreUtf8() {
    QCOMPARE(::decodeCode("1", kCyrillic, UnlistedCode::KeepText), QString::fromUtf8("одинарный"));
}

QTEST_APPLESS_MAIN(TestCellRules)
#include "tst_cellrules.moc"
