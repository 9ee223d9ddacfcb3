#include "pages/categories/AllCategories.h"
#include "pages/categories/CommonFields.h"

namespace {

using enum Colour;

// Anything that is not one of the five codes is pole elastic, so the field is always written.
constexpr CodeWord LineTypes[] = {
    {"1", "nylon"}, {"2", "monofilament"}, {"3", "braid"}, {"4", "fly line"}, {"5", "wire trace"}, {{}, "pole elastic"},
};

constexpr FieldDesign Fields[] = {
    {.caption = {"Label471", {490, 46}, "Color"},
     .swatch = {"Shape8", {522, 37, 52, 30}},
     .column = 3,
     .rule = rules::swatch()},
    {.caption = {"Label472", {265, 78}, "Line type", Navy},
     .value = {"Label475", {414, 78}, "нейлон"},
     .column = 1,
     .rule = rules::code(LineTypes, UnlistedCode::CatchAll)},
    {.caption = {"Label473", {265, 105}, "Breaking strain (aprox)", Navy},
     .value = {"Label476", {414, 105}, "100"},
     .column = 2,
     .rule = rules::unit(" kg")},
    // An empty trace cell means the line has no trace: the caption hides and the value empties.
    {.caption = {"Label474", {265, 132}, "Trace length", Navy},
     .value = {"Label477", {414, 132}, "100"},
     .column = 6,
     .rule = rules::unitWhenSet(" cm")},
    {.caption = {"Label249", {264, 163}, "Rest of the data is calculated by fishsim", Red}, .rule = rules::caption()},
    {.caption = {"Label5", {265, 180}, "to provide unique characteristics of line", Red}, .rule = rules::caption()},
    noteField("Label556", {256, 328}, 9),
};

constexpr FieldDesign Credits[] = {
    creatorCredit("Label466", {54, 357}, "Label467", {96, 357}, 7),
    addonCredit("Label468", {304, 357}, "Label469", {360, 357}, 8),
};

} // namespace

constinit const CategoryDescription LinesCategory{
    .category = Category::Lines,
    .key = "lines",
    .tabCaption = "Lines",
    .pageName = "TabSheet4",
    .tableFile = "lines.st3",
    .columns = 11,
    .list = {"BrenkStringGrid12", {8, 5, 233, 340}, 10, ListKind::WholeRow, 233},
    .title = {.name = "Label470", .place = {256, 5, 409, 20}, .colour = Fuchsia},
    .fields = Fields,
    .credits = Credits,
    .picture = {"Image12", {267, 208, 200, 100}, "\\graphics\\lines\\", 10},
    .statistics = {"Lines", "Label252", 96, 16},
};
