#include "pages/categories/AllCategories.h"
#include "pages/categories/CommonFields.h"

namespace {

using enum Colour;

// An unlisted type leaves the field as it was.
constexpr CodeWord FloatTypes[] = {{"1", "eyed"}, {"2", "rubber"}, {"3", "controller"}, {"4", "slider"}};

constexpr BoxDesign Length{"GroupBox19", {465, 99, 136, 68}, {}, WindowText};

constexpr FieldDesign Fields[] = {
    {.caption = {"Label482", {262, 56}, "Type", Blue},
     .value = {"Label483", {355, 56}, "крепится резиновыми кольцами"},
     .column = 1,
     .rule = rules::code(FloatTypes, UnlistedCode::KeepText)},
    {.caption = {"Label484", {262, 83}, "Bouyant", Blue}, .value = {"Label485", {355, 83}, "100"}, .column = 2},
    {.caption = {"Label486", {262, 110}, "lumin", Blue},
     .value = {"Label487", {355, 110}, "нет"},
     .column = 3,
     .rule = rules::threeWayFlag()},
    {.caption = {"Label110", {262, 137}, "Rec weight", Blue}, .value = {"Label111", {355, 137}, "2 BB"}, .column = 4},
    {.caption = {"Label112", {262, 164}, "Weight", Blue}, .value = {"Label113", {355, 164}, "100"}, .column = 5},
    boxRow(Length, {"Label247", {7, 19}, "lehgth", Navy}, {"Label351", {90, 21}, "100", Maroon}, 15),
    boxRow(Length, {"Label126", {9, 40}, "tiplen", Navy}, {"Label133", {90, 41}, "100", Maroon}, 16),
    // One column of swatches beside the picture, each overlapping the one above by a pixel:
    // the second colour on top, the third in the middle, the first lowest.
    {.swatch = {"Shape2", {535, 201, 65, 33}}, .column = 9, .rule = rules::swatch(), .name = "Second colour"},
    {.swatch = {"Shape7", {535, 233, 65, 33}}, .column = 12, .rule = rules::swatch(), .name = "Third colour"},
    {.swatch = {"Shape11", {535, 265, 65, 33}}, .column = 6, .rule = rules::swatch(), .name = "First colour"},
    noteField("Label114", {264, 347}, 20),
};

constexpr FieldDesign Credits[] = {
    creatorCredit("Label115", {48, 371}, "Label116", {90, 371}, 18),
    addonCredit("Label117", {298, 371}, "Label118", {354, 371}, 19),
};

} // namespace

constinit const CategoryDescription FloatsCategory{
    .category = Category::Floats,
    .key = "floats",
    .tabCaption = "Floats",
    .pageName = "TabSheet5",
    .tableFile = "floats.st3",
    .columns = 21,
    .list = {"StringGridFloat", {8, 5, 233, 356}, 9, ListKind::WholeRow, 233},
    .title = {.name = "Label481", .place = {256, 5, 409, 20}, .colour = Maroon},
    .fields = Fields,
    .credits = Credits,
    .picture = {"Image5", {272, 200, 200, 100}, "\\graphics\\floats\\", 17},
    .statistics = {"Floats", "Label2", 167, 15},
};
