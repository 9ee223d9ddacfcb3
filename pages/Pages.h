#pragma once

#include "pages/CategoryPage.h"

#include <array>

// The ten tackle categories, in the main window's page order.
enum class Category { Lures, Flies, Hooks, Lines, Floats, Reels, Feeders, Rods, Baits, Groundbaits };
inline constexpr int CategoryCount = 10;

// What the main window needs to know of each category's page.
struct CategoryInfo {
    Category category;
    const char* tabCaption;
    const char* tableFile;
    int columns; // columns the table file carries
    int nameColumnWidth;
};

const CategoryInfo& categoryInfo(Category category);

// Creates the ten category pages, in page order, as children of `parent`.
std::array<CategoryPage*, CategoryCount> createCategoryPages(QWidget* parent, PageContext context);
