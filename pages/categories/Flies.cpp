/*
 * Describes the fly page as constant data: tables translate codes, box rows and fields say where
 * values stand, and FliesCategory ties them together for fieldsOf to flatten. The value boxes take
 * consecutive runs of columns, so each start depends on the number of values before it. The eleven
 * effectiveness rows include two headings, which leaves nine values in columns 7 to 15, and the
 * month box begins at 16. A row added to one box therefore calls for a check of the next box's
 * start.
 */
#include "pages/categories/AllCategories.h"
#include "pages/categories/CommonFields.h"
#include "pages/categories/TypeColours.h"
#include "pages/categories/ValueBoxes.h"

namespace {

using enum Colour;

// An unlisted type empties the type field; the title keeps its colour.
constexpr CodeWord FlyTypes[] = {
    {.code = "1", .word = "Dry"},
    {.code = "2", .word = "Wet"},
    {.code = "3", .word = "Nymph"},
};

// The Effectiveness box's rows, with their two headings.
constexpr BoxRow EffectivenessRows[] = {
    {.caption = "splash", .top = 22},
    {.caption = "move", .top = 40},
    {.caption = "sink", .top = 58},
    {.caption = "still", .top = 76},
    {.caption = "Depth", .top = 96, .heading = true},
    {.caption = "top", .top = 114},
    {.caption = "middle", .top = 132},
    {.caption = "bottom", .top = 150},
    {.caption = "Water", .top = 168, .heading = true},
    {.caption = "fresh", .top = 185},
    {.caption = "sea", .top = 200},
};

// The four boxes, every value right-aligned: the effectiveness, month, light and temperature
// values, each from its first column on.
constexpr ValueBoxDesign ValueBoxes[] = {
    effectivenessBox({.name = "GroupBox14", .place = {232, 141, 193, 225}, .firstValueLabel = 385, .firstColumn = 7},
                     EffectivenessRows, {.x = 175, .align = Align::Right}),
    monthBox({.name = "GroupBox15", .place = {442, 140, 105, 225}, .firstValueLabel = 406, .firstColumn = 16},
             {.x = 90, .align = Align::Right}),
    lightBox({.name = "GroupBox16", .place = {562, 2, 105, 180}, .firstValueLabel = 428, .firstColumn = 28}),
    temperatureBox({.name = "GroupBox17", .place = {563, 186, 105, 180}, .firstValueLabel = 448, .firstColumn = 38}),
};

// The order here is layout order, not column order: the size stands second though it comes from
// column 50, past the credits. Two columns are used twice, and their numbers have to change
// together: column 3 is both the text of Label370 and the reference of the hook link, and column 1
// gives both the type word and the title's colour.
constexpr FieldDesign Fields[] = {
    {.caption = {.name = "Label365", .at = {232, 48}, .text = "Weight", .colour = Navy},
     .value = {.name = "Label366", .at = {328, 48}, .text = "100"},
     .column = 2},
    {.caption = {.name = "Label368", .at = {232, 74}, .text = "Size: ", .colour = Navy},
     .value = {.name = "Label367", .at = {328, 74}, .text = "100"},
     .column = 50},
    {.caption = {.name = "Label369", .at = {232, 102}, .text = "Hook (Ref)", .colour = Navy},
     .value = {.name = "Label370", .at = {328, 102}, .text = "fs2"},
     .column = 3},
    {.caption = {.name = "Label371", .at = {410, 48}, .text = "Type:", .colour = Navy},
     .value = {.name = "Label372", .at = {460, 48}, .text = "нимфа"},
     .column = 1,
     .rule = rules::code(FlyTypes, UnlistedCode::Empty)},
    {.caption = {.name = "Label373", .at = {414, 84}, .text = "Color:", .colour = Navy},
     .swatch = {.name = "Shape6", .place = {453, 76, 52, 30}},
     .column = 4,
     .rule = rules::swatch()},
};

// The temperature box starts at column 38, which leaves it ten columns, 38 to 47, before the
// creator at 48. Both credits stand at 374, clear of the lowest boxes, which end at 186 + 180 =
// 366.
constexpr FieldDesign Credits[] = {
    creatorCredit({
        .captionName = "Label361",
        .captionAt = {14, 374},
        .valueName = "Label362",
        .valueAt = {56, 374},
        .column = 48,
    }),
    addonCredit({
        .captionName = "Label363",
        .captionAt = {264, 374},
        .valueName = "Label364",
        .valueAt = {320, 374},
        .column = 49,
    }),
};

} // namespace

// The link button covers x 290 to 310 and so fits between the hook caption at 232 and its value at
// 328. The picture begins five pixels below the list, which ends at 5 + 253 = 258. With 52 columns
// the last index is 51, the picture's.
constinit const CategoryDescription FliesCategory{
    .category = Category::Flies,
    .key = "flies",
    .tabCaption = "Flies",
    .pageName = "TabSheet2",
    .tableFile = "flies.st3",
    .columns = 52,
    .list = {.name = "BrenkStringGrid13",
             .place = {8, 5, 200, 253},
             .ownColumns = 52,
             .kind = ListKind::WholeRow,
             .nameColumnWidth = 200},
    .title = {.name = "Label533",
              .place = {216, 5, 337, 20},
              .colour = WindowText,
              .colourColumn = 1,
              .colourCodes = TypeTitleColours},
    .fields = Fields,
    .valueBoxes = ValueBoxes,
    .credits = Credits,
    .picture = {.name = "Image10", .place = {10, 263, 200, 100}, .folder = "\\graphics\\flies\\", .column = 51},
    .hookLink = {.button = "Button6", .place = {290, 102, 20, 16}, .referenceColumn = 3},
    .statistics = {.caption = "Flies", .countLabel = "Label250", .top = 48, .left = 16},
};
