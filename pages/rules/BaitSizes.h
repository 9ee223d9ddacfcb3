#pragma once

#include <QChar>
#include <QString>
#include <functional>
#include <string_view>

class CategoryTable;

// The Baits columns that the size boxes are worked out from.
namespace BaitColumns {
inline constexpr int FishSizeBase = 8; // minimum fish size, in units of 1.7719 grams
inline constexpr int FishSizeStep = 9;
inline constexpr int SizeAdjust = 10; // read by the integer rule, and shown as text
inline constexpr int WeightBase = 12; // grams
inline constexpr int WeightStep = 13;
inline constexpr int HookSize = 14; // shown as text in " 1 min ", read as a number for the others
} // namespace BaitColumns

// The four size boxes of the Baits page (" 1 min ", " 1 max ", " 5 min ",
// " 5 max "), worked out from a bait's cells.
//
// The numbers come from column 10 (integer rule) and columns 8, 9, 12, 13 and
// 14 (real-number rule). Hook sizes are written with no decimals and 5
// significant digits; weights (grams) and minimum fish sizes (kilograms,
// cell units x 1.7719 / 1000) with three decimals and 7 significant digits,
// in the decimal separator given or the user's own.

// The three fields of one size box, ready to show.
struct BaitSizeBox {
    QString hookSize;
    QString weight;
    QString minFishSize;
};

// All four boxes. min1.hookSize is column 14's own text, not a computed value;
// the other eleven texts are computed.
struct BaitSizeBoxes {
    BaitSizeBox min1;
    BaitSizeBox max1;
    BaitSizeBox min5;
    BaitSizeBox max5;
};

// Reads the bait's cell of a column; a missing cell reads as empty.
using BaitCellReader = std::function<std::string_view(int column)>;

BaitSizeBoxes baitSizeBoxes(const BaitCellReader& cell, QChar decimalSeparator);

// The boxes of one row of the Baits table, in the user's decimal separator.
BaitSizeBoxes baitSizeBoxes(const CategoryTable& baits, int row);
