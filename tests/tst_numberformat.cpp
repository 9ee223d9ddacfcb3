/*
 * Checks the two functions that turn table cells into numbers and numbers into text.
 * realNumberRule takes the longest number at the start of a cell and gives 0 where there is none,
 * so bad input yields a value and not an error. formatFixed rounds to a number of significant
 * digits and of decimals, and changes to scientific form when the integer part has more digits
 * than the precision. Cases are rows of value and expected result; the decimal separator has a
 * test of its own.
 */
#include "TestData.h"
#include "pages/rules/NumberFormat.h"

#include <QTest>
#include <cfloat>
#include <cmath>
#include <limits>

class TestNumberFormat : public QObject {
    Q_OBJECT

private slots:
    void realNumberRule_data();
    void realNumberRule();
    void formatFixed_data();
    void formatFixed();
    void separatorIsUsedInEveryForm();
};

void TestNumberFormat::realNumberRule_data() {
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<double>("expected");

    const double inf = std::numeric_limits<double>::infinity();

    QTest::newRow("empty") << QByteArray() << 0.0;
    QTest::newRow("blanks") << QByteArray("   ") << 0.0;
    QTest::newRow("point alone") << QByteArray(".") << 0.0;
    QTest::newRow("sign alone") << QByteArray("-") << 0.0;
    // An exponent counts only after at least one digit of the number proper.
    QTest::newRow("exponent without mantissa") << QByteArray(".e5") << 0.0;
    QTest::newRow("letters") << QByteArray("abc") << 0.0;
    QTest::newRow("two signs") << QByteArray("--5") << 0.0;
    // Only spaces are skipped at the front; a tab ends the reading before any digit is found.
    QTest::newRow("tab is not a blank") << QByteArray("\t5") << 0.0;
    QTest::newRow("leading blanks and plus") << QByteArray("  +7") << 7.0;
    QTest::newRow("whole form") << QByteArray("-2.5e1") << -25.0;
    QTest::newRow("lower exponent with sign") << QByteArray("1e-2") << 0.01;
    QTest::newRow("fraction only") << QByteArray(".5") << 0.5;
    QTest::newRow("negative fraction only") << QByteArray("-.5") << -0.5;
    QTest::newRow("trailing point") << QByteArray("1.") << 1.0;
    // A character outside the form ends the number; the digits are not glued.
    QTest::newRow("trailing blank keeps the point") << QByteArray("1.5 ") << 1.5;
    QTest::newRow("letters after digits") << QByteArray("12abc") << 12.0;
    QTest::newRow("letters keep the sign") << QByteArray("-12abc") << -12.0;
    QTest::newRow("comma is not a decimal mark") << QByteArray("1,5") << 1.0;
    QTest::newRow("second point") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("exponent without digits") << QByteArray("1.5e") << 1.5;
    QTest::newRow("exponent sign without digits") << QByteArray("-1.5E+") << -1.5;
    QTest::newRow("exponent then garbage") << QByteArray("2E3kg") << 2000.0;
    // Reading stops at the x, which leaves the leading 0.
    QTest::newRow("hex is not read") << QByteArray("0x10") << 0.0;
    // The literal is split because "\05" would be a single octal escape, and the length 3 is given
    // because a QByteArray made from a plain C string would end at the NUL.
    QTest::newRow("NUL ends the number") << QByteArray("4\0"
                                                       "5",
                                                       3)
                                         << 4.0;
    QTest::newRow("many digits round correctly") << QByteArray("0.1000000000000000000000000001") << 0.1;
    QTest::newRow("overflow is infinite") << QByteArray("1e400") << inf;
    // The exponent itself does not fit a signed 64-bit integer, so it must be limited while it is
    // read, not wrapped round to some small or negative value.
    QTest::newRow("negative overflow") << QByteArray("-1.5e99999999999999999999") << -inf;
    QTest::newRow("overflow by digits") << (QByteArray("1") + QByteArray(400, '0')) << inf;
    // 500 leading zeros add nothing to the size: the value is 9e400, beyond the largest double of
    // about 1.8e308.
    QTest::newRow("overflow despite leading zeros") << (QByteArray(500, '0') + "9e400") << inf;
    QTest::newRow("underflow is zero") << QByteArray("1e-400") << 0.0;
    // The 1 stands in the 401st decimal place, so the value is 1e-401 * 1e20 = 1e-381, below the
    // smallest double of about 4.9e-324. The exponent and the place of the digits have to be taken
    // together.
    QTest::newRow("underflow from fraction zeros") << ("0." + QByteArray(400, '0') + "1e20") << 0.0;
    // A zero stays zero whatever the exponent; it must not become infinite.
    QTest::newRow("zero with huge exponent") << QByteArray("0e99999") << 0.0;
}

void TestNumberFormat::realNumberRule() {
    QFETCH(QByteArray, cell);
    QFETCH(double, expected);
    // The leading :: is needed because the test slot has the same name as the function and hides
    // it inside the class. QCOMPARE allows doubles a small relative difference, but where 0 is
    // expected the result must be exactly 0.
    QCOMPARE(::realNumberRule(view(cell)), expected);
}

void TestNumberFormat::formatFixed_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    // Hook sizes: no decimals, 5 digits.
    QTest::newRow("zero hook") << 0.0 << 5 << 0 << "0";
    QTest::newRow("negative hook") << -4.0 << 5 << 0 << "-4";
    QTest::newRow("half rounds away from zero") << 2.5 << 5 << 0 << "3";
    QTest::newRow("negative half rounds away from zero") << -2.5 << 5 << 0 << "-3";
    // The sign goes when the rounded digits are all zero, and stays when one is left: with three
    // decimals -0.0004 gives 0.000 but -0.0005 gives -0.001.
    QTest::newRow("negative rounding to zero has no sign") << -0.4 << 5 << 0 << "0";
    QTest::newRow("negative zero has no sign") << -0.0 << 5 << 0 << "0";
    QTest::newRow("five digits at the limit") << 12345.5 << 5 << 0 << "12346";
    QTest::newRow("below half at the limit") << 12345.4 << 5 << 0 << "12345";
    QTest::newRow("six integer digits go scientific") << 123456.0 << 5 << 0 << "1.2346E+5";
    // The form is chosen after rounding: 99999.5 becomes 100000, which has six digits against a
    // precision of 5. The scientific form drops trailing zeros, hence 1E+5.
    QTest::newRow("rounding up to six digits goes scientific") << 99999.5 << 5 << 0 << "1E+5";
    // One below the smallest 32-bit integer, so rounding by way of an int would fail here.
    QTest::newRow("negative scientific") << -2147483649.0 << 5 << 0 << "-2.1475E+9";

    // Weights and fish sizes: three decimals, 7 digits.
    QTest::newRow("zero amount") << 0.0 << 7 << 3 << "0.000";
    QTest::newRow("trailing zeros shown") << 1.5 << 7 << 3 << "1.500";
    QTest::newRow("half a thousandth rounds up") << 0.0005 << 7 << 3 << "0.001";
    QTest::newRow("below half a thousandth") << 0.000499 << 7 << 3 << "0.000";
    QTest::newRow("negative half a thousandth") << -0.0005 << 7 << 3 << "-0.001";
    QTest::newRow("negative tiny has no sign") << -0.0004 << 7 << 3 << "0.000";
    // The double nearest to 1.0005 lies slightly below it, so rounding the exact binary value
    // would give 1.000. The half is judged on the decimal digits instead.
    QTest::newRow("decimal half, binary below") << 1.0005 << 7 << 3 << "1.001";
    QTest::newRow("carry into the integer part") << 0.9995 << 7 << 3 << "1.000";
    QTest::newRow("carry adds an integer digit") << 999.9995 << 7 << 3 << "1000.000";
    // Seven digits leave room for two decimals, 12345.68; the third is filled with a zero to keep
    // the asked number of decimals.
    QTest::newRow("precision cuts decimals") << 12345.6789 << 7 << 3 << "12345.680";
    QTest::newRow("precision cuts all decimals") << 1234567.8 << 7 << 3 << "1234568.000";
    QTest::newRow("precision in the last decimal") << 1234.5675 << 7 << 3 << "1234.568";
    QTest::newRow("eight integer digits go scientific") << 12345678.0 << 7 << 3 << "1.234568E+7";
    QTest::newRow("rounding up to eight digits goes scientific") << 9999999.6 << 7 << 3 << "1E+7";
    QTest::newRow("largest double") << DBL_MAX << 7 << 3 << "1.797693E+308";
    // Small values do not go scientific; they round to zero at the last decimal.
    QTest::newRow("smallest double") << 4.9406564584124654e-324 << 7 << 3 << "0.000";
    // 300 * 1.7719 / 1000 = 0.53157, which rounds to 0.532.
    QTest::newRow("fish size of 300") << 300 * 1.7719 / 1000 << 7 << 3 << "0.532";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 7 << 3 << "INF";
    QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity() << 7 << 3 << "-INF";
    QTest::newRow("not a number") << std::nan("") << 7 << 3 << "NAN";
}

void TestNumberFormat::formatFixed() {
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(::formatFixed(value, precision, decimals, QLatin1Char('.')), expected);
}

// The separator is a parameter and must appear in both the fixed and the scientific form.
void TestNumberFormat::separatorIsUsedInEveryForm() {
    QCOMPARE(::formatFixed(-0.532, 7, 3, QLatin1Char(',')), QString("-0,532"));
    QCOMPARE(::formatFixed(12345678.0, 7, 3, QLatin1Char(',')), QString("1,234568E+7"));
}

// No application object is made, as the tests use plain values and no widgets or event loop.
QTEST_APPLESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
