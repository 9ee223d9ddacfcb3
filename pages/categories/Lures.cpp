#include "pages/categories/AllCategories.h"
#include "pages/categories/CommonFields.h"
#include "pages/categories/TypeColours.h"

namespace {

using enum Colour;

// An unlisted type leaves both the type word and the title colour as they are.
constexpr CodeWord LureTypes[] = {{"1", "Spinner"}, {"2", "Plug"}, {"3", "Jerkbait"}};

constexpr BoxSpec Effectiveness{"GroupBox4", {232, 140, 193, 225}, " Effectiveness ", Purple};
constexpr BoxSpec Month{"GroupBox3", {442, 141, 105, 225}, " Month ", Maroon};
constexpr BoxSpec Light{"GroupBox7", {562, 2, 105, 180}, " Light ", Purple};
constexpr BoxSpec Temperature{"GroupBox8", {563, 186, 105, 180}, " Temperature ", Maroon};

// Effectiveness: navy row captions at 12, purple headings at 28, purple values from 157.
constexpr FieldSpec effectivenessRow(std::string_view row, std::string_view caption, int top, std::string_view value,
                                     int column) {
    return boxRow(Effectiveness, {row, {12, top}, caption, Navy}, {value, {157, top}, "100", Purple}, column);
}
constexpr FieldSpec effectivenessHeading(std::string_view row, std::string_view caption, int top) {
    return boxHeading(Effectiveness, {row, {28, top}, caption, Purple});
}
// Month: captions at 12 in the hot-light colour, maroon values from 72.
constexpr FieldSpec monthRow(std::string_view row, std::string_view caption, int top, std::string_view value,
                             int column) {
    return boxRow(Month, {row, {12, top}, caption, HotLight}, {value, {72, top}, "100", Maroon}, column);
}
// Light and Temperature: captions at 12 in the hot-light colour, values ending at 90.
constexpr FieldSpec lightRow(std::string_view row, std::string_view caption, int top, std::string_view value,
                             int column) {
    return boxRow(Light, {row, {12, top}, caption, HotLight}, {value, {90, top}, "100", Purple, Align::Right}, column);
}
constexpr FieldSpec temperatureRow(std::string_view row, std::string_view caption, int top, std::string_view value,
                                   int column) {
    return boxRow(Temperature, {row, {12, top}, caption, HotLight}, {value, {90, top}, "100", Maroon, Align::Right},
                  column);
}

constexpr FieldSpec Fields[] = {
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

    effectivenessRow("GroupBox4Row1", "when reeled quickly", 22, "Label98", 9),
    effectivenessRow("GroupBox4Row2", "when reeled slowl", 40, "Label99", 10),
    effectivenessRow("GroupBox4Row3", "when sinking", 58, "Label100", 11),
    effectivenessRow("GroupBox4Row4", "when sitting still", 76, "Label101", 12),
    effectivenessHeading("GroupBox4Row5", "Depth", 96),
    effectivenessRow("GroupBox4Row6", "top", 114, "Label102", 13),
    effectivenessRow("GroupBox4Row7", "middle", 132, "Label103", 14),
    effectivenessRow("GroupBox4Row8", "bottom", 150, "Label104", 15),
    effectivenessHeading("GroupBox4Row9", "Water", 168),
    effectivenessRow("GroupBox4Row10", "fresh", 185, "Label105", 16),
    effectivenessRow("GroupBox4Row11", "sea", 200, "Label106", 17),

    monthRow("GroupBox3Row1", "January", 18, "Label75", 18),
    monthRow("GroupBox3Row2", "February", 34, "Label76", 19),
    monthRow("GroupBox3Row3", "March", 50, "Label77", 20),
    monthRow("GroupBox3Row4", "April", 66, "Label78", 21),
    monthRow("GroupBox3Row5", "May", 82, "Label79", 22),
    monthRow("GroupBox3Row6", "June", 98, "Label80", 23),
    monthRow("GroupBox3Row7", "July", 114, "Label81", 24),
    monthRow("GroupBox3Row8", "August", 130, "Label82", 25),
    monthRow("GroupBox3Row9", "September", 146, "Label83", 26),
    monthRow("GroupBox3Row10", "October", 162, "Label84", 27),
    monthRow("GroupBox3Row11", "November", 178, "Label85", 28),
    monthRow("GroupBox3Row12", "December", 194, "Label86", 29),

    lightRow("GroupBox7Row1", "0-10", 18, "Label188", 30),
    lightRow("GroupBox7Row2", "11-20", 34, "Label189", 31),
    lightRow("GroupBox7Row3", "21-30", 50, "Label190", 32),
    lightRow("GroupBox7Row4", "31-40", 66, "Label191", 33),
    lightRow("GroupBox7Row5", "41-50", 82, "Label192", 34),
    lightRow("GroupBox7Row6", "51-60", 98, "Label193", 35),
    lightRow("GroupBox7Row7", "61-70", 114, "Label194", 36),
    lightRow("GroupBox7Row8", "71-80", 130, "Label195", 37),
    lightRow("GroupBox7Row9", "81-90", 146, "Label196", 38),
    lightRow("GroupBox7Row10", "91-100", 162, "Label197", 39),

    temperatureRow("GroupBox8Row1", "0-3", 18, "Label208", 40),
    temperatureRow("GroupBox8Row2", "3-6", 34, "Label209", 41),
    temperatureRow("GroupBox8Row3", "6-9", 50, "Label210", 42),
    temperatureRow("GroupBox8Row4", "9-12", 66, "Label211", 43),
    temperatureRow("GroupBox8Row5", "12-15", 82, "Label212", 44),
    temperatureRow("GroupBox8Row6", "15-18", 98, "Label213", 45),
    temperatureRow("GroupBox8Row7", "18-21", 114, "Label214", 46),
    temperatureRow("GroupBox8Row8", "21-24", 130, "Label215", 47),
    temperatureRow("GroupBox8Row9", "24-27", 146, "Label216", 48),
    temperatureRow("GroupBox8Row10", "27-", 162, "Label217", 49),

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
    .picture = {"Image9", {8, 265, 200, 100}, "\\graphics\\lures\\", 52},
    // The Hooks page is two pages on, past Flies.
    .hookLink = {"Button4", {291, 102, 20, 16}, 5, 2},
    .statistics = {"Lures", "Label258", 25, 16},
};
