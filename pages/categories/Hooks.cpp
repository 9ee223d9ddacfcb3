/*
 * Describes the hook page and its code words as constants, for fieldsOf to list in the order
 * written. Coded columns go through rules::code, which is handed a word table and told to keep the
 * field's text when the table lacks the code. The other values are plain column text, apart from
 * the swatch and the hidden note. HooksCategory gathers it all and gives no value or size boxes,
 * so the list is the ten fields and then the two credits.
 */
#include "pages/categories/AllCategories.h"
#include "pages/categories/Categories.h"
#include "pages/categories/CommonFields.h"

namespace {

using enum Colour;

// An unlisted code leaves each of these fields as it is.
constexpr CodeWord HookTypes[] = {
    {.code = "1", .word = "single"},
    {.code = "2", .word = "double"},
    {.code = "3", .word = "treble"},
};
// Here 0 is a listed code, so a hook without a barb sets the text to "none". In the type and shank
// columns a 0 is unlisted and changes nothing.
constexpr CodeWord BarbTypes[] = {
    {.code = "0", .word = "none"},
    {.code = "1", .word = "normal"},
    {.code = "2", .word = "spade"},
    {.code = "3", .word = "micro"},
};
// Codes 1 and 2 set the text; a 3, though listed for types and barbs, leaves it as it stood.
constexpr CodeWord ShankTypes[] = {
    {.code = "1", .word = "straight"},
    {.code = "2", .word = "twist"},
};

// The reference code takes its column from HookRefCodeColumn, so a move of that column in the
// table is made in the constant and not here.
constexpr FieldDesign Fields[] = {
    {.caption = {.name = "Label120", .at = {483, 53}, .text = "Color"},
     .swatch = {.name = "Shape3", .place = {515, 44, 65, 33}},
     .column = 9,
     .rule = rules::swatch()},
    {.caption = {.name = "Label355", .at = {265, 78}, .text = "REF-code", .colour = Navy},
     .value = {.name = "Label356", .at = {380, 78}, .text = "fs2"},
     .column = HookRefCodeColumn},
    {.caption = {.name = "Label121", .at = {265, 105}, .text = "Hook size", .colour = Navy},
     .value = {.name = "Label129", .at = {380, 105}, .text = "10/4"},
     .column = 2},
    {.caption = {.name = "Label123", .at = {265, 132}, .text = "Type", .colour = Navy},
     .value = {.name = "Label130", .at = {380, 132}, .text = "одинарный"},
     .column = 3,
     .rule = rules::code(HookTypes, UnlistedCode::KeepText)},
    {.caption = {.name = "Label124", .at = {265, 160}, .text = "Barb type", .colour = Navy},
     .value = {.name = "Label131", .at = {380, 160}, .text = "лопаточка"},
     .column = 4,
     .rule = rules::code(BarbTypes, UnlistedCode::KeepText)},
    {.caption = {.name = "Label125", .at = {265, 187}, .text = "Weight in grams", .colour = Navy},
     .value = {.name = "Label132", .at = {380, 187}, .text = "100"},
     .column = 5},
    {.caption = {.name = "Label127", .at = {265, 215}, .text = "Shank type", .colour = Navy},
     .value = {.name = "Label136", .at = {380, 215}, .text = "гладкое"},
     .column = 6,
     .rule = rules::code(ShankTypes, UnlistedCode::KeepText)},
    {.caption = {.name = "Label128", .at = {265, 243}, .text = "Shank lenght in mm", .colour = Navy},
     .value = {.name = "Label134", .at = {380, 243}, .text = "100"},
     .column = 7},
    {.caption = {.name = "Label122", .at = {265, 271}, .text = "Radius of bent hook", .colour = Navy},
     .value = {.name = "Label135", .at = {380, 271}, .text = "10"},
     .column = 8},
    noteField({.name = "Label557", .at = {256, 328}, .column = 14}),
};

// Columns 12 and 13, with the hidden note's 14, close the table's fifteen. The credits stand at
// 357, seven pixels below the list's end at 5 + 345 = 350.
constexpr FieldDesign Credits[] = {
    creatorCredit({
        .captionName = "Label357",
        .captionAt = {54, 357},
        .valueName = "Label358",
        .valueAt = {96, 357},
        .column = 12,
    }),
    addonCredit({
        .captionName = "Label359",
        .captionAt = {304, 357},
        .valueName = "Label360",
        .valueAt = {360, 357},
        .column = 13,
    }),
};

} // namespace

// Members left out keep their defaults, such as the picture's folder and column. C++ wants named
// initialisers in the order the members are declared, so a new entry has to go in at its matching
// place.
constinit const CategoryDescription HooksCategory{
    .category = Category::Hooks,
    .key = "hooks",
    .tabCaption = "Hooks",
    .pageName = "TabSheet3",
    .tableFile = "hooks.st3",
    .columns = 15,
    .list = {.name = "BrenkStringGrid11",
             .place = {8, 5, 233, 345},
             .ownColumns = 15,
             .kind = ListKind::WholeRow,
             .nameColumnWidth = 233},
    // No fill recolours this title.
    .title = {.name = "Label119", .place = {248, 5, 417, 20}, .colour = Fuchsia},
    .fields = Fields,
    .credits = Credits,
    // Hooks have no picture: the box stays visible and empty.
    .picture = {.name = "Image11", .place = {457, 191, 200, 100}},
    .statistics = {.caption = "Hooks", .countLabel = "Label251", .top = 72, .left = 16},
};
