#include "pages/categories/AllCategories.h"
#include "pages/categories/CommonFields.h"
#include "pages/categories/TypeColours.h"
#include "pages/categories/ValueBoxes.h"

namespace {

using enum Colour;

// An unlisted type leaves both the type word and the title colour as they are.
constexpr CodeWord LureTypes[] = {{"1", "Spinner"}, {"2", "Plug"}, {"3", "Jerkbait"}};

// The Effectiveness box's rows, with their two headings.
constexpr BoxRow EffectivenessRows[] = {
    {"when reeled quickly", 22},
    {"when reeled slowl", 40},
    {"when sinking", 58},
    {"when sitting still", 76},
    {"Depth", 96, true},
    {"top", 114},
    {"middle", 132},
    {"bottom", 150},
    {"Water", 168, true},
    {"fresh", 185},
    {"sea", 200},
};

// The four boxes: the effectiveness, month, light and temperature values, each from its first column on.
constexpr ValueBoxDesign ValueBoxes[] = {
    effectivenessBox("GroupBox4", {232, 140, 193, 225}, EffectivenessRows, 98, 9, 157, Align::Left),
    monthBox("GroupBox3", {442, 141, 105, 225}, 75, 18, 72, Align::Left),
    lightBox("GroupBox7", {562, 2, 105, 180}, 188, 30),
    temperatureBox("GroupBox8", {563, 186, 105, 180}, 208, 40),
};

constexpr FieldDesign Fields[] = {
    {.caption = {"Label218", {232, 48}, "Weight in grams", Navy}, .value = {"Label222", {328, 48}, "100"}, .column = 2},
    {.caption = {"Label219", {232, 66}, "Imitate: ", Navy},
     .value = {"Label223", {328, 66}, "красноперка"},
     .column = 3},
    {.caption = {"Label220", {232, 84}, "Num of hooks", Navy}, .value = {"Label224", {328, 84}, "10"}, .column = 4},
    {.caption = {"Label221", {232, 102}, "Hook (Ref)", Navy}, .value = {"Label225", {328, 102}, "fs2"}, .column = 5},
    {.caption = {"Label226", {440, 48}, "Type:", Navy},
     .value = {"Label227", {496, 48}, "Jerkbait"},
     .column = 1,
     .rule = rules::code(LureTypes, UnlistedCode::KeepText)},
    {.caption = {"Label228", {448, 85}, "Color:", Navy},
     .swatch = {"Shape4", {488, 76, 52, 30}},
     .column = 6,
     .rule = rules::swatch()},
};

constexpr FieldDesign Credits[] = {
    creatorCredit("Label353", {14, 370}, "Label354", {56, 370}, 50),
    addonCredit("Label229", {264, 370}, "Label230", {320, 370}, 51),
};

} // namespace

constinit const CategoryDescription LuresCategory{
    .category = Category::Lures,
    .key = "lures",
    .tabCaption = "Lures",
    .pageName = "TabSheet1",
    .tableFile = "lures.st3",
    .columns = 53,
    .list = {"StringGrid1", {8, 5, 200, 252}, 53, ListKind::WholeRow, 200},
    .title = {.name = "Label177",
              .place = {216, 5, 337, 20},
              .colour = WindowText,
              .colourColumn = 1,
              .colourCodes = TypeTitleColours},
    .fields = Fields,
    .valueBoxes = ValueBoxes,
    .credits = Credits,
    .picture = {"Image9", {8, 265, 200, 100}, "\\graphics\\lures\\", 52},
    .hookLink = {"Button4", {291, 102, 20, 16}, 5},
    .statistics = {"Lures", "Label258", 25, 16},
};
