#include "pages/categories/AllCategories.h"
#include "pages/categories/CommonFields.h"
#include "pages/categories/TypeColours.h"
#include "pages/categories/ValueBoxes.h"

namespace {

using enum Colour;

// An unlisted type empties the type field; the title keeps its colour.
constexpr CodeWord FlyTypes[] = {{"1", "Dry"}, {"2", "Wet"}, {"3", "Nymph"}};

// The Effectiveness box's rows, with their two headings.
constexpr BoxRow EffectivenessRows[] = {
    {"splash", 22},  {"move", 40},    {"sink", 58},         {"still", 76},  {"Depth", 96, true}, {"top", 114},
    {"middle", 132}, {"bottom", 150}, {"Water", 168, true}, {"fresh", 185}, {"sea", 200},
};

// The four boxes, every value right-aligned: the effectiveness, month, light and temperature
// values, each from its first column on.
constexpr ValueBoxDesign ValueBoxes[] = {
    effectivenessBox("GroupBox14", {232, 141, 193, 225}, EffectivenessRows, 385, 7, 175, Align::Right),
    monthBox("GroupBox15", {442, 140, 105, 225}, 406, 16, 90, Align::Right),
    lightBox("GroupBox16", {562, 2, 105, 180}, 428, 28),
    temperatureBox("GroupBox17", {563, 186, 105, 180}, 448, 38),
};

constexpr FieldDesign Fields[] = {
    {.caption = {"Label365", {232, 48}, "Weight", Navy}, .value = {"Label366", {328, 48}, "100"}, .column = 2},
    {.caption = {"Label368", {232, 74}, "Size: ", Navy}, .value = {"Label367", {328, 74}, "100"}, .column = 50},
    {.caption = {"Label369", {232, 102}, "Hook (Ref)", Navy}, .value = {"Label370", {328, 102}, "fs2"}, .column = 3},
    {.caption = {"Label371", {410, 48}, "Type:", Navy},
     .value = {"Label372", {460, 48}, "нимфа"},
     .column = 1,
     .rule = rules::code(FlyTypes, UnlistedCode::Empty)},
    {.caption = {"Label373", {414, 84}, "Color:", Navy},
     .swatch = {"Shape6", {453, 76, 52, 30}},
     .column = 4,
     .rule = rules::swatch()},
};

constexpr FieldDesign Credits[] = {
    creatorCredit("Label361", {14, 374}, "Label362", {56, 374}, 48),
    addonCredit("Label363", {264, 374}, "Label364", {320, 374}, 49),
};

} // namespace

constinit const CategoryDescription FliesCategory{
    .category = Category::Flies,
    .key = "flies",
    .tabCaption = "Flies",
    .pageName = "TabSheet2",
    .tableFile = "flies.st3",
    .columns = 52,
    .list = {"BrenkStringGrid13", {8, 5, 200, 253}, 52, ListKind::WholeRow, 200},
    .title = {.name = "Label533",
              .place = {216, 5, 337, 20},
              .colour = WindowText,
              .colourColumn = 1,
              .colourCodes = TypeTitleColours},
    .fields = Fields,
    .valueBoxes = ValueBoxes,
    .credits = Credits,
    .picture = {"Image10", {10, 263, 200, 100}, "\\graphics\\flies\\", 51},
    .hookLink = {"Button6", {290, 102, 20, 16}, 3},
    .statistics = {"Flies", "Label250", 48, 16},
};
