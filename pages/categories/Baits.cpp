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
// The green size boxes: green row captions at 8, purple values ending at 130, clear of the
// long "minsize fish, kg".
constexpr BoxDesign OneMin{"GroupBoxBait1Min", {221, 243, 137, 65}, " 1 min ", Green};
constexpr BoxDesign OneMax{"GroupBoxBait1Max", {221, 309, 137, 65}, " 1 max ", Green};
constexpr BoxDesign FiveMin{"GroupBoxBait5Min", {373, 243, 137, 65}, " 5 min ", Green};
constexpr BoxDesign FiveMax{"GroupBoxBait5Max", {373, 308, 137, 65}, " 5 max ", Green};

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

constexpr FieldDesign sizeRow(const BoxDesign& box, std::string_view caption, std::string_view captionText, int top,
                              std::string_view value, int column, Rule rule) {
    return boxRow(box, {caption, {8, top}, captionText, Green}, {value, {130, top}, "Label42", Purple, Align::Right},
                  column, rule);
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

    // " 1 min " shows column 14 as written; every other size is worked out from the bait's numbers.
    sizeRow(OneMin, "LabelBait1MinHookSizeCaption", "hook size", 19, "LabelBait1MinHookSize", BaitColumns::HookSize,
            {}),
    sizeRow(OneMin, "LabelBait1MinWeightCaption", "weight, gr", 33, "LabelBait1MinWeight", NoColumn,
            rules::baitSize(Min1, Weight)),
    sizeRow(OneMin, "LabelBait1MinFishSizeCaption", "minsize fish, kg", 47, "LabelBait1MinFishSize", NoColumn,
            rules::baitSize(Min1, FishSize)),
    sizeRow(OneMax, "LabelBait1MaxHookSizeCaption", "hook size", 19, "LabelBait1MaxHookSize", NoColumn,
            rules::baitSize(Max1, HookSize)),
    sizeRow(OneMax, "LabelBait1MaxWeightCaption", "weight, gr", 33, "LabelBait1MaxWeight", NoColumn,
            rules::baitSize(Max1, Weight)),
    sizeRow(OneMax, "LabelBait1MaxFishSizeCaption", "minsize fish, kg", 47, "LabelBait1MaxFishSize", NoColumn,
            rules::baitSize(Max1, FishSize)),
    sizeRow(FiveMin, "LabelBait5MinHookSizeCaption", "hook size", 19, "LabelBait5MinHookSize", NoColumn,
            rules::baitSize(Min5, HookSize)),
    sizeRow(FiveMin, "LabelBait5MinWeightCaption", "weight, gr", 33, "LabelBait5MinWeight", NoColumn,
            rules::baitSize(Min5, Weight)),
    sizeRow(FiveMin, "LabelBait5MinFishSizeCaption", "minsize fish, kg", 47, "LabelBait5MinFishSize", NoColumn,
            rules::baitSize(Min5, FishSize)),
    sizeRow(FiveMax, "LabelBait5MaxHookSizeCaption", "hook size", 19, "LabelBait5MaxHookSize", NoColumn,
            rules::baitSize(Max5, HookSize)),
    sizeRow(FiveMax, "LabelBait5MaxWeightCaption", "weight, gr", 33, "LabelBait5MaxWeight", NoColumn,
            rules::baitSize(Max5, Weight)),
    sizeRow(FiveMax, "LabelBait5MaxFishSizeCaption", "minsize fish, kg", 47, "LabelBait5MaxFishSize", NoColumn,
            rules::baitSize(Max5, FishSize)),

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
    .credits = Credits,
    .picture = {"Image7", {4, 272, 201, 101}, "\\graphics\\bait\\", 38},
    .numbers = Numbers,
    .statistics = {"Bait", "Label560", 214, 16},
};
