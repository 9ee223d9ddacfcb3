#include "Pages.h"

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

// A page that so far holds only its list.
class ListOnlyPage : public CategoryPage {
public:
    ListOnlyPage(const char* pageName, const char* listName, const QRect& place, int ownColumns, bool wholeRows,
                 PageContext context, QWidget* parent)
        : CategoryPage(QString::fromLatin1(pageName), context, parent) {
        if (wholeRows) {
            m_list = addList<TBrenkStringGrid1>(listName, place, ownColumns);
        } else {
            m_list = addList<TStringGrid>(listName, place, ownColumns);
        }
    }
    TStringGrid* list() const override { return m_list; }

private:
    TStringGrid* m_list = nullptr;
};

} // namespace

const CategoryInfo& categoryInfo(Category category) {
    return categories[std::size_t(category)];
}

std::array<CategoryPage*, CategoryCount> createCategoryPages(QWidget* parent, PageContext context) {
    return {
        new ListOnlyPage("TabSheet1", "StringGrid1", {8, 5, 200, 252}, 53, true, context, parent),
        new ListOnlyPage("TabSheet2", "BrenkStringGrid13", {8, 5, 200, 253}, 52, true, context, parent),
        new ListOnlyPage("TabSheet3", "BrenkStringGrid11", {8, 5, 233, 345}, 15, true, context, parent),
        new ListOnlyPage("TabSheet4", "BrenkStringGrid12", {8, 5, 233, 340}, 10, true, context, parent),
        new ListOnlyPage("TabSheet5", "StringGridFloat", {8, 5, 233, 356}, 9, true, context, parent),
        new ListOnlyPage("TabSheet6", "BrenkStringGrid14", {8, 5, 233, 356}, 14, true, context, parent),
        new ListOnlyPage("TabSheet7", "StringGridFeeder", {8, 5, 233, 364}, 10, true, context, parent),
        new ListOnlyPage("TabSheet8", "BrenkStringGrid15", {8, 5, 233, 362}, 13, true, context, parent),
        new ListOnlyPage("TabSheet14", "StringGridBait", {12, 9, 201, 256}, 39, false, context, parent),
        new ListOnlyPage("TabSheet15", "StringGridGBait", {6, 7, 201, 257}, 28, false, context, parent),
    };
}
