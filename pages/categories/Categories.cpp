/*
 * Gives access to the category descriptions, by enumerator or by command-line key, and holds the
 * fixed orders in which the program goes through the categories. All of it is constant data, so
 * the returned references stay valid throughout.
 */
#include "pages/categories/Categories.h"

#include "pages/categories/AllCategories.h"

namespace {

// Must follow the order of the Category enum, because describe() uses the enumerator as index:
// Reels is 5 and finds the sixth entry.
constexpr std::array<const CategoryDescription*, CategoryCount> descriptions{
    &LuresCategory, &FliesCategory,   &HooksCategory, &LinesCategory, &FloatsCategory,
    &ReelsCategory, &FeedersCategory, &RodsCategory,  &BaitsCategory, &GroundbaitsCategory,
};

// Each order must list all ten: an entry left out would still compile and become Lures, the
// enumerator with value 0.
constexpr CategoryOrder pages{
    Category::Lures, Category::Flies,   Category::Hooks, Category::Lines, Category::Floats,
    Category::Reels, Category::Feeders, Category::Rods,  Category::Baits, Category::Groundbaits,
};

constexpr CategoryOrder loads{
    Category::Reels, Category::Rods,  Category::Lines,       Category::Hooks,   Category::Flies,
    Category::Lures, Category::Baits, Category::Groundbaits, Category::Feeders, Category::Floats,
};

constexpr CategoryOrder nameWidths{
    Category::Floats, Category::Feeders, Category::Reels, Category::Rods,  Category::Lines,
    Category::Hooks,  Category::Flies,   Category::Lures, Category::Baits, Category::Groundbaits,
};

// In the Statistics box, Reels and Rods come before Floats and Feeders.
constexpr CategoryOrder statistics{
    Category::Lures, Category::Flies,  Category::Hooks,   Category::Lines, Category::Reels,
    Category::Rods,  Category::Floats, Category::Feeders, Category::Baits, Category::Groundbaits,
};

} // namespace

const CategoryDescription& describe(Category category) {
    // The index is not checked, so the category must be a declared enumerator.
    return *descriptions[std::size_t(category)];
}

const CategoryOrder& pageOrder() {
    return pages;
}

const CategoryOrder& loadOrder() {
    return loads;
}

const CategoryOrder& nameWidthOrder() {
    return nameWidths;
}

const CategoryOrder& statisticsOrder() {
    return statistics;
}

const CategoryDescription* findCategory(std::string_view key) {
    for (const CategoryDescription* description : descriptions) {
        // Compares exactly, including case: "Baits" does not match the key "baits".
        if (description->key == key) {
            return description;
        }
    }
    return nullptr;
}
