/*
 * Builds the feeder page's description at compile time: which table column goes into which label,
 * and where each label stands. The two field arrays are gathered in FeedersCategory, from which
 * fieldsOf lists the page's own fields first and the credits after them. With eight columns the
 * indexes run from 0 to 7, so a column inserted in the table shifts the numbers in the fields, the
 * credits and the picture alike.
 */
#include "pages/categories/AllCategories.h"
#include "pages/categories/CommonFields.h"

namespace {

using enum Colour;

// Fields points to this box by address, so it needs static storage. The rows inside it count their
// positions from its corner, not the page's.
constexpr BoxDesign Feed{.name = "GroupBox18", .place = {269, 117, 140, 68}, .caption = "Feed ", .colour = Maroon};

constexpr FieldDesign Fields[] = {
    noteField({.name = "Label26", .at = {264, 48}, .column = 5}),
    {.caption = {.name = "Label518", .at = {272, 65}, .text = "Weight", .colour = Navy},
     .value = {.name = "Label519", .at = {352, 65}, .text = "10"},
     .column = 2},
    // No column fills the grip row and nothing shows it.
    {.caption = {.name = "Label6", .at = {272, 85}, .text = "Grip", .colour = Navy},
     .value = {.name = "Label7", .at = {352, 85}, .text = "10"},
     .rule = rules::hidden()},
    {.box = &Feed,
     .caption = {.name = "Label108", .at = {7, 19}, .text = "loose", .colour = Navy},
     .value = {.name = "Label109", .at = {86, 21}, .text = "0", .colour = Maroon},
     .column = 3},
    {.box = &Feed,
     .caption = {.name = "Label27", .at = {9, 40}, .text = "gbait", .colour = Navy},
     .value = {.name = "Label107", .at = {86, 41}, .text = "0", .colour = Maroon},
     .column = 4},
};

// No placeholder or value colour is given, so the helpers supply their usual ones: navy for the
// creator, blue for the add-on.
constexpr FieldDesign Credits[] = {
    creatorCredit({
        .captionName = "Label22",
        .captionAt = {54, 381},
        .valueName = "Label23",
        .valueAt = {96, 381},
        .column = 6,
    }),
    addonCredit({
        .captionName = "Label24",
        .captionAt = {304, 381},
        .valueName = "Label25",
        .valueAt = {360, 381},
        .column = 7,
    }),
};

} // namespace

constinit const CategoryDescription FeedersCategory{
    .category = Category::Feeders,
    .key = "feeders",
    .tabCaption = "Feeders",
    .pageName = "TabSheet7",
    .tableFile = "feeders.st3",
    .columns = 8,
    .list = {.name = "StringGridFeeder",
             .place = {8, 5, 233, 364},
             .ownColumns = 10,
             .kind = ListKind::WholeRow,
             .nameColumnWidth = 233},
    .title = {.name = "Label515", .place = {256, 5, 409, 20}, .colour = Maroon},
    .fields = Fields,
    .credits = Credits,
    // Feeder pictures lie in the game's "bombs" folder, and their column comes right after the name.
    .picture = {.name = "Image6", .place = {264, 216, 200, 100}, .folder = "\\graphics\\bombs\\", .column = 1},
    .statistics = {.caption = "Feeders", .countLabel = "Label4", .top = 190, .left = 15},
};
