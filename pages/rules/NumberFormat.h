#pragma once

#include "pages/rules/CellRules.h"

#include <QChar>
#include <QString>
#include <string_view>

// Reading real numbers from cells and writing them for display.

// The real-number rule: never fails and is defined for any bytes. After
// leading spaces, the longest leading part of the cell that has the form
//     [+|-] digits [. digits] [(e|E) [+|-] digits]
// is the number, sign included. Either run of mantissa digits may be empty
// (".5" and "1." are numbers), but the exponent needs a digit ("1.5e" is 1.5).
// A part without mantissa digits gives 0: "", ".", "-", "abc". The decimal mark
// is always the point, whatever the locale ("1,5" is 1). A number too large for
// a double gives an infinity of its sign; one too small gives zero.
double realNumberRule(std::string_view cell);

// The real-number rule with how much of the cell it read.
struct RealRead {
    double value;
    NumberReading reading;
};
RealRead readReal(std::string_view cell);

// Fixed-point text of `value` with exactly `decimals` decimals and at most
// `precision` significant digits:
//  - the value is rounded half away from zero at whichever of the two limits
//    comes first, going by its shortest decimal form (so 1.0005 rounds up to
//    1.001 although the double lies just below it); digits lost to the
//    precision are shown as zeros (1234567.8 with 7 digits is "1234568.000");
//  - a minus leads a negative value, but not one that rounds to zero;
//  - when the rounded value has more integer digits than `precision`, it is
//    written in scientific form instead: the significant digits without
//    trailing zeros and "E" with a signed exponent ("1.2346E+5");
//  - an infinity is "INF" or "-INF", a NaN "NAN".
// `precision` below 1 counts as 1 and `decimals` below 0 as 0.
QString formatFixed(double value, int precision, int decimals, QChar decimalSeparator);

// The same with the decimal separator of the user's number settings.
QString formatFixed(double value, int precision, int decimals);

// The decimal separator of QLocale::system() (a comma under a German locale).
QChar systemDecimalSeparator();
