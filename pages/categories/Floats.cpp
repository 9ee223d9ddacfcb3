/*
 * Lays out the float page as compile-time data, read through FloatsCategory. Plain rows name a
 * column and keep the default rule, while the type, the lumin flag, the swatches and the hidden
 * note each carry a rule that decides what becomes of their column. No boxes with generated rows
 * are given, so fieldsOf yields the eleven fields written here and then the two credits.
 */
#include "pages/categories/AllCategories.h"
#include "pages/categories/CommonFields.h"

namespace {

using enum Colour;

// An unlisted type leaves the field as it was.
constexpr CodeWord FloatTypes[] = {
    {.code = "1", .word = "eyed"},
    {.code = "2", .word = "rubber"},
    {.code = "3", .word = "controller"},
    {.code = "4", .word = "slider"},
};

// The box's own colour does not settle that of its rows: both fields that point here state navy
// captions and maroon values themselves. It ends at x 465 + 136 = 601, nearly level with the
// swatches below it, which end at 600.
constexpr BoxDesign Length{.name = "GroupBox19", .place = {465, 99, 136, 68}, .colour = WindowText};

// The swatches name columns 6, 9 and 12, three apart, and no field here names the columns between.
// They are listed from top to bottom, which is not their column order, so it is the name on each,
// and not its place, that tells which colour is the first.
constexpr FieldDesign Fields[] = {
    {.caption = {.name = "Label482", .at = {262, 56}, .text = "Type", .colour = Blue},
     .value = {.name = "Label483", .at = {355, 56}, .text = "крепится резиновыми кольцами"},
     .column = 1,
     .rule = rules::code(FloatTypes, UnlistedCode::KeepText)},
    {.caption = {.name = "Label484", .at = {262, 83}, .text = "Bouyant", .colour = Blue},
     .value = {.name = "Label485", .at = {355, 83}, .text = "100"},
     .column = 2},
    {.caption = {.name = "Label486", .at = {262, 110}, .text = "lumin", .colour = Blue},
     .value = {.name = "Label487", .at = {355, 110}, .text = "нет"},
     .column = 3,
     .rule = rules::threeWayFlag()},
    {.caption = {.name = "Label110", .at = {262, 137}, .text = "Rec weight", .colour = Blue},
     .value = {.name = "Label111", .at = {355, 137}, .text = "2 BB"},
     .column = 4},
    {.caption = {.name = "Label112", .at = {262, 164}, .text = "Weight", .colour = Blue},
     .value = {.name = "Label113", .at = {355, 164}, .text = "100"},
     .column = 5},
    {.box = &Length,
     .caption = {.name = "Label247", .at = {7, 19}, .text = "lehgth", .colour = Navy},
     .value = {.name = "Label351", .at = {90, 21}, .text = "100", .colour = Maroon},
     .column = 15},
    {.box = &Length,
     .caption = {.name = "Label126", .at = {9, 40}, .text = "tiplen", .colour = Navy},
     .value = {.name = "Label133", .at = {90, 41}, .text = "100", .colour = Maroon},
     .column = 16},
    // One column of swatches beside the picture, each overlapping the one above by a pixel:
    // the second colour on top, the third in the middle, the first lowest.
    {.swatch = {.name = "Shape2", .place = {535, 201, 65, 33}},
     .column = 9,
     .rule = rules::swatch(),
     .name = "Second colour"},
    {.swatch = {.name = "Shape7", .place = {535, 233, 65, 33}},
     .column = 12,
     .rule = rules::swatch(),
     .name = "Third colour"},
    {.swatch = {.name = "Shape11", .place = {535, 265, 65, 33}},
     .column = 6,
     .rule = rules::swatch(),
     .name = "First colour"},
    noteField({.name = "Label114", .at = {264, 347}, .column = 20}),
};

// Columns 18 and 19 lie between the picture's 17 and the hidden note's 20, the last of the 21.
constexpr FieldDesign Credits[] = {
    creatorCredit({
        .captionName = "Label115",
        .captionAt = {48, 371},
        .valueName = "Label116",
        .valueAt = {90, 371},
        .column = 18,
    }),
    addonCredit({
        .captionName = "Label117",
        .captionAt = {298, 371},
        .valueName = "Label118",
        .valueAt = {354, 371},
        .column = 19,
    }),
};

} // namespace

// With constinit the compiler rejects an initialiser that would have to run at start-up, so static
// initialisers elsewhere can read this description whatever order they run in. The name column is
// as wide as the list, 233 pixels.
constinit const CategoryDescription FloatsCategory{
    .category = Category::Floats,
    .key = "floats",
    .tabCaption = "Floats",
    .pageName = "TabSheet5",
    .tableFile = "floats.st3",
    .columns = 21,
    .list = {.name = "StringGridFloat",
             .place = {8, 5, 233, 356},
             .ownColumns = 9,
             .kind = ListKind::WholeRow,
             .nameColumnWidth = 233},
    .title = {.name = "Label481", .place = {256, 5, 409, 20}, .colour = Maroon},
    .fields = Fields,
    .credits = Credits,
    .picture = {.name = "Image5", .place = {272, 200, 200, 100}, .folder = "\\graphics\\floats\\", .column = 17},
    .statistics = {.caption = "Floats", .countLabel = "Label2", .top = 167, .left = 15},
};
