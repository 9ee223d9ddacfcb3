/*
 * Reads doubles from cell text and writes them with a fixed number of decimals. Reading first
 * marks out the longest valid number by hand and passes exactly that stretch to std::from_chars,
 * so spaces, signs and trailing text never reach it. Writing goes the other way: the value becomes
 * its shortest decimal digits, those are rounded as text, and formatFixed() lays them out. Because
 * rounding works on decimal digits, binary error in the double does not decide a tie. The locale
 * touches only the separator that is written.
 */
#include "pages/rules/NumberFormat.h"

#include "tables/NumberScanner.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

// Whether a mantissa whose digits do not fit a double lies above its range
// rather than below: the decimal position of its first non-zero digit plus
// the exponent is positive for overflow. The exponent saturates, which
// cannot change that sign.
bool overflows(std::string_view integerDigits, std::string_view fractionDigits, std::string_view exponent) {
    // With the value seen as 0.d1d2... x 10^position, "12.5" has position 2 and "0.001" has -2.
    long long position = 0;
    const std::size_t firstInteger = integerDigits.find_first_not_of('0');
    if (firstInteger != std::string_view::npos) {
        position = static_cast<long long>(integerDigits.size() - firstInteger);
    } else {
        const std::size_t firstFraction = fractionDigits.find_first_not_of('0');
        position = -static_cast<long long>(firstFraction == std::string_view::npos ? 0 : firstFraction);
    }
    long long exponentValue = 0;
    bool negativeExponent = false;
    // The view still begins with its "e" and may hold a "+"; both are passed over. The cap keeps a
    // very long exponent from overflowing the sum.
    for (const char c : exponent) {
        if (c == '-') {
            negativeExponent = true;
        } else if (isDigit(c)) {
            exponentValue = std::min(exponentValue * 10 + (c - '0'), 1'000'000'000'000LL);
        }
    }
    return position + (negativeExponent ? -exponentValue : exponentValue) > 0;
}

// The significant digits of a finite non-negative value and the position of
// its decimal point: value = 0.d1d2d3... x 10^pointPosition.
struct Decimal {
    // No digits means zero; otherwise the first digit is not 0, which roundTo() and the scientific
    // form rely on.
    std::string digits;
    int pointPosition = 0;
};

// Takes the digits and the exponent out of the scientific text: 1.0005 gives "10005" with the
// point at 1, and 0.05, written "5e-02", gives "5" with the point at -1.
Decimal shortestDecimal(double magnitude) {
    // Shortest round-trip form, e.g. "1.0005e+00"; 64 bytes always suffice.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    if (ec != std::errc() || e == std::string_view::npos || e + 1 >= text.size()) {
        return {};
    }
    Decimal decimal;
    for (const char c : text.substr(0, e)) {
        if (isDigit(c)) {
            decimal.digits += c;
        }
    }
    // std::from_chars accepts a minus but no plus, so the plus is stepped over.
    const std::size_t exponentStart = e + 1 + (text[e + 1] == '+' ? 1 : 0);
    int exponent = 0;
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), exponent);
    decimal.pointPosition = exponent + 1;
    return decimal;
}

// Keeps `kept` significant digits, rounding half away from zero.
void roundTo(Decimal& decimal, int kept) {
    // The first digit lies beyond the place that decides the rounding, so the value becomes zero:
    // 0.00004 with three decimals has its point at -4 and keeps -1 digits.
    if (kept < 0) {
        decimal.digits.clear();
        return;
    }
    if (static_cast<std::size_t>(kept) >= decimal.digits.size()) {
        return;
    }
    // The first dropped digit alone decides. 1.0005 with three decimals keeps four of "10005"; the
    // fifth is a 5, so "1000" becomes "1001".
    const bool up = decimal.digits[static_cast<std::size_t>(kept)] >= '5';
    decimal.digits.resize(static_cast<std::size_t>(kept));
    if (!up) {
        return;
    }
    // Carries leftwards through nines: 9.9996 with three decimals turns "9999" into "0000", and
    // the lines after the loop make it "1000" with the point at 2, shown as 10.000.
    for (auto it = decimal.digits.rbegin(); it != decimal.digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Every kept digit was a 9 (or none was kept): the value gains a digit.
    decimal.digits.insert(decimal.digits.begin(), '1');
    // The inserted 1 must survive even when no digit was kept: 0.0006 with three decimals keeps
    // none, rounds up and becomes 0.001.
    decimal.digits.resize(static_cast<std::size_t>(std::max(kept, 1)));
    ++decimal.pointPosition;
}

// Positions outside the stored digits read as 0. This supplies the zeros between the point and the
// first digit of 0.05 as well as those after the last digit.
char digitAt(const Decimal& decimal, long long index) {
    if (index < 0 || index >= static_cast<long long>(decimal.digits.size())) {
        return '0';
    }
    return decimal.digits[static_cast<std::size_t>(index)];
}

} // namespace

double realNumberRule(std::string_view cell) {
    return readReal(cell).value;
}

RealRead readReal(std::string_view cell) {
    // The sign is set aside here and applied at the end, since std::from_chars would refuse a
    // leading plus.
    const auto [start, negative] = NumberScanner::sign(cell, NumberScanner::skipSpaces(cell, 0));
    std::size_t pos = skipDigits(cell, start);
    const std::string_view integerDigits = cell.substr(start, pos - start);
    std::string_view fractionDigits;
    if (pos < cell.size() && cell[pos] == '.') {
        const std::size_t fractionStart = pos + 1;
        pos = skipDigits(cell, fractionStart);
        fractionDigits = cell.substr(fractionStart, pos - fractionStart);
    }
    if (integerDigits.empty() && fractionDigits.empty()) {
        return {0.0, NumberReading::Nothing};
    }
    std::string_view exponent;
    // `pos` moves past the "e" only when a digit follows; otherwise it stays there, so "1.5e" is
    // reported as Part.
    if (pos < cell.size() && (cell[pos] == 'e' || cell[pos] == 'E')) {
        std::size_t exponentEnd = pos + 1;
        if (exponentEnd < cell.size() && (cell[exponentEnd] == '-' || cell[exponentEnd] == '+')) {
            ++exponentEnd;
        }
        const std::size_t digitsEnd = skipDigits(cell, exponentEnd);
        if (digitsEnd > exponentEnd) {
            exponent = cell.substr(pos, digitsEnd - pos);
            pos = digitsEnd;
        }
    }

    double magnitude = 0.0;
    const auto result = std::from_chars(cell.data() + start, cell.data() + pos, magnitude, std::chars_format::general);
    // std::from_chars leaves `magnitude` untouched on this error and does not say which end of the
    // range was passed, so the digits are examined.
    if (result.ec == std::errc::result_out_of_range) {
        magnitude = overflows(integerDigits, fractionDigits, exponent) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return {negative ? -magnitude : magnitude, pos < cell.size() ? NumberReading::Part : NumberReading::Whole};
}

QString formatFixed(double value, int precision, int decimals, QChar decimalSeparator) {
    if (std::isnan(value)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(value)) {
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    }
    precision = std::max(precision, 1);
    decimals = std::max(decimals, 0);

    // Zero keeps the empty Decimal; the sign is left out here and written from `value` further
    // down.
    Decimal decimal = value == 0.0 ? Decimal{} : shortestDecimal(std::fabs(value));
    // The tighter limit wins: 12.34567 with precision 7 and three decimals has its point at 2, so
    // min(7, 2 + 3) keeps five digits, "12346". The sum is taken in 64 bits so that a large
    // `decimals` cannot overflow.
    roundTo(decimal, static_cast<int>(std::min<long long>(precision, 0LL + decimal.pointPosition + decimals)));
    const bool zero = decimal.digits.find_first_not_of('0') == std::string::npos;

    QString text;
    if (value < 0 && !zero) {
        text += QLatin1Char('-');
    }
    // Tested after rounding, which can add an integer digit: 99999.6 with precision 5 and no
    // decimals becomes "10000" with the point at 6, written "1E+5".
    if (!zero && decimal.pointPosition > precision) {
        const std::size_t last = decimal.digits.find_last_not_of('0');
        text += QLatin1Char(decimal.digits[0]);
        // `last` is an index, and so also the number of digits that follow the first one.
        if (last > 0) {
            text += decimalSeparator;
            text += QLatin1String(decimal.digits.data() + 1, static_cast<qsizetype>(last));
        }
        text += QStringLiteral("E+") + QString::number(decimal.pointPosition - 1);
        return text;
    }
    if (zero || decimal.pointPosition <= 0) {
        text += QLatin1Char('0');
    } else {
        for (int i = 0; i < decimal.pointPosition; ++i) {
            text += QLatin1Char(digitAt(decimal, i));
        }
    }
    if (decimals > 0) {
        text += decimalSeparator;
        for (int i = 0; i < decimals; ++i) {
            text += QLatin1Char(zero ? '0' : digitAt(decimal, 0LL + decimal.pointPosition + i));
        }
    }
    return text;
}

QString formatFixed(double value, int precision, int decimals) {
    return formatFixed(value, precision, decimals, systemDecimalSeparator());
}

QChar systemDecimalSeparator() {
    const QString separator = QLocale::system().decimalPoint();
    // Only the first character of the locale's separator is used, and a point when it has none.
    return separator.isEmpty() ? QLatin1Char('.') : separator.at(0);
}
