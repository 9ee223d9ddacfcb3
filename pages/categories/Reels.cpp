#include "pages/categories/AllCategories.h"
#include "pages/categories/CommonFields.h"

namespace {

using enum Colour;

// An unlisted type leaves the field as it was.
constexpr CodeWord ReelTypes[] = {
    {"1", "fixed spool"}, {"2", "closed face"}, {"3", "centre pin"}, {"4", "spinning reel"}, {"5", "multiplier"},
};

// The values inside a box take the box's colour.
constexpr BoxDesign Drag{"GroupBox20", {261, 126, 188, 89}, " Drag ", Maroon};
constexpr BoxDesign Speed{"GroupBox21", {262, 220, 187, 92}, " Speed ", Purple};

constexpr FieldDesign Fields[] = {
    {.caption = {"Label497", {261, 56}, "Type", Blue},
     .value = {"Label500", {355, 55}, "инерционная с центральным барабаном"},
     .column = 1,
     .rule = rules::code(ReelTypes, UnlistedCode::KeepText)},
    {.caption = {"Label498", {261, 79}, "Autoreel", Blue},
     .value = {"Label501", {357, 78}, "нет"},
     .column = 2,
     .rule = rules::threeWayFlag()},
    // Exactly "0" means no spool; any other cell, "00" and empty included, is shown with its unit.
    {.caption = {"Label499", {261, 102}, "Spool", Blue},
     .value = {"Label502", {359, 102}, "100"},
     .column = 3,
     .rule = rules::unitUnlessZero(" m")},
    boxRow(Drag, {"Label503", {18, 24}, "min", Navy}, {"Label505", {115, 24}, "100", Maroon}, 4),
    boxRow(Drag, {"Label504", {18, 44}, "max", Navy}, {"Label506", {115, 44}, "100", Maroon}, 5),
    boxRow(Drag, {"Label244", {19, 63}, "adjustments", Navy}, {"Label690", {116, 63}, "100", Maroon}, 11),
    boxRow(Speed, {"Label507", {18, 24}, "min", Navy}, {"Label509", {115, 24}, "100", Purple}, 6),
    boxRow(Speed, {"Label508", {18, 44}, "max", Navy}, {"Label510", {115, 44}, "100", Purple}, 7),
    boxRow(Speed, {"Label691", {18, 63}, "adjustments", Navy}, {"Label692", {115, 63}, "100", Purple}, 12),
    noteField("Label480", {256, 328}, 10),
};

constexpr FieldDesign Credits[] = {
    creatorCredit("Label511", {54, 368}, "Label512", {96, 368}, 8),
    addonCredit("Label513", {304, 368}, "Label514", {360, 368}, 9),
};

} // namespace

constinit const CategoryDescription ReelsCategory{
    .category = Category::Reels,
    .key = "reels",
    .tabCaption = "Reels",
    .pageName = "TabSheet6",
    .tableFile = "reels.st3",
    .columns = 14,
    .list = {"BrenkStringGrid14", {8, 5, 233, 356}, 14, ListKind::WholeRow, 233},
    .title = {.name = "Label496", .place = {256, 5, 409, 19}, .colour = Fuchsia},
    .fields = Fields,
    .credits = Credits,
    .picture = {"Image13", {464, 209, 202, 102}, "\\graphics\\reels\\", 13},
    .statistics = {"Reels", "Label253", 119, 16},
};
