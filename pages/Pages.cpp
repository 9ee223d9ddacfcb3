/*
 * Builds one page for each entry of pageOrder(), so index i in the array is the i-th page.
 */
#include "pages/Pages.h"

std::array<CategoryPage*, CategoryCount> createCategoryPages(QWidget* parent, const PageContext& context) {
    std::array<CategoryPage*, CategoryCount> pages{};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i] = new CategoryPage(describe(pageOrder()[i]), context, parent);
    }
    return pages;
}
