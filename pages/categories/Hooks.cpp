#include "pages/categories/AllCategories.h"
#include "pages/categories/Categories.h"
#include "pages/categories/CommonFields.h"

namespace {

using enum Colour;

// An unlisted code leaves each of these fields as it is.
constexpr CodeWord HookTypes[] = {{"1", "single"}, {"2", "double"}, {"3", "treble"}};
constexpr CodeWord BarbTypes[] = {{"0", "none"}, {"1", "normal"}, {"2", "spade"}, {"3", "micro"}};
constexpr CodeWord ShankTypes[] = {{"1", "straight"}, {"2", "twist"}};

constexpr FieldDesign Fields[] = {
    {.caption = {"Label120", {483, 53}, "Color"},
     .swatch = {"Shape3", {515, 44, 65, 33}},
     .column = 9,
     .rule = rules::swatch()},
    {.caption = {"Label355", {265, 78}, "REF-code", Navy},
     .value = {"Label356", {380, 78}, "fs2"},
     .column = HookRefCodeColumn},
    {.caption = {"Label121", {265, 105}, "Hook size", Navy}, .value = {"Label129", {380, 105}, "10/4"}, .column = 2},
    {.caption = {"Label123", {265, 132}, "Type", Navy},
     .value = {"Label130", {380, 132}, "одинарный"},
     .column = 3,
     .rule = rules::code(HookTypes, UnlistedCode::KeepText)},
    {.caption = {"Label124", {265, 160}, "Barb type", Navy},
     .value = {"Label131", {380, 160}, "лопаточка"},
     .column = 4,
     .rule = rules::code(BarbTypes, UnlistedCode::KeepText)},
    {.caption = {"Label125", {265, 187}, "Weight in grams", Navy},
     .value = {"Label132", {380, 187}, "100"},
     .column = 5},
    {.caption = {"Label127", {265, 215}, "Shank type", Navy},
     .value = {"Label136", {380, 215}, "гладкое"},
     .column = 6,
     .rule = rules::code(ShankTypes, UnlistedCode::KeepText)},
    {.caption = {"Label128", {265, 243}, "Shank lenght in mm", Navy},
     .value = {"Label134", {380, 243}, "100"},
     .column = 7},
    {.caption = {"Label122", {265, 271}, "Radius of bent hook", Navy},
     .value = {"Label135", {380, 271}, "10"},
     .column = 8},
    noteField("Label557", {256, 328}, 14),
};

constexpr FieldDesign Credits[] = {
    creatorCredit("Label357", {54, 357}, "Label358", {96, 357}, 12),
    addonCredit("Label359", {304, 357}, "Label360", {360, 357}, 13),
};

} // namespace

constinit const CategoryDescription HooksCategory{
    .category = Category::Hooks,
    .key = "hooks",
    .tabCaption = "Hooks",
    .pageName = "TabSheet3",
    .tableFile = "hooks.st3",
    .columns = 15,
    .list = {"BrenkStringGrid11", {8, 5, 233, 345}, 15, ListKind::WholeRow, 233},
    // No fill recolours this title.
    .title = {.name = "Label119", .place = {248, 5, 417, 20}, .colour = Fuchsia},
    .fields = Fields,
    .credits = Credits,
    // Hooks have no picture: the box stays visible and empty.
    .picture = {"Image11", {457, 191, 200, 100}, {}, NoColumn},
    .statistics = {"Hooks", "Label251", 72, 16},
};
