#include "pages/categories/AllCategories.h"
#include "pages/categories/BaitTypes.h"
#include "pages/categories/CommonFields.h"

namespace {

using enum Colour;

// The boxes: navy row captions at 10, maroon values from 90.
constexpr BoxDesign Water{"GroupBoxGBaitWater", {219, 176, 153, 65}, " Water ", Maroon};
constexpr BoxDesign Attraction{"GroupBoxGBaitAttraction", {219, 251, 153, 73}, {}, Maroon};
constexpr BoxDesign Ingredients{"GroupBoxGBaitIngredients", {492, 69, 165, 297}, {}, Maroon};

// A field outside the boxes: caption in the window-text colour at 219, purple value at 307.
constexpr FieldDesign outsideField(std::string_view caption, int top, std::string_view captionText,
                                   std::string_view value, std::string_view placeholder, int column, Rule rule = {}) {
    return {.caption = {caption, {219, top}, captionText},
            .value = {value, {307, top}, placeholder, Purple},
            .column = column,
            .rule = rule};
}

constexpr FieldDesign row(const BoxDesign& box, std::string_view caption, std::string_view captionText, int top,
                          std::string_view value, std::string_view placeholder, int column) {
    return boxRow(box, {caption, {10, top}, captionText, Navy}, {value, {90, top}, placeholder, Maroon}, column);
}

constexpr FieldDesign Fields[] = {
    {.value = {"Label646", {219, 39}, "Label6"}, .column = 25, .rule = rules::hidden()},
    outsideField("LabelGBaitTypeCaption", 71, "Type:", "LabelGBaitType", "Label8", 3,
                 rules::code(BaitTypes, UnlistedCode::KeepText)),
    outsideField("LabelGBaitMultiCaption", 95, "Multi:", "LabelGBaitMulti", "Label10", 4, rules::threeWayFlag()),
    outsideField("LabelGBaitFeederCaption", 119, "Feeder:", "LabelGBaitFeeder", "Label12", 5, rules::threeWayFlag()),
    outsideField("LabelGBaitDispersCaption", 143, "Dispers:", "LabelGBaitDispers", "Label47", 26),

    row(Water, "LabelGBaitFreshCaption", "fresh", 24, "LabelGBaitFresh", "Label37", 23),
    row(Water, "LabelGBaitSeaCaption", "sea", 42, "LabelGBaitSea", "Label37", 24),
    row(Attraction, "LabelGBaitSightCaption", "sight", 16, "LabelGBaitSight", "Label42", 17),
    row(Attraction, "LabelGBaitMoveCaption", "move", 34, "LabelGBaitMove", "100 (100)", 18),
    row(Attraction, "LabelGBaitSmellCaption", "smell", 52, "LabelGBaitSmell", "Label42", 19),

    row(Ingredients, "LabelGBaitProteinCaption", "Protein", 18, "LabelGBaitProtein", "Label24", 6),
    row(Ingredients, "LabelGBaitStarchCaption", "Starch", 42, "LabelGBaitStarch", "Label24", 7),
    row(Ingredients, "LabelGBaitCarboCaption", "Carbo", 66, "LabelGBaitCarbo", "Label24", 8),
    row(Ingredients, "LabelGBaitSweetCaption", "Sweet", 90, "LabelGBaitSweet", "Label24", 9),
    row(Ingredients, "LabelGBaitSourCaption", "Sour", 114, "LabelGBaitSour", "100 (100)", 10),
    row(Ingredients, "LabelGBaitBitterCaption", "Bitter", 138, "LabelGBaitBitter", "Label24", 11),
    row(Ingredients, "LabelGBaitSpicyCaption", "Spicy", 162, "LabelGBaitSpicy", "Label24", 12),
    row(Ingredients, "LabelGBaitCitrusCaption", "Citrus", 186, "LabelGBaitCitrus", "Label24", 13),
    row(Ingredients, "LabelGBaitBloodCaption", "Blood", 210, "LabelGBaitBlood", "Label24", 14),
    row(Ingredients, "LabelGBaitFishOilCaption", "Fish/oil", 234, "LabelGBaitFishOil", "Label24", 15),
    row(Ingredients, "LabelGBaitFatCaption", "Fat", 258, "LabelGBaitFat", "Label24", 16),

    {.caption = {"LabelGBaitColorCaption", {236, 348}, "Color:"},
     .swatch = {"Shape10", {283, 342, 89, 25}, SwatchShape::Rectangle},
     .column = 20,
     .rule = rules::swatch()},
};

constexpr FieldDesign Credits[] = {
    creatorCredit("LabelGBaitCreatorCaption", {6, 382}, "LabelGBaitCreator", {44, 382}, 1, "Label3", Green),
    addonCredit("LabelGBaitAddonCaption", {285, 382}, "LabelGBaitAddon", {328, 382}, 2, "Label5", Navy),
};

} // namespace

constinit const CategoryDescription GroundbaitsCategory{
    .category = Category::Groundbaits,
    .key = "gbaits",
    .tabCaption = "Groundbaits",
    .pageName = "TabSheet15",
    .tableFile = "gbaits.st3",
    .columns = 28,
    .list = {"StringGridGBait", {6, 7, 201, 257}, 28, ListKind::SingleCell, 240},
    .title = {.name = "Label645",
              .place = {227, 7, 385, 23},
              .colour = Fuchsia,
              .pixelSize = 16,
              .placeholder = "Название донной прикормки"},
    .fields = Fields,
    .credits = Credits,
    .picture = {"Image8", {6, 276, 201, 101}, "\\graphics\\bait\\", 27},
    .statistics = {"Groundbaits", "Label569", 238, 16},
};
