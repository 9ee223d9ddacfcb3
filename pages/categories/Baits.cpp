#include "pages/categories/AllCategories.h"
#include "pages/categories/BaitTypes.h"
#include "pages/categories/CommonFields.h"
#include "pages/rules/BaitSizes.h"

namespace {

using enum Colour;
using enum SizeBox;
using enum SizeRow;

// The maroon boxes: navy row captions at 8, values in the box's colour from 80.
constexpr BoxDesign Flags{"GroupBoxBaitFlags", {221, 119, 137, 50}, {}, Maroon};
constexpr BoxDesign Water{"GroupBoxBaitWater", {373, 119, 137, 50}, " Water ", Maroon};
constexpr BoxDesign Feed{"GroupBoxBaitFeed", {221, 173, 137, 61}, " Feed ", Maroon};
constexpr BoxDesign Attraction{"GroupBoxBaitAttraction", {373, 173, 137, 61}, {}, Maroon};
constexpr BoxDesign Ingredients{"GroupBoxBaitIngredients", {521, 121, 136, 217}, {}, Maroon};

// The green size boxes, each with the same three rows.
constexpr SizeBoxRow SizeRows[] = {
    {.caption = "hook size", .top = 19, .sizeRow = HookSize, .name = "HookSize"},
    {.caption = "weight, gr", .top = 33, .sizeRow = Weight, .name = "Weight"},
    {.caption = "minsize fish, kg", .top = 47, .sizeRow = FishSize, .name = "FishSize"},
};

// " 1 min " shows column 14 as written for its hook size; every other size is worked out from the
// bait's numbers.
constexpr SizeBoxDesign SizeBoxList[] = {
    {.box = {.name = "GroupBoxBait1Min", .place = {221, 243, 137, 65}, .caption = " 1 min ", .colour = Green},
     .sizeBox = Min1,
     .labelPrefix = "LabelBait1Min",
     .hookSizeColumn = BaitColumns::HookSize},
    {.box = {.name = "GroupBoxBait1Max", .place = {221, 309, 137, 65}, .caption = " 1 max ", .colour = Green},
     .sizeBox = Max1,
     .labelPrefix = "LabelBait1Max"},
    {.box = {.name = "GroupBoxBait5Min", .place = {373, 243, 137, 65}, .caption = " 5 min ", .colour = Green},
     .sizeBox = Min5,
     .labelPrefix = "LabelBait5Min"},
    {.box = {.name = "GroupBoxBait5Max", .place = {373, 308, 137, 65}, .caption = " 5 max ", .colour = Green},
     .sizeBox = Max5,
     .labelPrefix = "LabelBait5Max"},
};

// Green row captions at 8, purple values ending at 130, clear of the long "minsize fish, kg".
constexpr SizeBoxesDesign SizeBoxes{.boxes = SizeBoxList,
                                    .rows = SizeRows,
                                    .captionX = 8,
                                    .captionColour = Green,
                                    .valueX = 130,
                                    .valueAlign = Align::Right,
                                    .valueColour = Purple,
                                    .placeholder = "Label42"};

// A field outside the boxes: black caption, purple value.
constexpr FieldDesign outsideField(std::string_view caption, Point captionAt, std::string_view captionText,
                                   std::string_view value, Point valueAt, std::string_view placeholder, int column,
                                   Rule rule = {}) {
    return {.caption = {caption, captionAt, captionText, Black},
            .value = {value, valueAt, placeholder, Purple},
            .column = column,
            .rule = rule};
}

constexpr FieldDesign row(const BoxDesign& box, std::string_view caption, std::string_view captionText, int top,
                          std::string_view value, std::string_view placeholder, int column, Rule rule = {}) {
    return boxRow(box, {caption, {8, top}, captionText, Navy}, {value, {80, top}, placeholder, Maroon}, column, rule);
}

constexpr FieldDesign Fields[] = {
    {.value = {"Label641", {221, 46}, "Label6"}, .column = 37, .rule = rules::hidden()},
    outsideField("LabelBaitTypeCaption", {221, 76}, "Type:", "LabelBaitType", {297, 76}, "Label8", 16,
                 rules::code(BaitTypes, UnlistedCode::KeepText)),
    outsideField("LabelBaitMultiCaption", {221, 94}, "Multi:", "LabelBaitMulti", {297, 94}, "Label10", 5,
                 rules::threeWayFlag()),
    outsideField("LabelBaitHardnessCaption", {477, 77}, "Hardness:", "LabelBaitHardness", {553, 77}, "Label10", 28),
    outsideField("LabelBaitAdjustCaption", {477, 94}, "Adjust size:", "LabelBaitAdjust", {555, 94}, "Label10",
                 BaitColumns::SizeAdjust),

    row(Flags, "LabelBaitHookbaitCaption", "hookbait", 19, "LabelBaitHookbait", "Label97", 4, rules::twoWayFlag()),
    row(Flags, "LabelBaitHairrigCaption", "hairrig", 33, "LabelBaitHairrig", "Label97", 3, rules::twoWayFlag()),
    // The water columns run against the screen order: fresh is 36, sea 35.
    row(Water, "LabelBaitFreshCaption", "fresh", 19, "LabelBaitFresh", "Label37", 36),
    row(Water, "LabelBaitSeaCaption", "sea", 33, "LabelBaitSea", "Label37", 35),
    row(Feed, "LabelBaitLooseCaption", "loose", 19, "LabelBaitLoose", "2ч46м40с", 7, rules::threeWayFlag()),
    row(Feed, "LabelBaitDispersCaption", "dispers", 32, "LabelBaitDispers", "2ч46м40с", 11),
    row(Feed, "LabelBaitFeederCaption", "feeder", 45, "LabelBaitFeeder", "2ч46м40с", 6, rules::threeWayFlag()),
    row(Attraction, "LabelBaitSightCaption", "sight", 19, "LabelBaitSight", "Label42", 29),
    row(Attraction, "LabelBaitMoveCaption", "move", 32, "LabelBaitMove", "100 (100)", 30),
    row(Attraction, "LabelBaitSmellCaption", "smell", 45, "LabelBaitSmell", "Label42", 31),
};

// After the size boxes, in the layout's order.
constexpr FieldDesign FieldsAfterBoxes[] = {
    row(Ingredients, "LabelBaitProteinCaption", "Protein", 16, "LabelBaitProtein", "Label24", 17),
    row(Ingredients, "LabelBaitStarchCaption", "Starch", 34, "LabelBaitStarch", "Label24", 18),
    row(Ingredients, "LabelBaitCarboCaption", "Carbo", 52, "LabelBaitCarbo", "Label24", 19),
    row(Ingredients, "LabelBaitSweetCaption", "Sweet", 70, "LabelBaitSweet", "Label24", 20),
    row(Ingredients, "LabelBaitSourCaption", "Sour", 88, "LabelBaitSour", "100 (100)", 21),
    row(Ingredients, "LabelBaitBitterCaption", "Bitter", 106, "LabelBaitBitter", "Label24", 22),
    row(Ingredients, "LabelBaitSpicyCaption", "Spicy", 124, "LabelBaitSpicy", "Label24", 23),
    row(Ingredients, "LabelBaitCitrusCaption", "Citrus", 142, "LabelBaitCitrus", "Label24", 24),
    row(Ingredients, "LabelBaitBloodCaption", "Blood", 160, "LabelBaitBlood", "Label24", 25),
    row(Ingredients, "LabelBaitFishOilCaption", "Fish/oil", 178, "LabelBaitFishOil", "Label24", 26),
    row(Ingredients, "LabelBaitFatCaption", "Fat", 196, "LabelBaitFat", "Label24", 27),

    {.caption = {"LabelBaitColorCaption", {528, 353}, "Color:", Black},
     .swatch = {"Shape9", {567, 348, 89, 25}, SwatchShape::Rectangle},
     .column = 32,
     .rule = rules::swatch()},
};

constexpr FieldDesign Credits[] = {
    creatorCredit("LabelBaitCreatorCaption", {6, 377}, "LabelBaitCreator", {50, 377}, 1, "Label3", Navy, Black),
    addonCredit("LabelBaitAddonCaption", {306, 377}, "LabelBaitAddon", {347, 377}, 2, "Label5", Navy, Black),
};

// Read as numbers for the size boxes.
constexpr NumberCell Numbers[] = {
    {BaitColumns::SizeAdjust, NumberRule::Integer, "Adjust size"},
    {BaitColumns::HookSize, NumberRule::Real, "1 min, hook size"},
    {BaitColumns::WeightBase, NumberRule::Real, "weight in grams"},
    {BaitColumns::FishSizeBase, NumberRule::Real, "minimum fish size"},
    {BaitColumns::WeightStep, NumberRule::Real, "weight step"},
    {BaitColumns::FishSizeStep, NumberRule::Real, "fish size step"},
};

} // namespace

constinit const CategoryDescription BaitsCategory{
    .category = Category::Baits,
    .key = "baits",
    .tabCaption = "Baits",
    .pageName = "TabSheet14",
    .tableFile = "baits.st3",
    .columns = 39,
    .list = {"StringGridBait", {12, 9, 201, 256}, 39, ListKind::SingleCell, 240},
    .title = {.name = "Label559",
              .place = {224, 9, 449, 21},
              .colour = Fuchsia,
              .pixelSize = 16,
              .placeholder = "Название наживки"},
    .fields = Fields,
    .sizeBoxes = SizeBoxes,
    .fieldsAfterBoxes = FieldsAfterBoxes,
    .credits = Credits,
    .picture = {"Image7", {4, 272, 201, 101}, "\\graphics\\bait\\", 38},
    .numbers = Numbers,
    .statistics = {"Bait", "Label560", 214, 16},
};
