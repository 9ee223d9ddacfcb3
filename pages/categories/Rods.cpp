/*
 * Describes the Rods category as constant data: the fields stand in two columns on the page, with
 * a note, credits and a picture below them. A rod type outside the seven codes clears its field,
 * so the type of the record shown before does not stay behind. Units are added by the rules and
 * not stored in the cells: a length cell of "3" shows as "3 m". Rows in the two halves of the page
 * share their heights, so moving one usually means moving its neighbour.
 */
#include "pages/categories/AllCategories.h"
#include "pages/categories/CommonFields.h"

namespace {

using enum Colour;

// An unlisted type empties the field.
constexpr CodeWord RodTypes[] = {
    {.code = "1", .word = "float rod"},   {.code = "2", .word = "ledger rod"}, {.code = "3", .word = "spinning rod"},
    {.code = "4", .word = "pole"},        {.code = "5", .word = "whip"},       {.code = "6", .word = "flyrod"},
    {.code = "7", .word = "beachcaster"},
};

// Two columns of rows: captions at 272 and 472, values at 390 and 589 or 590.
constexpr FieldDesign Fields[] = {
    {.caption = {.name = "Label540", .at = {272, 48}, .text = "Rod type", .colour = Purple},
     .value = {.name = "Label541", .at = {390, 48}, .text = "спининг"},
     .column = 1,
     .rule = rules::code(RodTypes, UnlistedCode::Empty)},
    {.caption = {.name = "Label542", .at = {272, 80}, .text = "length", .colour = Navy},
     .value = {.name = "Label543", .at = {390, 80}, .text = "10"},
     .column = 2,
     .rule = rules::unit(" m")},
    {.caption = {.name = "Label544", .at = {272, 108}, .text = "thick", .colour = Navy},
     .value = {.name = "Label545", .at = {390, 108}, .text = "10"},
     .column = 3},
    {.caption = {.name = "Label546", .at = {272, 136}, .text = "stiff", .colour = Navy},
     .value = {.name = "Label547", .at = {390, 136}, .text = "100"},
     .column = 4},
    {.caption = {.name = "Label548", .at = {272, 164}, .text = "max cast", .colour = Navy},
     .value = {.name = "Label549", .at = {390, 164}, .text = "200"},
     .column = 5,
     .rule = rules::unit(" m")},
    {.caption = {.name = "Label550", .at = {472, 80}, .text = "max grams of weight", .colour = Navy},
     .value = {.name = "Label551", .at = {589, 80}, .text = "20"},
     .column = 6,
     .rule = rules::unit(" gr")},
    {.caption = {.name = "Label552", .at = {472, 108}, .text = "flex", .colour = Navy},
     .value = {.name = "Label553", .at = {590, 108}, .text = "10"},
     .column = 7},
    {.caption = {.name = "Label554", .at = {472, 136}, .text = "linegrad", .colour = Navy},
     .value = {.name = "Label555", .at = {590, 136}, .text = "100"},
     .column = 8},
    {.caption = {.name = "Label248", .at = {472, 164}, .text = "screwtip", .colour = Navy},
     .value = {.name = "Label488", .at = {590, 164}, .text = "нет"},
     .column = 12,
     .rule = rules::threeWayFlag()},
    noteField({.name = "Label538", .at = {255, 239}, .column = 11}),
};

// The credits take columns 9 and 10, right after linegrad at 8. The note follows at 11 and
// screwtip at 12, although screwtip stands among the fields on the page.
constexpr FieldDesign Credits[] = {
    creatorCredit({
        .captionName = "Label534",
        .captionAt = {21, 375},
        .valueName = "Label535",
        .valueAt = {63, 375},
        .column = 9,
    }),
    addonCredit({
        .captionName = "Label536",
        .captionAt = {271, 375},
        .valueName = "Label537",
        .valueAt = {327, 375},
        .column = 10,
    }),
};

} // namespace

// The 14 columns end at index 13, the picture's, while the list has 13 columns of its own. The
// picture box spans 253 to 653 and starts at 267, below the note at 239, so a taller note area
// would need the picture moved as well. As designated initialisers must follow the order in which
// the members are declared, a new entry can't be put just anywhere in this list.
constinit const CategoryDescription RodsCategory{
    .category = Category::Rods,
    .key = "rods",
    .tabCaption = "Rods",
    .pageName = "TabSheet8",
    .tableFile = "rods.st3",
    .columns = 14,
    .list = {.name = "BrenkStringGrid15",
             .place = {8, 5, 233, 362},
             .ownColumns = 13,
             .kind = ListKind::WholeRow,
             .nameColumnWidth = 233},
    .title = {.name = "Label539", .place = {256, 5, 409, 21}, .colour = Fuchsia},
    .fields = Fields,
    .credits = Credits,
    // Twice as wide as the other pages' boxes.
    .picture = {.name = "Image14", .place = {253, 267, 400, 100}, .folder = "\\graphics\\rods\\", .column = 13},
    .statistics = {.caption = "Rods", .countLabel = "Label254", .top = 143, .left = 16},
};
