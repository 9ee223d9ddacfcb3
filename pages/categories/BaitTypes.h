#pragma once

#include "pages/rules/CellRules.h"

// The bait type table of the Baits and Groundbaits pages; any other cell leaves "Type:" as it is.
inline constexpr CodeWord BaitTypes[] = {
    {"1", "insect"},        {"2", "seed"},      {"3", "vegetable"}, {"4", "fruit"},        {"5", "flora"},
    {"6", "flying insect"}, {"7", "shellfish"}, {"8", "fish"},      {"9", "small animal"}, {"10", "processed"},
};
