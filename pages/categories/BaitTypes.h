#pragma once

#include "pages/rules/CellRules.h"

// The bait type table of the Baits and Groundbaits pages; any other cell leaves "Type:" as it is.
inline constexpr CodeWord BaitTypes[] = {
    {.code = "1", .word = "insect"},     {.code = "2", .word = "seed"},  {.code = "3", .word = "vegetable"},
    {.code = "4", .word = "fruit"},      {.code = "5", .word = "flora"}, {.code = "6", .word = "flying insect"},
    {.code = "7", .word = "shellfish"},  {.code = "8", .word = "fish"},  {.code = "9", .word = "small animal"},
    {.code = "10", .word = "processed"},
};
