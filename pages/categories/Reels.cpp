/*
 * Describes the Reels category as constant data, with two framed boxes, Drag and Speed, that group
 * some of the fields. A field joins a box by pointing to its BoxDesign, and the box's caption then
 * becomes part of the name that fieldName gives it. The order of the fields follows the page and
 * not the table, so the column numbers have to be checked one by one against reels.st3.
 */
#include "pages/categories/AllCategories.h"
#include "pages/categories/CommonFields.h"

namespace {

using enum Colour;

// An unlisted type leaves the field as it was.
constexpr CodeWord ReelTypes[] = {
    {.code = "1", .word = "fixed spool"},   {.code = "2", .word = "closed face"}, {.code = "3", .word = "centre pin"},
    {.code = "4", .word = "spinning reel"}, {.code = "5", .word = "multiplier"},
};

// The values inside a box take the box's colour.
constexpr BoxDesign Drag{.name = "GroupBox20", .place = {261, 126, 188, 89}, .caption = " Drag ", .colour = Maroon};
// Both boxes stand at namespace scope because the constexpr fields below store their addresses,
// and a constant expression can only hold the address of an object with static storage. Drag ends
// at 126 + 89 = 215, which leaves five pixels before this box starts at 220.
constexpr BoxDesign Speed{.name = "GroupBox21", .place = {262, 220, 187, 92}, .caption = " Speed ", .colour = Purple};

// Fields in a box give positions counted from the box's corner, so the caption at 18 in Drag
// stands at 261 + 18 = 279 on the page. Both boxes have "min", "max" and "adjustments"; the box
// caption tells them apart, as in "Drag, max" and "Speed, max". The adjustments sit in columns 11
// and 12, away from the limits in 4 to 7. A spool of "0" empties the value but leaves its caption
// showing.
constexpr FieldDesign Fields[] = {
    {.caption = {.name = "Label497", .at = {261, 56}, .text = "Type", .colour = Blue},
     .value = {.name = "Label500", .at = {355, 55}, .text = "инерционная с центральным барабаном"},
     .column = 1,
     .rule = rules::code(ReelTypes, UnlistedCode::KeepText)},
    {.caption = {.name = "Label498", .at = {261, 79}, .text = "Autoreel", .colour = Blue},
     .value = {.name = "Label501", .at = {357, 78}, .text = "нет"},
     .column = 2,
     .rule = rules::threeWayFlag()},
    // Exactly "0" means no spool; any other cell, "00" and empty included, is shown with its unit.
    {.caption = {.name = "Label499", .at = {261, 102}, .text = "Spool", .colour = Blue},
     .value = {.name = "Label502", .at = {359, 102}, .text = "100"},
     .column = 3,
     .rule = rules::unitUnlessZero(" m")},
    {.box = &Drag,
     .caption = {.name = "Label503", .at = {18, 24}, .text = "min", .colour = Navy},
     .value = {.name = "Label505", .at = {115, 24}, .text = "100", .colour = Maroon},
     .column = 4},
    {.box = &Drag,
     .caption = {.name = "Label504", .at = {18, 44}, .text = "max", .colour = Navy},
     .value = {.name = "Label506", .at = {115, 44}, .text = "100", .colour = Maroon},
     .column = 5},
    {.box = &Drag,
     .caption = {.name = "Label244", .at = {19, 63}, .text = "adjustments", .colour = Navy},
     .value = {.name = "Label690", .at = {116, 63}, .text = "100", .colour = Maroon},
     .column = 11},
    {.box = &Speed,
     .caption = {.name = "Label507", .at = {18, 24}, .text = "min", .colour = Navy},
     .value = {.name = "Label509", .at = {115, 24}, .text = "100", .colour = Purple},
     .column = 6},
    {.box = &Speed,
     .caption = {.name = "Label508", .at = {18, 44}, .text = "max", .colour = Navy},
     .value = {.name = "Label510", .at = {115, 44}, .text = "100", .colour = Purple},
     .column = 7},
    {.box = &Speed,
     .caption = {.name = "Label691", .at = {18, 63}, .text = "adjustments", .colour = Navy},
     .value = {.name = "Label692", .at = {115, 63}, .text = "100", .colour = Purple},
     .column = 12},
    noteField({.name = "Label480", .at = {256, 328}, .column = 10}),
};

// Columns 8 and 9 lie between the speed limits, which end at 7, and the note at 10.
constexpr FieldDesign Credits[] = {
    creatorCredit({
        .captionName = "Label511",
        .captionAt = {54, 368},
        .valueName = "Label512",
        .valueAt = {96, 368},
        .column = 8,
    }),
    addonCredit({
        .captionName = "Label513",
        .captionAt = {304, 368},
        .valueName = "Label514",
        .valueAt = {360, 368},
        .column = 9,
    }),
};

} // namespace

// The 14 columns end at index 13, which holds the picture. The picture starts at 464, to the right
// of the boxes, which end at 449, so widening a box by more than 15 pixels would run into it.
constinit const CategoryDescription ReelsCategory{
    .category = Category::Reels,
    .key = "reels",
    .tabCaption = "Reels",
    .pageName = "TabSheet6",
    .tableFile = "reels.st3",
    .columns = 14,
    .list = {.name = "BrenkStringGrid14",
             .place = {8, 5, 233, 356},
             .ownColumns = 14,
             .kind = ListKind::WholeRow,
             .nameColumnWidth = 233},
    .title = {.name = "Label496", .place = {256, 5, 409, 19}, .colour = Fuchsia},
    .fields = Fields,
    .credits = Credits,
    .picture = {.name = "Image13", .place = {464, 209, 202, 102}, .folder = "\\graphics\\reels\\", .column = 13},
    .statistics = {.caption = "Reels", .countLabel = "Label253", .top = 119, .left = 16},
};
