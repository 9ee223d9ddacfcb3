#pragma once

#include "pages/rules/CellRules.h"

#include <iterator>

// What the Baits and Groundbaits pages share: the bait type table and the
// rows of their ingredient and attraction boxes.

// The bait type table: the code in column 16 (Baits) or 3 (Groundbaits) gives
// the word of "Type:". Any other text leaves the field as it was, so decode it
// with UnlistedCode::KeepText.
inline constexpr CodeWord kBaitTypes[] = {
    {"1", "insect"},        {"2", "seed"},      {"3", "vegetable"}, {"4", "fruit"},        {"5", "flora"},
    {"6", "flying insect"}, {"7", "shellfish"}, {"8", "fish"},      {"9", "small animal"}, {"10", "processed"},
};

// One caption-and-value row of a bait box. `role` names its two labels after
// the page's prefix: "LabelBait" + role is the value, + "Caption" the caption.
struct BaitRow {
    const char* role;
    const char* caption;
    const char* placeholder;
};

// The ingredient box, one row per column, in column order.
inline constexpr BaitRow kBaitIngredientRows[] = {
    {"Protein", "Protein", "Label24"},  {"Starch", "Starch", "Label24"}, {"Carbo", "Carbo", "Label24"},
    {"Sweet", "Sweet", "Label24"},      {"Sour", "Sour", "100 (100)"},   {"Bitter", "Bitter", "Label24"},
    {"Spicy", "Spicy", "Label24"},      {"Citrus", "Citrus", "Label24"}, {"Blood", "Blood", "Label24"},
    {"FishOil", "Fish/oil", "Label24"}, {"Fat", "Fat", "Label24"},
};
inline constexpr int kBaitIngredientCount = int(std::size(kBaitIngredientRows));

// The attraction box, one row per column, in column order.
inline constexpr BaitRow kBaitAttractionRows[] = {
    {"Sight", "sight", "Label42"},
    {"Move", "move", "100 (100)"},
    {"Smell", "smell", "Label42"},
};
inline constexpr int kBaitAttractionCount = int(std::size(kBaitAttractionRows));

// The " Water " box, in screen order.
inline constexpr BaitRow kBaitWaterRows[] = {
    {"Fresh", "fresh", "Label37"},
    {"Sea", "sea", "Label37"},
};
