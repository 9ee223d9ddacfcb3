#include "pages/rules/BaitSizes.h"

#include "pages/rules/CellRules.h"
#include "pages/rules/NumberFormat.h"
#include "tables/CategoryTable.h"
#include "tables/CellText.h"

namespace {

constexpr int kHookPrecision = 5;
constexpr int kHookDecimals = 0;
constexpr int kAmountPrecision = 7;
constexpr int kAmountDecimals = 3;

// Fish sizes are stored in units of 1.7719 grams.
double toKilograms(double units) {
    return units * 1.7719 / 1000;
}

} // namespace

BaitSizeBoxes baitSizeBoxes(const BaitCellReader& cell, QChar decimalSeparator) {
    // Column 10 is an integer; it takes part in the arithmetic as a double so
    // that no step can overflow.
    const double adjust = integerRule(cell(BaitColumns::SizeAdjust));
    const double hook = realNumberRule(cell(BaitColumns::HookSize));
    const double weight = realNumberRule(cell(BaitColumns::WeightBase));
    const double fish = realNumberRule(cell(BaitColumns::FishSizeBase));
    const double weightStep = realNumberRule(cell(BaitColumns::WeightStep));
    const double fishStep = realNumberRule(cell(BaitColumns::FishSizeStep));

    const auto hookText = [&](double value) {
        return formatFixed(value, kHookPrecision, kHookDecimals, decimalSeparator);
    };
    const auto amountText = [&](double value) {
        return formatFixed(value, kAmountPrecision, kAmountDecimals, decimalSeparator);
    };

    const double max1Weight = weight + (adjust - 1) * weightStep;
    const double max1Fish = fish + (adjust - 1) * fishStep;

    BaitSizeBoxes boxes;
    boxes.min1 = {cellDisplayText(cell(BaitColumns::HookSize)), amountText(weight), amountText(toKilograms(fish))};
    boxes.max1 = {hookText(hook - adjust + 1), amountText(max1Weight), amountText(toKilograms(max1Fish))};
    boxes.min5 = {hookText(hook - 4), amountText(weight + 4 * weightStep),
                  amountText(toKilograms(fish + 4 * fishStep))};
    // Five baits weigh five times one, but the hook and fish sizes of " 5 max "
    // are four further size steps beyond " 1 max ".
    boxes.max5 = {hookText(hook - adjust - 3), amountText(5 * max1Weight),
                  amountText(toKilograms(max1Fish + 4 * fishStep))};
    return boxes;
}

BaitSizeBoxes baitSizeBoxes(const CategoryTable& baits, int row) {
    return baitSizeBoxes([&](int column) { return baits.cell(column, row); }, systemDecimalSeparator());
}
