/*
 * Describes the Lines category as constant data: its table, the record list, the title, the
 * fields, the credits, the picture and the statistics row. Nothing is computed here; RecordText
 * reads a record's cells and applies a field's rule to the cell of its column. The column numbers
 * tie this data to the layout of lines.st3, so the two have to change together.
 */
#include "pages/categories/AllCategories.h"
#include "pages/categories/CommonFields.h"

namespace {

using enum Colour;

// Anything that is not one of the five codes is pole elastic, so the field is always written.
constexpr CodeWord LineTypes[] = {
    {.code = "1", .word = "nylon"},    {.code = "2", .word = "monofilament"}, {.code = "3", .word = "braid"},
    {.code = "4", .word = "fly line"}, {.code = "5", .word = "wire trace"},   {.code = {}, .word = "pole elastic"},
};

// The swatch reads three cells from its column on, so the colour takes columns 3, 4 and 5 and the
// trace length follows at 6. A breaking strain cell of "12" shows as "12 kg". The two red lines
// are fixed captions without a column: RecordText::text gives nothing for them.
constexpr FieldDesign Fields[] = {
    {.caption = {.name = "Label471", .at = {490, 46}, .text = "Color"},
     .swatch = {.name = "Shape8", .place = {522, 37, 52, 30}},
     .column = 3,
     .rule = rules::swatch()},
    {.caption = {.name = "Label472", .at = {265, 78}, .text = "Line type", .colour = Navy},
     .value = {.name = "Label475", .at = {414, 78}, .text = "нейлон"},
     .column = 1,
     .rule = rules::code(LineTypes, UnlistedCode::CatchAll)},
    {.caption = {.name = "Label473", .at = {265, 105}, .text = "Breaking strain (aprox)", .colour = Navy},
     .value = {.name = "Label476", .at = {414, 105}, .text = "100"},
     .column = 2,
     .rule = rules::unit(" kg")},
    // An empty trace cell means the line has no trace: the caption hides and the value empties.
    {.caption = {.name = "Label474", .at = {265, 132}, .text = "Trace length", .colour = Navy},
     .value = {.name = "Label477", .at = {414, 132}, .text = "100"},
     .column = 6,
     .rule = rules::unitWhenSet(" cm")},
    {.caption =
         {.name = "Label249", .at = {264, 163}, .text = "Rest of the data is calculated by fishsim", .colour = Red},
     .rule = rules::caption()},
    {.caption =
         {.name = "Label5", .at = {265, 180}, .text = "to provide unique characteristics of line", .colour = Red},
     .rule = rules::caption()},
    noteField({.name = "Label556", .at = {256, 328}, .column = 9}),
};

// The credits take columns 7 and 8, between the trace length at 6 and the note at 9.
constexpr FieldDesign Credits[] = {
    creatorCredit({
        .captionName = "Label466",
        .captionAt = {54, 357},
        .valueName = "Label467",
        .valueAt = {96, 357},
        .column = 7,
    }),
    addonCredit({
        .captionName = "Label468",
        .captionAt = {304, 357},
        .valueName = "Label469",
        .valueAt = {360, 357},
        .column = 8,
    }),
};

} // namespace

// Columns count from 0, so 11 columns end at index 10, the picture's. constinit makes the build
// fail if the object can't be initialised at compile time, so it is ready before dynamic
// initialisers run.
constinit const CategoryDescription LinesCategory{
    .category = Category::Lines,
    .key = "lines",
    .tabCaption = "Lines",
    .pageName = "TabSheet4",
    .tableFile = "lines.st3",
    .columns = 11,
    .list = {.name = "BrenkStringGrid12",
             .place = {8, 5, 233, 340},
             .ownColumns = 10,
             .kind = ListKind::WholeRow,
             .nameColumnWidth = 233},
    .title = {.name = "Label470", .place = {256, 5, 409, 20}, .colour = Fuchsia},
    .fields = Fields,
    .credits = Credits,
    .picture = {.name = "Image12", .place = {267, 208, 200, 100}, .folder = "\\graphics\\lines\\", .column = 10},
    .statistics = {.caption = "Lines", .countLabel = "Label252", .top = 96, .left = 16},
};
