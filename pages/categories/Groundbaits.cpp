/*
 * Describes the groundbait page, whose table puts the credits early, in columns 1 and 2, ahead of
 * the values. Its arrays feed GroundbaitsCategory, from which fieldsOf takes the fields and then
 * the credits. Each box is a constant that its rows point to, and the rows are written out singly,
 * so a new one needs its own position and column. The note in column 25 is written out too, under
 * the same hidden rule that noteField uses; the helper would give it another placeholder and
 * fuchsia text. No field names columns 21 and 22.
 */
#include "pages/categories/AllCategories.h"
#include "pages/categories/BaitTypes.h"
#include "pages/categories/CommonFields.h"

namespace {

using enum Colour;

// The boxes: navy row captions at 10, maroon values from 90.
constexpr BoxDesign Water{
    .name = "GroupBoxGBaitWater", .place = {219, 176, 153, 65}, .caption = " Water ", .colour = Maroon};
// Holds columns 17 to 19 in rows 18 pixels apart: top = 16 + 18 * (column - 17), so smell, in
// column 19, stands at 52. A fourth row at 70 would have only three pixels left in a height of 73,
// so the box would have to grow. It can reach a height of 342 - 251 = 91 before it touches the
// colour swatch below.
constexpr BoxDesign Attraction{.name = "GroupBoxGBaitAttraction", .place = {219, 251, 153, 73}, .colour = Maroon};
// Eleven rows 24 pixels apart take columns 6 to 16 in table order: top = 18 + 24 * (column - 6),
// so Spicy, in column 12, stands at 162 and Fat, in column 16, at 258. A twelfth row would start
// at 282 and have 15 pixels left in the height of 297. It could not take the next column number,
// since 17 already belongs to the Attraction box. Values start at 90 in a width of 165, which
// leaves them 75 pixels.
constexpr BoxDesign Ingredients{.name = "GroupBoxGBaitIngredients", .place = {492, 69, 165, 297}, .colour = Maroon};

// Outside the boxes: captions in the window-text colour at 219, purple values at 307.
constexpr FieldDesign Fields[] = {
    {.value = {.name = "Label646", .at = {219, 39}, .text = "Label6"}, .column = 25, .rule = rules::hidden()},
    {.caption = {.name = "LabelGBaitTypeCaption", .at = {219, 71}, .text = "Type:"},
     .value = {.name = "LabelGBaitType", .at = {307, 71}, .text = "Label8", .colour = Purple},
     .column = 3,
     .rule = rules::code(BaitTypes, UnlistedCode::KeepText)},
    {.caption = {.name = "LabelGBaitMultiCaption", .at = {219, 95}, .text = "Multi:"},
     .value = {.name = "LabelGBaitMulti", .at = {307, 95}, .text = "Label10", .colour = Purple},
     .column = 4,
     .rule = rules::threeWayFlag()},
    {.caption = {.name = "LabelGBaitFeederCaption", .at = {219, 119}, .text = "Feeder:"},
     .value = {.name = "LabelGBaitFeeder", .at = {307, 119}, .text = "Label12", .colour = Purple},
     .column = 5,
     .rule = rules::threeWayFlag()},
    {.caption = {.name = "LabelGBaitDispersCaption", .at = {219, 143}, .text = "Dispers:"},
     .value = {.name = "LabelGBaitDispers", .at = {307, 143}, .text = "Label47", .colour = Purple},
     .column = 26},

    {.box = &Water,
     .caption = {.name = "LabelGBaitFreshCaption", .at = {10, 24}, .text = "fresh", .colour = Navy},
     .value = {.name = "LabelGBaitFresh", .at = {90, 24}, .text = "Label37", .colour = Maroon},
     .column = 23},
    {.box = &Water,
     .caption = {.name = "LabelGBaitSeaCaption", .at = {10, 42}, .text = "sea", .colour = Navy},
     .value = {.name = "LabelGBaitSea", .at = {90, 42}, .text = "Label37", .colour = Maroon},
     .column = 24},
    {.box = &Attraction,
     .caption = {.name = "LabelGBaitSightCaption", .at = {10, 16}, .text = "sight", .colour = Navy},
     .value = {.name = "LabelGBaitSight", .at = {90, 16}, .text = "Label42", .colour = Maroon},
     .column = 17},
    {.box = &Attraction,
     .caption = {.name = "LabelGBaitMoveCaption", .at = {10, 34}, .text = "move", .colour = Navy},
     .value = {.name = "LabelGBaitMove", .at = {90, 34}, .text = "100 (100)", .colour = Maroon},
     .column = 18},
    {.box = &Attraction,
     .caption = {.name = "LabelGBaitSmellCaption", .at = {10, 52}, .text = "smell", .colour = Navy},
     .value = {.name = "LabelGBaitSmell", .at = {90, 52}, .text = "Label42", .colour = Maroon},
     .column = 19},

    {.box = &Ingredients,
     .caption = {.name = "LabelGBaitProteinCaption", .at = {10, 18}, .text = "Protein", .colour = Navy},
     .value = {.name = "LabelGBaitProtein", .at = {90, 18}, .text = "Label24", .colour = Maroon},
     .column = 6},
    {.box = &Ingredients,
     .caption = {.name = "LabelGBaitStarchCaption", .at = {10, 42}, .text = "Starch", .colour = Navy},
     .value = {.name = "LabelGBaitStarch", .at = {90, 42}, .text = "Label24", .colour = Maroon},
     .column = 7},
    {.box = &Ingredients,
     .caption = {.name = "LabelGBaitCarboCaption", .at = {10, 66}, .text = "Carbo", .colour = Navy},
     .value = {.name = "LabelGBaitCarbo", .at = {90, 66}, .text = "Label24", .colour = Maroon},
     .column = 8},
    {.box = &Ingredients,
     .caption = {.name = "LabelGBaitSweetCaption", .at = {10, 90}, .text = "Sweet", .colour = Navy},
     .value = {.name = "LabelGBaitSweet", .at = {90, 90}, .text = "Label24", .colour = Maroon},
     .column = 9},
    {.box = &Ingredients,
     .caption = {.name = "LabelGBaitSourCaption", .at = {10, 114}, .text = "Sour", .colour = Navy},
     .value = {.name = "LabelGBaitSour", .at = {90, 114}, .text = "100 (100)", .colour = Maroon},
     .column = 10},
    {.box = &Ingredients,
     .caption = {.name = "LabelGBaitBitterCaption", .at = {10, 138}, .text = "Bitter", .colour = Navy},
     .value = {.name = "LabelGBaitBitter", .at = {90, 138}, .text = "Label24", .colour = Maroon},
     .column = 11},
    {.box = &Ingredients,
     .caption = {.name = "LabelGBaitSpicyCaption", .at = {10, 162}, .text = "Spicy", .colour = Navy},
     .value = {.name = "LabelGBaitSpicy", .at = {90, 162}, .text = "Label24", .colour = Maroon},
     .column = 12},
    {.box = &Ingredients,
     .caption = {.name = "LabelGBaitCitrusCaption", .at = {10, 186}, .text = "Citrus", .colour = Navy},
     .value = {.name = "LabelGBaitCitrus", .at = {90, 186}, .text = "Label24", .colour = Maroon},
     .column = 13},
    {.box = &Ingredients,
     .caption = {.name = "LabelGBaitBloodCaption", .at = {10, 210}, .text = "Blood", .colour = Navy},
     .value = {.name = "LabelGBaitBlood", .at = {90, 210}, .text = "Label24", .colour = Maroon},
     .column = 14},
    {.box = &Ingredients,
     .caption = {.name = "LabelGBaitFishOilCaption", .at = {10, 234}, .text = "Fish/oil", .colour = Navy},
     .value = {.name = "LabelGBaitFishOil", .at = {90, 234}, .text = "Label24", .colour = Maroon},
     .column = 15},
    {.box = &Ingredients,
     .caption = {.name = "LabelGBaitFatCaption", .at = {10, 258}, .text = "Fat", .colour = Navy},
     .value = {.name = "LabelGBaitFat", .at = {90, 258}, .text = "Label24", .colour = Maroon},
     .column = 16},

    {.caption = {.name = "LabelGBaitColorCaption", .at = {236, 348}, .text = "Color:"},
     .swatch = {.name = "Shape10", .place = {283, 342, 89, 25}, .shape = SwatchShape::Rectangle},
     .column = 20,
     .rule = rules::swatch()},
};

// Both credits override the usual look: value_or takes the green and navy given here over the
// helpers' navy and blue, and these placeholders over the usual ones. Leaving one out would bring
// back the helper's choice, not an empty text. The caption colour is a plain member with a default
// of its own, so the captions keep the window-text colour. The creator still shows ampersands as
// typed, because creatorCredit sets that whatever the place says.
constexpr FieldDesign Credits[] = {
    creatorCredit({
        .captionName = "LabelGBaitCreatorCaption",
        .captionAt = {6, 382},
        .valueName = "LabelGBaitCreator",
        .valueAt = {44, 382},
        .column = 1,
        .placeholder = "Label3",
        .valueColour = Green,
    }),
    addonCredit({
        .captionName = "LabelGBaitAddonCaption",
        .captionAt = {285, 382},
        .valueName = "LabelGBaitAddon",
        .valueAt = {328, 382},
        .column = 2,
        .placeholder = "Label5",
        .valueColour = Navy,
    }),
};

} // namespace

// The list is a SingleCell one, where the feeder, fly, float and hook pages use WholeRow, and its
// name column, at 240, is wider than the 201 pixels of the list. The picture shares the list's
// left edge and width. It begins at 276, twelve pixels below the list's end at 7 + 257 = 264, and
// ends at 377, five above the credits at 382, so a change to the height of the list or the picture
// has to be checked against both gaps. With 28 columns the last index is 27, the picture's.
constinit const CategoryDescription GroundbaitsCategory{
    .category = Category::Groundbaits,
    .key = "gbaits",
    .tabCaption = "Groundbaits",
    .pageName = "TabSheet15",
    .tableFile = "gbaits.st3",
    .columns = 28,
    .list = {.name = "StringGridGBait",
             .place = {6, 7, 201, 257},
             .ownColumns = 28,
             .kind = ListKind::SingleCell,
             .nameColumnWidth = 240},
    .title = {.name = "Label645",
              .place = {227, 7, 385, 23},
              .colour = Fuchsia,
              .pixelSize = 16,
              .placeholder = "Название донной прикормки"},
    .fields = Fields,
    .credits = Credits,
    .picture = {.name = "Image8", .place = {6, 276, 201, 101}, .folder = "\\graphics\\bait\\", .column = 27},
    .statistics = {.caption = "Groundbaits", .countLabel = "Label569", .top = 238, .left = 16},
};
