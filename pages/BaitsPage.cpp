/*
 * Builds the bait page once, in the constructor, and rewrites its values each time the list
 * selects a row. The constructor makes captions and values from small tables and keeps pointers to
 * the controls that change from bait to bait. StringGridBaitSelectCell then reads the chosen row
 * by fixed column numbers and writes through those pointers, so the order of the row tables and
 * the column numbers have to agree. The size boxes take their texts from baitSizeBoxes, apart from
 * one hook size that is copied from its cell.
 */
#include "pages/BaitsPage.h"

#include "pages/Colours.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

// Rows inside the boxes: captions at the box's left, values from kValueX.
constexpr int kCaptionX = 8;
constexpr int kValueX = 80;
// The size boxes' values end here, growing to the left, clear of the long "minsize fish, kg".
constexpr int kSizeValueRight = 130;

// Joins the parts of an object name: "Type" with "Caption" gives "LabelBaitTypeCaption", and
// "Type" alone gives "LabelBaitType". The callers take constData() from a temporary, which lives
// only to the end of that statement, so the pointer must not be kept.
QByteArray labelName(const char* role, const char* suffix = "") {
    return QByteArray("LabelBait") + role + suffix;
}

} // namespace

BaitsPage::BaitsPage(PageContext context, QWidget* parent)
    : CategoryPage(QStringLiteral("TabSheet14"), context, parent) {
    StringGridBait = addList<TStringGrid>("StringGridBait", {12, 9, 201, 256}, 39);
    Image7 = addPicture("Image7", {4, 272, 201, 101});
    Label559 = addTitle("Label559", {224, 9, 449, 21}, Colours::fuchsia(), 16);
    Label559->setText(QStringLiteral("Название наживки"));
    Label641 = addLabel("Label641", 221, 46, QStringLiteral("Label6"));
    Label641->hide();

    // Fields outside the boxes: black captions, purple values.
    const struct {
        // Says which member receives the value label, so that one loop can fill four different
        // pointers. A new field needs its row here as well as its member, or the pointer stays
        // null when a bait is shown.
        TLabel* BaitsPage::*value;
        const char* role;
        int captionX;
        int y;
        const char* caption;
        int valueX;
        const char* placeholder;
    } fields[] = {
        {&BaitsPage::LabelBaitType, "Type", 221, 76, "Type:", 297, "Label8"},
        {&BaitsPage::LabelBaitMulti, "Multi", 221, 94, "Multi:", 297, "Label10"},
        {&BaitsPage::LabelBaitHardness, "Hardness", 477, 77, "Hardness:", 553, "Label10"},
        {&BaitsPage::LabelBaitAdjust, "Adjust", 477, 94, "Adjust size:", 555, "Label10"},
    };
    for (const auto& field : fields) {
        addLabel(labelName(field.role, "Caption").constData(), field.captionX, field.y,
                 QString::fromUtf8(field.caption), Colours::black());
        this->*field.value = addLabel(labelName(field.role).constData(), field.valueX, field.y,
                                      QString::fromUtf8(field.placeholder), Colours::purple());
    }

    // The maroon boxes: navy row captions, values in the box's colour.
    const auto addRows = [this](QWidget* box, std::span<const BaitRow> rows, int top, int pitch) {
        // The values come back in row order and the callers pick them by position, so reordering a
        // row table also means changing the indexes or columns that go with it. Rows stand `pitch`
        // pixels apart: top 19 and pitch 13 give 19, 32 and 45.
        std::vector<TLabel*> values;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int y = top + int(i) * pitch;
            addLabel(box, labelName(rows[i].role, "Caption").constData(), kCaptionX, y,
                     QString::fromUtf8(rows[i].caption), Colours::navy());
            values.push_back(addLabel(box, labelName(rows[i].role).constData(), kValueX, y,
                                      QString::fromUtf8(rows[i].placeholder), Colours::maroon()));
        }
        return values;
    };
    const QColor boxColour = Colours::maroon();

    static constexpr BaitRow flagRows[] = {{"Hookbait", "hookbait", "Label97"}, {"Hairrig", "hairrig", "Label97"}};
    auto flags = addRows(addGroupBox("GroupBoxBaitFlags", {221, 119, 137, 50}, QString(), boxColour), flagRows, 19, 14);
    LabelBaitHookbait = flags[0];
    LabelBaitHairrig = flags[1];

    auto water = addRows(addGroupBox("GroupBoxBaitWater", {373, 119, 137, 50}, QStringLiteral(" Water "), boxColour),
                         kBaitWaterRows, 19, 14);
    LabelBaitFresh = water[0];
    LabelBaitSea = water[1];

    static constexpr BaitRow feedRows[] = {
        {"Loose", "loose", "2ч46м40с"}, {"Dispers", "dispers", "2ч46м40с"}, {"Feeder", "feeder", "2ч46м40с"}};
    auto feed = addRows(addGroupBox("GroupBoxBaitFeed", {221, 173, 137, 61}, QStringLiteral(" Feed "), boxColour),
                        feedRows, 19, 13);
    LabelBaitLoose = feed[0];
    LabelBaitDispers = feed[1];
    LabelBaitFeeder = feed[2];

    auto senses = addRows(addGroupBox("GroupBoxBaitAttraction", {373, 173, 137, 61}, QString(), boxColour),
                          kBaitAttractionRows, 19, 13);
    // The array's size is counted from the same table that made these labels, so the unchecked
    // copy fits exactly, and a row added to the table enlarges both.
    std::copy(senses.begin(), senses.end(), attraction.begin());

    // The short name becomes part of every object name in the box: "1Min" gives "GroupBoxBait1Min"
    // and "LabelBait1MinHookSize".
    min1 = addSizeBox("1Min", {221, 243, 137, 65}, " 1 min ");
    max1 = addSizeBox("1Max", {221, 309, 137, 65}, " 1 max ");
    min5 = addSizeBox("5Min", {373, 243, 137, 65}, " 5 min ");
    max5 = addSizeBox("5Max", {373, 308, 137, 65}, " 5 max ");

    auto contents = addRows(addGroupBox("GroupBoxBaitIngredients", {521, 121, 136, 217}, QString(), boxColour),
                            kBaitIngredientRows, 16, 18);
    // Eleven rows from 16 in steps of 18 put the last at 196, inside the box's height of 217. A
    // twelfth would start at 214 and be cut off.
    std::copy(contents.begin(), contents.end(), ingredients.begin());

    addLabel("LabelBaitColorCaption", 528, 353, QStringLiteral("Color:"), Colours::black());
    Shape9 = addSwatch("Shape9", {567, 348, 89, 25}, TShape::Kind::Rectangle);

    addLabel("LabelBaitCreatorCaption", 6, 377, QStringLiteral("Creator:"), Colours::black());
    LabelBaitCreator = addLabel("LabelBaitCreator", 50, 377, QStringLiteral("Label3"), Colours::navy());
    LabelBaitCreator->setShowAccelChar(false);
    addLabel("LabelBaitAddonCaption", 306, 377, QStringLiteral("Addon:"), Colours::black());
    LabelBaitAddon = addLabel("LabelBaitAddon", 347, 377, QStringLiteral("Label5"), Colours::navy());

    // Connected last, when every label exists: the handler writes through the pointers without
    // checking them for null.
    StringGridBait->OnSelectCell = [this](QObject* Sender, int ACol, int ARow, bool& CanSelect) {
        StringGridBaitSelectCell(Sender, ACol, ARow, CanSelect);
    };
}

BaitsPage::SizeBox BaitsPage::addSizeBox(const char* name, const QRect& place, const char* caption) {
    QGroupBox* box = addGroupBox((QByteArray("GroupBoxBait") + name).constData(), place, QString::fromLatin1(caption),
                                 Colours::green());
    const struct {
        TLabel* SizeBox::*value;
        const char* role;
        const char* caption;
        int y;
    } rows[] = {
        {&SizeBox::hookSize, "HookSize", "hook size", 19},
        {&SizeBox::weight, "Weight", "weight, gr", 33},
        {&SizeBox::minFishSize, "FishSize", "minsize fish, kg", 47},
    };
    SizeBox sizes;
    for (const auto& row : rows) {
        const QByteArray role = QByteArray(name) + row.role;
        addLabel(box, labelName(role.constData(), "Caption").constData(), kCaptionX, row.y,
                 QString::fromLatin1(row.caption), Colours::green());
        // Stores the label through the row's member pointer. The right edge is what stays fixed,
        // so a longer number grows towards the caption.
        sizes.*row.value = addRightAlignedLabel(box, labelName(role.constData()).constData(), kSizeValueRight, row.y,
                                                QStringLiteral("Label42"), Colours::purple());
    }
    return sizes;
}

// Serves the boxes whose three texts are all computed. The texts arrive ready to show, so they go
// to the labels without a cell being read.
void BaitsPage::showComputedSizes(const SizeBox& box, const BaitSizeBox& sizes) {
    box.hookSize->setText(sizes.hookSize);
    box.weight->setText(sizes.weight);
    box.minFishSize->setText(sizes.minFishSize);
}

void BaitsPage::StringGridBaitSelectCell(QObject*, int, int ARow, bool&) {
    // Reads the row passed in, not the list's current one; bait[n] below is column n of that row.
    const Record bait(StringGridBait->Cells(), ARow);
    // Columns 10, 14, 12, 8, 13 and 9 read as numbers and worked into the size boxes.
    const BaitSizeBoxes sizes = baitSizeBoxes(StringGridBait->Cells(), ARow);

    showText(Label559, bait[0]);
    showText(LabelBaitCreator, bait[1]);
    showText(LabelBaitAddon, bait[2]);
    // A code outside the table leaves the previous bait's word standing: after a bait with code 7,
    // a row with code 11 still shows "shellfish".
    showCode(LabelBaitType, bait[16], kBaitTypes, UnlistedCode::KeepText);
    showCode(LabelBaitMulti, bait[5], kYesNoFlag, UnlistedCode::Empty);
    // The Feed box does not follow column order: loose is 7, dispers 11 and feeder 6, so each is
    // set by itself and not in a loop.
    showCode(LabelBaitFeeder, bait[6], kYesNoFlag, UnlistedCode::Empty);
    showText(LabelBaitHardness, bait[28]);
    showText(LabelBaitAdjust, bait[10]);
    showCode(LabelBaitHookbait, bait[4], kYesElseNoFlag, UnlistedCode::CatchAll);
    showCode(LabelBaitHairrig, bait[3], kYesElseNoFlag, UnlistedCode::CatchAll);
    showCode(LabelBaitLoose, bait[7], kYesNoFlag, UnlistedCode::Empty);
    showText(LabelBaitDispers, bait[11]);
    // The water columns run against the screen order: fresh is 36, sea 35.
    showText(LabelBaitFresh, bait[36]);
    showText(LabelBaitSea, bait[35]);
    for (int i = 0; i < kBaitAttractionCount; ++i) {
        showText(attraction[std::size_t(i)], bait[29 + i]); // sight, move, smell
    }
    // Eleven columns, 17 to 27, matched to kBaitIngredientRows by position alone; the next column,
    // 28, is the hardness shown above.
    for (int i = 0; i < kBaitIngredientCount; ++i) {
        showText(ingredients[std::size_t(i)], bait[17 + i]); // protein to fat
    }

    // For this reason min1 is filled line by line: showComputedSizes would put sizes.min1.hookSize
    // over the cell's text.
    showText(min1.hookSize, bait[14]); // the cell as written, not a computed size
    min1.weight->setText(sizes.min1.weight);
    min1.minFishSize->setText(sizes.min1.minFishSize);
    showComputedSizes(max1, sizes.max1);
    showComputedSizes(min5, sizes.min5);
    showComputedSizes(max5, sizes.max5);

    // The constructor hid this label; it still receives its text with each row.
    showText(Label641, bait[37]);
    // Three neighbouring cells together give the one colour of the swatch.
    showSwatch(Shape9, bait[32], bait[33], bait[34]);
    showPicture(Image7, "\\graphics\\bait\\", bait[38]);
}
