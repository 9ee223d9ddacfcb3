#include "pages/categories/AllCategories.h"
#include "pages/categories/CommonFields.h"

namespace {

using enum Colour;

constexpr BoxDesign Feed{"GroupBox18", {269, 117, 140, 68}, "Feed ", Maroon};

constexpr FieldDesign Fields[] = {
    noteField("Label26", {264, 48}, 5),
    {.caption = {"Label518", {272, 65}, "Weight", Navy}, .value = {"Label519", {352, 65}, "10"}, .column = 2},
    // No column fills the grip row and nothing shows it.
    {.caption = {"Label6", {272, 85}, "Grip", Navy}, .value = {"Label7", {352, 85}, "10"}, .rule = rules::hidden()},
    boxRow(Feed, {"Label108", {7, 19}, "loose", Navy}, {"Label109", {86, 21}, "0", Maroon}, 3),
    boxRow(Feed, {"Label27", {9, 40}, "gbait", Navy}, {"Label107", {86, 41}, "0", Maroon}, 4),
};

constexpr FieldDesign Credits[] = {
    creatorCredit("Label22", {54, 381}, "Label23", {96, 381}, 6),
    addonCredit("Label24", {304, 381}, "Label25", {360, 381}, 7),
};

} // namespace

constinit const CategoryDescription FeedersCategory{
    .category = Category::Feeders,
    .key = "feeders",
    .tabCaption = "Feeders",
    .pageName = "TabSheet7",
    .tableFile = "feeders.st3",
    .columns = 8,
    .list = {"StringGridFeeder", {8, 5, 233, 364}, 10, ListKind::WholeRow, 233},
    .title = {.name = "Label515", .place = {256, 5, 409, 20}, .colour = Maroon},
    .fields = Fields,
    .credits = Credits,
    // Feeder pictures lie in the game's "bombs" folder, and their column comes right after the name.
    .picture = {"Image6", {264, 216, 200, 100}, "\\graphics\\bombs\\", 1},
    .statistics = {"Feeders", "Label4", 190, 15},
};
