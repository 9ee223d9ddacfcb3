#include "pages/Pages.h"

#include "pages/BaitsPage.h"
#include "pages/FeedersPage.h"
#include "pages/FliesPage.h"
#include "pages/FloatsPage.h"
#include "pages/GroundbaitsPage.h"
#include "pages/HooksPage.h"
#include "pages/LinesPage.h"
#include "pages/LuresPage.h"
#include "pages/ReelsPage.h"
#include "pages/RodsPage.h"

namespace {

const std::array<CategoryInfo, CategoryCount> categories{{
    {Category::Lures, "Lures", "lures.st3", 53, 200},
    {Category::Flies, "Flies", "flies.st3", 52, 200},
    {Category::Hooks, "Hooks", "hooks.st3", 15, 233},
    {Category::Lines, "Lines", "lines.st3", 11, 233},
    {Category::Floats, "Floats", "floats.st3", 21, 233},
    {Category::Reels, "Reels", "reels.st3", 14, 233},
    {Category::Feeders, "Feeders", "feeders.st3", 8, 233},
    {Category::Rods, "Rods", "rods.st3", 14, 233},
    {Category::Baits, "Baits", "baits.st3", 39, 240},
    {Category::Groundbaits, "Groundbaits", "gbaits.st3", 28, 240},
}};

} // namespace

const CategoryInfo& categoryInfo(Category category) {
    return categories[std::size_t(category)];
}

std::array<CategoryPage*, CategoryCount> createCategoryPages(QWidget* parent, PageContext context) {
    return {
        new LuresPage(context, parent),       new FliesPage(context, parent),  new HooksPage(context, parent),
        new LinesPage(context, parent),       new FloatsPage(context, parent), new ReelsPage(context, parent),
        new FeedersPage(context, parent),     new RodsPage(context, parent),   new BaitsPage(context, parent),
        new GroundbaitsPage(context, parent),
    };
}
