#include "pages/categories/AllCategories.h"
#include "pages/categories/CommonFields.h"
#include "pages/categories/TypeColours.h"

namespace {

using enum Colour;

// An unlisted type empties the type field; the title keeps its colour.
constexpr CodeWord FlyTypes[] = {{"1", "Dry"}, {"2", "Wet"}, {"3", "Nymph"}};

constexpr BoxSpec Effectiveness{"GroupBox14", {232, 141, 193, 225}, " Effectiveness ", Purple};
constexpr BoxSpec Month{"GroupBox15", {442, 140, 105, 225}, " Month ", Maroon};
constexpr BoxSpec Light{"GroupBox16", {562, 2, 105, 180}, " Light ", Purple};
constexpr BoxSpec Temperature{"GroupBox17", {563, 186, 105, 180}, " Temperature ", Maroon};

// Every value of the four boxes is right-aligned. Effectiveness: navy row captions at 12,
// purple headings at 28, purple values ending at 175.
constexpr FieldSpec effectivenessRow(std::string_view row, std::string_view caption, int top, std::string_view value,
                                     int column) {
    return boxRow(Effectiveness, {row, {12, top}, caption, Navy}, {value, {175, top}, "100", Purple, Align::Right},
                  column);
}
constexpr FieldSpec effectivenessHeading(std::string_view row, std::string_view caption, int top) {
    return boxHeading(Effectiveness, {row, {28, top}, caption, Purple});
}
// Month, Light and Temperature: captions at 12 in the hot-light colour, values ending at 90.
constexpr FieldSpec monthRow(std::string_view row, std::string_view caption, int top, std::string_view value,
                             int column) {
    return boxRow(Month, {row, {12, top}, caption, HotLight}, {value, {90, top}, "100", Maroon, Align::Right}, column);
}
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

    effectivenessRow("GroupBox14Row1", "splash", 22, "Label385", 7),
    effectivenessRow("GroupBox14Row2", "move", 40, "Label386", 8),
    effectivenessRow("GroupBox14Row3", "sink", 58, "Label387", 9),
    effectivenessRow("GroupBox14Row4", "still", 76, "Label388", 10),
    effectivenessHeading("GroupBox14Row5", "Depth", 96),
    effectivenessRow("GroupBox14Row6", "top", 114, "Label389", 11),
    effectivenessRow("GroupBox14Row7", "middle", 132, "Label390", 12),
    effectivenessRow("GroupBox14Row8", "bottom", 150, "Label391", 13),
    effectivenessHeading("GroupBox14Row9", "Water", 168),
    effectivenessRow("GroupBox14Row10", "fresh", 185, "Label392", 14),
    effectivenessRow("GroupBox14Row11", "sea", 200, "Label393", 15),

    monthRow("GroupBox15Row1", "January", 18, "Label406", 16),
    monthRow("GroupBox15Row2", "February", 34, "Label407", 17),
    monthRow("GroupBox15Row3", "March", 50, "Label408", 18),
    monthRow("GroupBox15Row4", "April", 66, "Label409", 19),
    monthRow("GroupBox15Row5", "May", 82, "Label410", 20),
    monthRow("GroupBox15Row6", "June", 98, "Label411", 21),
    monthRow("GroupBox15Row7", "July", 114, "Label412", 22),
    monthRow("GroupBox15Row8", "August", 130, "Label413", 23),
    monthRow("GroupBox15Row9", "September", 146, "Label414", 24),
    monthRow("GroupBox15Row10", "October", 162, "Label415", 25),
    monthRow("GroupBox15Row11", "November", 178, "Label416", 26),
    monthRow("GroupBox15Row12", "December", 194, "Label417", 27),

    lightRow("GroupBox16Row1", "0-10", 18, "Label428", 28),
    lightRow("GroupBox16Row2", "11-20", 34, "Label429", 29),
    lightRow("GroupBox16Row3", "21-30", 50, "Label430", 30),
    lightRow("GroupBox16Row4", "31-40", 66, "Label431", 31),
    lightRow("GroupBox16Row5", "41-50", 82, "Label432", 32),
    lightRow("GroupBox16Row6", "51-60", 98, "Label433", 33),
    lightRow("GroupBox16Row7", "61-70", 114, "Label434", 34),
    lightRow("GroupBox16Row8", "71-80", 130, "Label435", 35),
    lightRow("GroupBox16Row9", "81-90", 146, "Label436", 36),
    lightRow("GroupBox16Row10", "91-100", 162, "Label437", 37),

    temperatureRow("GroupBox17Row1", "0-3", 18, "Label448", 38),
    temperatureRow("GroupBox17Row2", "3-6", 34, "Label449", 39),
    temperatureRow("GroupBox17Row3", "6-9", 50, "Label450", 40),
    temperatureRow("GroupBox17Row4", "9-12", 66, "Label451", 41),
    temperatureRow("GroupBox17Row5", "12-15", 82, "Label452", 42),
    temperatureRow("GroupBox17Row6", "15-18", 98, "Label453", 43),
    temperatureRow("GroupBox17Row7", "18-21", 114, "Label454", 44),
    temperatureRow("GroupBox17Row8", "21-24", 130, "Label455", 45),
    temperatureRow("GroupBox17Row9", "24-27", 146, "Label456", 46),
    temperatureRow("GroupBox17Row10", "27-", 162, "Label457", 47),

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
    .picture = {"Image10", {10, 263, 200, 100}, "\\graphics\\flies\\", 51},
    // The Hooks page comes right after this one.
    .hookLink = {"Button6", {290, 102, 20, 16}, 3, 1},
    .statistics = {"Flies", "Label250", 48, 16},
};
