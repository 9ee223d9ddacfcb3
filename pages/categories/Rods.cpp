#include "pages/categories/AllCategories.h"
#include "pages/categories/CommonFields.h"

namespace {

using enum Colour;

// An unlisted type empties the field.
constexpr CodeWord RodTypes[] = {
    {"1", "float rod"}, {"2", "ledger rod"}, {"3", "spinning rod"}, {"4", "pole"},
    {"5", "whip"},      {"6", "flyrod"},     {"7", "beachcaster"},
};

// Two columns of rows: captions at 272 and 472, values at 390 and 589 or 590.
constexpr FieldDesign Fields[] = {
    {.caption = {"Label540", {272, 48}, "Rod type", Purple},
     .value = {"Label541", {390, 48}, "спининг"},
     .column = 1,
     .rule = rules::code(RodTypes, UnlistedCode::Empty)},
    {.caption = {"Label542", {272, 80}, "length", Navy},
     .value = {"Label543", {390, 80}, "10"},
     .column = 2,
     .rule = rules::unit(" m")},
    {.caption = {"Label544", {272, 108}, "thick", Navy}, .value = {"Label545", {390, 108}, "10"}, .column = 3},
    {.caption = {"Label546", {272, 136}, "stiff", Navy}, .value = {"Label547", {390, 136}, "100"}, .column = 4},
    {.caption = {"Label548", {272, 164}, "max cast", Navy},
     .value = {"Label549", {390, 164}, "200"},
     .column = 5,
     .rule = rules::unit(" m")},
    {.caption = {"Label550", {472, 80}, "max grams of weight", Navy},
     .value = {"Label551", {589, 80}, "20"},
     .column = 6,
     .rule = rules::unit(" gr")},
    {.caption = {"Label552", {472, 108}, "flex", Navy}, .value = {"Label553", {590, 108}, "10"}, .column = 7},
    {.caption = {"Label554", {472, 136}, "linegrad", Navy}, .value = {"Label555", {590, 136}, "100"}, .column = 8},
    {.caption = {"Label248", {472, 164}, "screwtip", Navy},
     .value = {"Label488", {590, 164}, "нет"},
     .column = 12,
     .rule = rules::threeWayFlag()},
    noteField("Label538", {255, 239}, 11),
};

constexpr FieldDesign Credits[] = {
    creatorCredit("Label534", {21, 375}, "Label535", {63, 375}, 9),
    addonCredit("Label536", {271, 375}, "Label537", {327, 375}, 10),
};

} // namespace

constinit const CategoryDescription RodsCategory{
    .category = Category::Rods,
    .key = "rods",
    .tabCaption = "Rods",
    .pageName = "TabSheet8",
    .tableFile = "rods.st3",
    .columns = 14,
    .list = {"BrenkStringGrid15", {8, 5, 233, 362}, 13, ListKind::WholeRow, 233},
    .title = {.name = "Label539", .place = {256, 5, 409, 21}, .colour = Fuchsia},
    .fields = Fields,
    .credits = Credits,
    // Twice as wide as the other pages' boxes.
    .picture = {"Image14", {253, 267, 400, 100}, "\\graphics\\rods\\", 13},
    .statistics = {"Rods", "Label254", 143, 16},
};
