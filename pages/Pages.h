#pragma once

#include "pages/CategoryPage.h"
#include "pages/categories/Categories.h"

#include <array>

// Creates the ten category pages, in page order, as children of `parent`.
std::array<CategoryPage*, CategoryCount> createCategoryPages(QWidget* parent, const PageContext& context);
