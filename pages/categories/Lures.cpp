/*
 * Describes the Lures category as constant data, with four boxes of values besides the usual
 * fields, credits and picture. The type code in column 1 drives two things: the word in the Type
 * field and the colour of the title. The boxes come from the shared helpers, which supply
 * captions, rows and colours, while this page gives places, first labels and first columns. A
 * box's values run on from its first column, so the ranges must stay in step with lures.st3 and
 * must not overlap.
 */
#include "pages/categories/AllCategories.h"
#include "pages/categories/CommonFields.h"
#include "pages/categories/TypeColours.h"
#include "pages/categories/ValueBoxes.h"

namespace {

using enum Colour;

// An unlisted type leaves both the type word and the title colour as they are.
constexpr CodeWord LureTypes[] = {
    {.code = "1", .word = "Spinner"},
    {.code = "2", .word = "Plug"},
    {.code = "3", .word = "Jerkbait"},
};

// The Effectiveness box's rows, with their two headings.
constexpr BoxRow EffectivenessRows[] = {
    {.caption = "when reeled quickly", .top = 22},
    {.caption = "when reeled slowl", .top = 40},
    {.caption = "when sinking", .top = 58},
    {.caption = "when sitting still", .top = 76},
    {.caption = "Depth", .top = 96, .heading = true},
    {.caption = "top", .top = 114},
    {.caption = "middle", .top = 132},
    {.caption = "bottom", .top = 150},
    {.caption = "Water", .top = 168, .heading = true},
    {.caption = "fresh", .top = 185},
    {.caption = "sea", .top = 200},
};

// The four boxes: the effectiveness, month, light and temperature values, each from its first column on.
constexpr ValueBoxDesign ValueBoxes[] = {
    effectivenessBox({.name = "GroupBox4", .place = {232, 140, 193, 225}, .firstValueLabel = 98, .firstColumn = 9},
                     EffectivenessRows, {.x = 157, .align = Align::Left}),
    monthBox({.name = "GroupBox3", .place = {442, 141, 105, 225}, .firstValueLabel = 75, .firstColumn = 18},
             {.x = 72, .align = Align::Left}),
    lightBox({.name = "GroupBox7", .place = {562, 2, 105, 180}, .firstValueLabel = 188, .firstColumn = 30}),
    temperatureBox({.name = "GroupBox8", .place = {563, 186, 105, 180}, .firstValueLabel = 208, .firstColumn = 40}),
};

// The colour swatch reads columns 6, 7 and 8, which is why the Effectiveness values start at 9. Of
// these fields only Type and Color name a rule; the others keep the rule that FieldDesign starts
// with.
constexpr FieldDesign Fields[] = {
    {.caption = {.name = "Label218", .at = {232, 48}, .text = "Weight in grams", .colour = Navy},
     .value = {.name = "Label222", .at = {328, 48}, .text = "100"},
     .column = 2},
    {.caption = {.name = "Label219", .at = {232, 66}, .text = "Imitate: ", .colour = Navy},
     .value = {.name = "Label223", .at = {328, 66}, .text = "красноперка"},
     .column = 3},
    {.caption = {.name = "Label220", .at = {232, 84}, .text = "Num of hooks", .colour = Navy},
     .value = {.name = "Label224", .at = {328, 84}, .text = "10"},
     .column = 4},
    {.caption = {.name = "Label221", .at = {232, 102}, .text = "Hook (Ref)", .colour = Navy},
     .value = {.name = "Label225", .at = {328, 102}, .text = "fs2"},
     .column = 5},
    {.caption = {.name = "Label226", .at = {440, 48}, .text = "Type:", .colour = Navy},
     .value = {.name = "Label227", .at = {496, 48}, .text = "Jerkbait"},
     .column = 1,
     .rule = rules::code(LureTypes, UnlistedCode::KeepText)},
    {.caption = {.name = "Label228", .at = {448, 85}, .text = "Color:", .colour = Navy},
     .swatch = {.name = "Shape4", .place = {488, 76, 52, 30}},
     .column = 6,
     .rule = rules::swatch()},
};

// These follow the boxes' columns. Effectiveness has nine rows that are not headings, at 9 to 17,
// then come twelve months at 18 to 29, ten light values at 30 to 39 and ten temperatures at 40 to
// 49. The credits therefore stand at 50 and 51, and a new value row would move everything after
// it.
constexpr FieldDesign Credits[] = {
    creatorCredit({
        .captionName = "Label353",
        .captionAt = {14, 370},
        .valueName = "Label354",
        .valueAt = {56, 370},
        .column = 50,
    }),
    addonCredit({
        .captionName = "Label229",
        .captionAt = {264, 370},
        .valueName = "Label230",
        .valueAt = {320, 370},
        .column = 51,
    }),
};

} // namespace

// The title reads the same column as the Type field: code "2" shows "Plug" and turns the title
// blue. A code outside the table changes neither. The hook link refers to column 5, the cell that
// "Hook (Ref)" shows, and its button stands on that field's line, between the caption at 232 and
// the value at 328. The picture takes column 52, the last of the 53.
constinit const CategoryDescription LuresCategory{
    .category = Category::Lures,
    .key = "lures",
    .tabCaption = "Lures",
    .pageName = "TabSheet1",
    .tableFile = "lures.st3",
    .columns = 53,
    .list = {.name = "StringGrid1",
             .place = {8, 5, 200, 252},
             .ownColumns = 53,
             .kind = ListKind::WholeRow,
             .nameColumnWidth = 200},
    .title = {.name = "Label177",
              .place = {216, 5, 337, 20},
              .colour = WindowText,
              .colourColumn = 1,
              .colourCodes = TypeTitleColours},
    .fields = Fields,
    .valueBoxes = ValueBoxes,
    .credits = Credits,
    .picture = {.name = "Image9", .place = {8, 265, 200, 100}, .folder = "\\graphics\\lures\\", .column = 52},
    .hookLink = {.button = "Button4", .place = {291, 102, 20, 16}, .referenceColumn = 5},
    .statistics = {.caption = "Lures", .countLabel = "Label258", .top = 25, .left = 16},
};
