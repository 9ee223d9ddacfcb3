/*
 * Builds the Groundbaits page mostly from row tables and fills it from the selected row. A role
 * word in a table gives both the caption and the value label their names, and the values are
 * collected in table order, so the position in the table later decides which column a label shows.
 * Ingredients and attraction values sit in arrays that the handler walks in step with the columns;
 * the other fields are set one by one.
 */
#include "pages/GroundbaitsPage.h"

#include "pages/Colours.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

// Rows inside the boxes: captions at the box's left, values from kValueX.
constexpr int kCaptionX = 10;
// This leaves 80 pixels for a row's caption before its value begins.
constexpr int kValueX = 90;

// Role "Type" gives "LabelGBaitType" for the value and, with the suffix, "LabelGBaitTypeCaption"
// for its caption. A role must therefore be used once only, or two labels share a name.
QByteArray labelName(const char* role, const char* suffix = "") {
    return QByteArray("LabelGBait") + role + suffix;
}

} // namespace

GroundbaitsPage::GroundbaitsPage(PageContext context, QWidget* parent)
    : CategoryPage(QStringLiteral("TabSheet15"), context, parent) {
    StringGridGBait = addList<TStringGrid>("StringGridGBait", {6, 7, 201, 257}, 28);
    Image8 = addPicture("Image8", {6, 276, 201, 101});
    Label645 = addTitle("Label645", {227, 7, 385, 23}, Colours::fuchsia(), 16);
    Label645->setText(QStringLiteral("Название донной прикормки"));
    Label646 = addLabel("Label646", 219, 39, QStringLiteral("Label6"));
    // Hidden, yet the handler still fills it from column 25.
    Label646->hide();

    // Fields outside the boxes: captions in the window-text colour, purple values.
    const struct {
        // A pointer to a member lets the loop below store each new label in its own field of the
        // page.
        TLabel* GroundbaitsPage::*value;
        const char* role;
        int y;
        const char* caption;
        const char* placeholder;
    } fields[] = {
        {&GroundbaitsPage::LabelGBaitType, "Type", 71, "Type:", "Label8"},
        {&GroundbaitsPage::LabelGBaitMulti, "Multi", 95, "Multi:", "Label10"},
        {&GroundbaitsPage::LabelGBaitFeeder, "Feeder", 119, "Feeder:", "Label12"},
        {&GroundbaitsPage::LabelGBaitDispers, "Dispers", 143, "Dispers:", "Label47"},
    };
    for (const auto& field : fields) {
        // The name is a temporary that lives until the end of this statement, so its pointer is
        // good only during the call.
        addLabel(labelName(field.role, "Caption").constData(), 219, field.y, QString::fromUtf8(field.caption),
                 Colours::windowText());
        this->*field.value = addLabel(labelName(field.role).constData(), 307, field.y,
                                      QString::fromUtf8(field.placeholder), Colours::purple());
    }

    // The boxes: navy row captions, values in the box's colour.
    const auto addRows = [this](QWidget* box, std::span<const BaitRow> rows, int top, int pitch) {
        // The values are returned in the order of the rows, which the callers rely on when they
        // assign them by position.
        std::vector<TLabel*> values;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // With top 18 and pitch 24, the first row stands at 18 and the fourth at 18 + 3 * 24 =
            // 90.
            const int y = top + int(i) * pitch;
            addLabel(box, labelName(rows[i].role, "Caption").constData(), kCaptionX, y,
                     QString::fromUtf8(rows[i].caption), Colours::navy());
            values.push_back(addLabel(box, labelName(rows[i].role).constData(), kValueX, y,
                                      QString::fromUtf8(rows[i].placeholder), Colours::maroon()));
        }
        return values;
    };
    const QColor boxColour = Colours::maroon();

    auto water = addRows(addGroupBox("GroupBoxGBaitWater", {219, 176, 153, 65}, QStringLiteral(" Water "), boxColour),
                         kBaitWaterRows, 24, 18);
    // The row table must list fresh before sea, as only the position tells them apart.
    LabelGBaitFresh = water[0];
    LabelGBaitSea = water[1];

    auto senses = addRows(addGroupBox("GroupBoxGBaitAttraction", {219, 251, 153, 73}, QString(), boxColour),
                          kBaitAttractionRows, 16, 18);
    // The array must have room for as many values as the table has rows, since the copy takes its
    // length from the table. The same holds for the ingredients.
    std::copy(senses.begin(), senses.end(), attraction.begin());

    auto contents = addRows(addGroupBox("GroupBoxGBaitIngredients", {492, 69, 165, 297}, QString(), boxColour),
                            kBaitIngredientRows, 18, 24);
    std::copy(contents.begin(), contents.end(), ingredients.begin());

    addLabel("LabelGBaitColorCaption", 236, 348, QStringLiteral("Color:"), Colours::windowText());
    Shape10 = addSwatch("Shape10", {283, 342, 89, 25}, TShape::Kind::Rectangle);

    LabelGBaitCreator = addLabel("LabelGBaitCreator", 44, 382, QStringLiteral("Label3"), Colours::green());
    // The caption stands close to its value, closer than the substitute font's wider "Creator:" allows:
    // it moves left as far as needed to keep a gap before the value.
    TLabel* creatorCaption =
        addLabel("LabelGBaitCreatorCaption", 6, 382, QStringLiteral("Creator:"), Colours::windowText());
    // The value starts at 44. A caption 35 wide gives 44 - 3 - 35 = 6 and stays put; one 45 wide
    // gives -4 and moves there, its first pixels cut off at the page's edge. The value must exist
    // already, as its position is read here.
    creatorCaption->move(std::min(6, LabelGBaitCreator->x() - 3 - creatorCaption->width()), 382);
    // An "&" in a creator's name is then shown as it is, not taken as a mnemonic mark.
    LabelGBaitCreator->setShowAccelChar(false);
    addLabel("LabelGBaitAddonCaption", 285, 382, QStringLiteral("Addon:"), Colours::windowText());
    LabelGBaitAddon = addLabel("LabelGBaitAddon", 328, 382, QStringLiteral("Label5"), Colours::navy());

    // Connected last, when the labels and both arrays are filled in.
    StringGridGBait->OnSelectCell = [this](QObject* Sender, int ACol, int ARow, bool& CanSelect) {
        StringGridGBaitSelectCell(Sender, ACol, ARow, CanSelect);
    };
}

void GroundbaitsPage::StringGridGBaitSelectCell(QObject*, int, int ARow, bool&) {
    const Record groundbait(StringGridGBait->Cells(), ARow);

    showText(Label645, groundbait[0]);
    showText(LabelGBaitCreator, groundbait[1]);
    showText(LabelGBaitAddon, groundbait[2]);
    showText(Label646, groundbait[25]);
    // An unlisted type leaves the previous record's word in place, while an unlisted flag in the
    // next two fields empties them.
    showCode(LabelGBaitType, groundbait[3], kBaitTypes, UnlistedCode::KeepText);
    showCode(LabelGBaitMulti, groundbait[4], kYesNoFlag, UnlistedCode::Empty);
    showCode(LabelGBaitFeeder, groundbait[5], kYesNoFlag, UnlistedCode::Empty);
    // The ingredients start at column 6 and the attraction values at 17, so there is room for
    // eleven before the two runs would overlap.
    for (int i = 0; i < kBaitIngredientCount; ++i) {
        showText(ingredients[std::size_t(i)], groundbait[6 + i]); // protein to fat
    }
    showText(LabelGBaitFresh, groundbait[23]);
    showText(LabelGBaitSea, groundbait[24]);
    // These are columns 17 to 19; the swatch's three colour columns follow at 20.
    for (int i = 0; i < kBaitAttractionCount; ++i) {
        showText(attraction[std::size_t(i)], groundbait[17 + i]); // sight, move, smell
    }
    showText(LabelGBaitDispers, groundbait[26]);
    showSwatch(Shape10, groundbait[20], groundbait[21], groundbait[22]);
    showPicture(Image8, "\\graphics\\bait\\", groundbait[27]);
}
