#pragma once

#include "pages/categories/CategoryDescription.h"

#include <array>
#include <string_view>

// The ten tackle categories and their descriptions.

inline constexpr int CategoryCount = 10;

// The column of a hook's REF code: lures and flies name their hook by it.
inline constexpr int HookRefCodeColumn = 1;

using CategoryOrder = std::array<Category, CategoryCount>;

const CategoryDescription& describe(Category category);

// The main window's page order (the program page stands between Rods and Baits).
const CategoryOrder& pageOrder();
// The order in which start-up loads the tables.
const CategoryOrder& loadOrder();
// The order in which start-up sets the widths of the lists' name columns.
const CategoryOrder& nameWidthOrder();
// The order of the rows of the program page's Statistics box.
const CategoryOrder& statisticsOrder();

// The category whose command-line name is `key` ("lures" ... "gbaits"), or nullptr.
const CategoryDescription* findCategory(std::string_view key);
