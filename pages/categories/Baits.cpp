/*
 * Describes the Baits page as constant data, without any code that runs. Each field ties a column
 * of the bait's record to a caption, a position and a rule, and points to the box that holds it,
 * or to none when it stands on the page itself. The size boxes have their own tables, because
 * their values are worked out from several numeric cells rather than copied from one.
 * BaitsCategory at the end gathers all the tables through spans, and it is the one object here
 * that other files can reach. A changed column number must agree with the layout of the bait
 * table.
 */
#include "pages/categories/AllCategories.h"
#include "pages/categories/BaitTypes.h"
#include "pages/categories/CommonFields.h"
#include "pages/rules/BaitSizes.h"

namespace {

using enum Colour;
using enum SizeBox;
using enum SizeRow;

// The maroon boxes: navy row captions at 8, values in the box's colour from 80.
constexpr BoxDesign Flags{.name = "GroupBoxBaitFlags", .place = {221, 119, 137, 50}, .colour = Maroon};
// Stands level with the flags box, 15 pixels to the right of its edge (221 + 137 = 358, then 373).
// Its two rows name no rule, so they show their cells as written, unlike the hookbait and hairrig
// flags beside them, which become "yes" or "no".
constexpr BoxDesign Water{
    .name = "GroupBoxBaitWater", .place = {373, 119, 137, 50}, .caption = " Water ", .colour = Maroon};
// Eleven pixels taller than the two boxes above because it holds three rows, at 19, 32 and 45. It
// ends at 173 + 61 = 234, which leaves 9 pixels before the first size boxes at 243; a further row
// would need those moved down. Its loose and feeder rows are flags, while dispers shows its cell
// unchanged.
constexpr BoxDesign Feed{
    .name = "GroupBoxBaitFeed", .place = {221, 173, 137, 61}, .caption = " Feed ", .colour = Maroon};
// Given no caption, so it is untitled like the flags box. It shares its top and height with the
// feed box, and its rows use the same three tops, which keeps the rows of both boxes level. They
// show columns 29 to 31 in order, as plain text.
constexpr BoxDesign Attraction{.name = "GroupBoxBaitAttraction", .place = {373, 173, 137, 61}, .colour = Maroon};
// Holds eleven rows, 18 pixels apart from 16 to 196, for columns 17 to 27. Top and column rise
// together: Sweet at 70 is the fourth row, (70 - 16) / 18 = 3 steps down, and so reads column 17 +
// 3 = 20. The box ends at 121 + 217 = 338, ten pixels above the colour swatch. Its rows are listed
// in FieldsAfterBoxes rather than in Fields, since they follow the size boxes in the page's order.
constexpr BoxDesign Ingredients{.name = "GroupBoxBaitIngredients", .place = {521, 121, 136, 217}, .colour = Maroon};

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

// The fields that come before the size boxes. A field without a rule gets the default, which shows
// the cell as text. The flag rules differ on odd cells: an empty cell leaves "Multi:" blank under
// the three-way rule but makes hookbait read "no" under the two-way rule. The type code keeps the
// old text when it is not listed, so a cell of "11" leaves the word of the bait shown before.
// "Adjust size:" shows its cell as written here, and the same cell is also read as an integer for
// the size boxes.
constexpr FieldDesign Fields[] = {
    {.value = {.name = "Label641", .at = {221, 46}, .text = "Label6"}, .column = 37, .rule = rules::hidden()},
    {.caption = {.name = "LabelBaitTypeCaption", .at = {221, 76}, .text = "Type:", .colour = Black},
     .value = {.name = "LabelBaitType", .at = {297, 76}, .text = "Label8", .colour = Purple},
     .column = 16,
     .rule = rules::code(BaitTypes, UnlistedCode::KeepText)},
    {.caption = {.name = "LabelBaitMultiCaption", .at = {221, 94}, .text = "Multi:", .colour = Black},
     .value = {.name = "LabelBaitMulti", .at = {297, 94}, .text = "Label10", .colour = Purple},
     .column = 5,
     .rule = rules::threeWayFlag()},
    {.caption = {.name = "LabelBaitHardnessCaption", .at = {477, 77}, .text = "Hardness:", .colour = Black},
     .value = {.name = "LabelBaitHardness", .at = {553, 77}, .text = "Label10", .colour = Purple},
     .column = 28},
    {.caption = {.name = "LabelBaitAdjustCaption", .at = {477, 94}, .text = "Adjust size:", .colour = Black},
     .value = {.name = "LabelBaitAdjust", .at = {555, 94}, .text = "Label10", .colour = Purple},
     .column = BaitColumns::SizeAdjust},

    {.box = &Flags,
     .caption = {.name = "LabelBaitHookbaitCaption", .at = {8, 19}, .text = "hookbait", .colour = Navy},
     .value = {.name = "LabelBaitHookbait", .at = {80, 19}, .text = "Label97", .colour = Maroon},
     .column = 4,
     .rule = rules::twoWayFlag()},
    {.box = &Flags,
     .caption = {.name = "LabelBaitHairrigCaption", .at = {8, 33}, .text = "hairrig", .colour = Navy},
     .value = {.name = "LabelBaitHairrig", .at = {80, 33}, .text = "Label97", .colour = Maroon},
     .column = 3,
     .rule = rules::twoWayFlag()},
    // The water columns run against the screen order: fresh is 36, sea 35.
    {.box = &Water,
     .caption = {.name = "LabelBaitFreshCaption", .at = {8, 19}, .text = "fresh", .colour = Navy},
     .value = {.name = "LabelBaitFresh", .at = {80, 19}, .text = "Label37", .colour = Maroon},
     .column = 36},
    {.box = &Water,
     .caption = {.name = "LabelBaitSeaCaption", .at = {8, 33}, .text = "sea", .colour = Navy},
     .value = {.name = "LabelBaitSea", .at = {80, 33}, .text = "Label37", .colour = Maroon},
     .column = 35},
    {.box = &Feed,
     .caption = {.name = "LabelBaitLooseCaption", .at = {8, 19}, .text = "loose", .colour = Navy},
     .value = {.name = "LabelBaitLoose", .at = {80, 19}, .text = "2ч46м40с", .colour = Maroon},
     .column = 7,
     .rule = rules::threeWayFlag()},
    {.box = &Feed,
     .caption = {.name = "LabelBaitDispersCaption", .at = {8, 32}, .text = "dispers", .colour = Navy},
     .value = {.name = "LabelBaitDispers", .at = {80, 32}, .text = "2ч46м40с", .colour = Maroon},
     .column = 11},
    {.box = &Feed,
     .caption = {.name = "LabelBaitFeederCaption", .at = {8, 45}, .text = "feeder", .colour = Navy},
     .value = {.name = "LabelBaitFeeder", .at = {80, 45}, .text = "2ч46м40с", .colour = Maroon},
     .column = 6,
     .rule = rules::threeWayFlag()},
    {.box = &Attraction,
     .caption = {.name = "LabelBaitSightCaption", .at = {8, 19}, .text = "sight", .colour = Navy},
     .value = {.name = "LabelBaitSight", .at = {80, 19}, .text = "Label42", .colour = Maroon},
     .column = 29},
    {.box = &Attraction,
     .caption = {.name = "LabelBaitMoveCaption", .at = {8, 32}, .text = "move", .colour = Navy},
     .value = {.name = "LabelBaitMove", .at = {80, 32}, .text = "100 (100)", .colour = Maroon},
     .column = 30},
    {.box = &Attraction,
     .caption = {.name = "LabelBaitSmellCaption", .at = {8, 45}, .text = "smell", .colour = Navy},
     .value = {.name = "LabelBaitSmell", .at = {80, 45}, .text = "Label42", .colour = Maroon},
     .column = 31},
};

// After the size boxes, in the layout's order.
constexpr FieldDesign FieldsAfterBoxes[] = {
    {.box = &Ingredients,
     .caption = {.name = "LabelBaitProteinCaption", .at = {8, 16}, .text = "Protein", .colour = Navy},
     .value = {.name = "LabelBaitProtein", .at = {80, 16}, .text = "Label24", .colour = Maroon},
     .column = 17},
    {.box = &Ingredients,
     .caption = {.name = "LabelBaitStarchCaption", .at = {8, 34}, .text = "Starch", .colour = Navy},
     .value = {.name = "LabelBaitStarch", .at = {80, 34}, .text = "Label24", .colour = Maroon},
     .column = 18},
    {.box = &Ingredients,
     .caption = {.name = "LabelBaitCarboCaption", .at = {8, 52}, .text = "Carbo", .colour = Navy},
     .value = {.name = "LabelBaitCarbo", .at = {80, 52}, .text = "Label24", .colour = Maroon},
     .column = 19},
    {.box = &Ingredients,
     .caption = {.name = "LabelBaitSweetCaption", .at = {8, 70}, .text = "Sweet", .colour = Navy},
     .value = {.name = "LabelBaitSweet", .at = {80, 70}, .text = "Label24", .colour = Maroon},
     .column = 20},
    {.box = &Ingredients,
     .caption = {.name = "LabelBaitSourCaption", .at = {8, 88}, .text = "Sour", .colour = Navy},
     .value = {.name = "LabelBaitSour", .at = {80, 88}, .text = "100 (100)", .colour = Maroon},
     .column = 21},
    {.box = &Ingredients,
     .caption = {.name = "LabelBaitBitterCaption", .at = {8, 106}, .text = "Bitter", .colour = Navy},
     .value = {.name = "LabelBaitBitter", .at = {80, 106}, .text = "Label24", .colour = Maroon},
     .column = 22},
    {.box = &Ingredients,
     .caption = {.name = "LabelBaitSpicyCaption", .at = {8, 124}, .text = "Spicy", .colour = Navy},
     .value = {.name = "LabelBaitSpicy", .at = {80, 124}, .text = "Label24", .colour = Maroon},
     .column = 23},
    {.box = &Ingredients,
     .caption = {.name = "LabelBaitCitrusCaption", .at = {8, 142}, .text = "Citrus", .colour = Navy},
     .value = {.name = "LabelBaitCitrus", .at = {80, 142}, .text = "Label24", .colour = Maroon},
     .column = 24},
    {.box = &Ingredients,
     .caption = {.name = "LabelBaitBloodCaption", .at = {8, 160}, .text = "Blood", .colour = Navy},
     .value = {.name = "LabelBaitBlood", .at = {80, 160}, .text = "Label24", .colour = Maroon},
     .column = 25},
    {.box = &Ingredients,
     .caption = {.name = "LabelBaitFishOilCaption", .at = {8, 178}, .text = "Fish/oil", .colour = Navy},
     .value = {.name = "LabelBaitFishOil", .at = {80, 178}, .text = "Label24", .colour = Maroon},
     .column = 26},
    {.box = &Ingredients,
     .caption = {.name = "LabelBaitFatCaption", .at = {8, 196}, .text = "Fat", .colour = Navy},
     .value = {.name = "LabelBaitFat", .at = {80, 196}, .text = "Label24", .colour = Maroon},
     .column = 27},

    {.caption = {.name = "LabelBaitColorCaption", .at = {528, 353}, .text = "Color:", .colour = Black},
     .swatch = {.name = "Shape9", .place = {567, 348, 89, 25}, .shape = SwatchShape::Rectangle},
     .column = 32,
     .rule = rules::swatch()},
};

// Kept apart from the other fields because the credits close the page's order. Both stand on one
// line at 377, just below the picture, which ends at 272 + 101 = 373, and the lowest size box,
// which ends at 309 + 65 = 374. They read columns 1 and 2.
constexpr FieldDesign Credits[] = {
    creatorCredit({
        .captionName = "LabelBaitCreatorCaption",
        .captionAt = {6, 377},
        .valueName = "LabelBaitCreator",
        .valueAt = {50, 377},
        .column = 1,
        .placeholder = "Label3",
        .valueColour = Navy,
        .captionColour = Black,
    }),
    addonCredit({
        .captionName = "LabelBaitAddonCaption",
        .captionAt = {306, 377},
        .valueName = "LabelBaitAddon",
        .valueAt = {347, 377},
        .column = 2,
        .placeholder = "Label5",
        .valueColour = Navy,
        .captionColour = Black,
    }),
};

// Read as numbers for the size boxes.
constexpr NumberCell Numbers[] = {
    {.column = BaitColumns::SizeAdjust, .rule = NumberRule::Integer, .name = "Adjust size"},
    {.column = BaitColumns::HookSize, .rule = NumberRule::Real, .name = "1 min, hook size"},
    {.column = BaitColumns::WeightBase, .rule = NumberRule::Real, .name = "weight in grams"},
    {.column = BaitColumns::FishSizeBase, .rule = NumberRule::Real, .name = "minimum fish size"},
    {.column = BaitColumns::WeightStep, .rule = NumberRule::Real, .name = "weight step"},
    {.column = BaitColumns::FishSizeStep, .rule = NumberRule::Real, .name = "fish size step"},
};

} // namespace

// Built at compile time, which constinit enforces, so code that runs during start-up can read it
// whatever order the files are initialised in. The spans only point to the arrays above, which
// live as long as the program. The 39 columns are numbered 0 to 38: the title takes 0 and the
// picture takes 38, the last one, so a smaller count would cut off the picture cell. Value boxes
// and the hook link are left at their empty defaults, as this page has neither. The initialisers
// must keep the order in which the struct declares its members.
constinit const CategoryDescription BaitsCategory{
    .category = Category::Baits,
    .key = "baits",
    .tabCaption = "Baits",
    .pageName = "TabSheet14",
    .tableFile = "baits.st3",
    .columns = 39,
    .list = {.name = "StringGridBait",
             .place = {12, 9, 201, 256},
             .ownColumns = 39,
             .kind = ListKind::SingleCell,
             .nameColumnWidth = 240},
    .title = {.name = "Label559",
              .place = {224, 9, 449, 21},
              .colour = Fuchsia,
              .pixelSize = 16,
              .placeholder = "Название наживки"},
    .fields = Fields,
    .sizeBoxes = SizeBoxes,
    .fieldsAfterBoxes = FieldsAfterBoxes,
    .credits = Credits,
    .picture = {.name = "Image7", .place = {4, 272, 201, 101}, .folder = "\\graphics\\bait\\", .column = 38},
    .numbers = Numbers,
    .statistics = {.caption = "Bait", .countLabel = "Label560", .top = 214, .left = 16},
};
