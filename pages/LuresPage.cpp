/*
 * Shows the lure picked in the list and offers a jump to its hook. Selecting a row runs the fill,
 * which reads the row through a Record and passes it to the single labels and to four ValueBox
 * members, each told the column its values start at. The reference written to Label225 is also the
 * button's input: a click hands it to the callback taken from the page context, so the link
 * follows the last fill.
 */
#include "pages/LuresPage.h"

#include "pages/Colours.h"
#include "pages/HookLink.h"
#include "pages/TypeTitle.h"

namespace {

constexpr CodeWord kLureTypes[] = {{"1", "Spinner"}, {"2", "Plug"}, {"3", "Jerkbait"}};

// The hook link reaches the Hooks page through Flies.
constexpr int PagesToHooks = 2;

constexpr Caption kCaptions[] = {
    {"Label218", 232, 48, "Weight in grams", true}, {"Label219", 232, 66, "Imitate: ", true},
    {"Label220", 232, 84, "Num of hooks", true},    {"Label221", 232, 102, "Hook (Ref)", true},
    {"Label226", 440, 48, "Type:", true},           {"Label228", 448, 85, "Color:", true},
    {"Label353", 14, 370, "Creator:", false},       {"Label229", 264, 370, "Addon:", false},
};

// Two of the eleven rows, "Depth" and "Water", are flagged as headings. That leaves nine values,
// which matches columns 9 to 17, the span before the Month box starts at 18.
constexpr ValueBoxRow kEffectivenessRows[] = {
    {"when reeled quickly", 22},
    {"when reeled slowl", 40},
    {"when sinking", 58},
    {"when sitting still", 76},
    {"Depth", 96, true},
    {"top", 114},
    {"middle", 132},
    {"bottom", 150},
    {"Water", 168, true},
    {"fresh", 185},
    {"sea", 200},
};

} // namespace

// The base gets context as it is, not moved from, so FollowHookLink is still intact when the
// member is initialised after it.
LuresPage::LuresPage(PageContext context, QWidget* parent)
    : CategoryPage(QStringLiteral("TabSheet1"), context, parent)
    , m_followHookLink(context.FollowHookLink) {
    StringGrid1 = addList<TBrenkStringGrid1>("StringGrid1", {8, 5, 200, 252}, 53);
    Label177 = addTitle("Label177", {216, 5, 337, 20}, Colours::windowText());
    addCaptions(kCaptions);
    Label222 = addLabel("Label222", 328, 48, QStringLiteral("100"));
    Label223 = addLabel("Label223", 328, 66, QStringLiteral("красноперка"));
    Label224 = addLabel("Label224", 328, 84, QStringLiteral("10"));
    Label225 = addLabel("Label225", 328, 102, QStringLiteral("fs2"));
    Button4 = addHookLinkButton(this, "Button4", {291, 102, 20, 16});
    Label227 = addLabel("Label227", 496, 48, QStringLiteral("Jerkbait"));
    Shape4 = addSwatch("Shape4", {488, 76, 52, 30});

    // This box and Month end at y 365 and 366 (140 + 225 and 141 + 225), just above the credits
    // row at 370. A taller box would run into that row.
    GroupBox4 = ValueBox(*this, {.name = "GroupBox4",
                                 .place = {232, 140, 193, 225},
                                 .caption = " Effectiveness ",
                                 .captionColour = Colours::purple(),
                                 .rows = kEffectivenessRows,
                                 .rowColour = Colours::navy(),
                                 .headingColour = Colours::purple(),
                                 .firstValueLabel = 98,
                                 .valueColour = Colours::purple(),
                                 .alignment = ValueAlignment::Left,
                                 .valueX = 157});
    GroupBox3 = ValueBox(*this, {.name = "GroupBox3",
                                 .place = {442, 141, 105, 225},
                                 .caption = " Month ",
                                 .captionColour = Colours::maroon(),
                                 .rows = kMonthRows,
                                 .rowColour = Colours::hotLight(),
                                 .headingColour = {},
                                 .firstValueLabel = 75,
                                 .valueColour = Colours::maroon(),
                                 .alignment = ValueAlignment::Left,
                                 .valueX = 72});
    GroupBox7 = ValueBox(*this, {.name = "GroupBox7",
                                 .place = {562, 2, 105, 180},
                                 .caption = " Light ",
                                 .captionColour = Colours::purple(),
                                 .rows = kLightRows,
                                 .rowColour = Colours::hotLight(),
                                 .headingColour = {},
                                 .firstValueLabel = 188,
                                 .valueColour = Colours::purple(),
                                 .alignment = ValueAlignment::Right,
                                 .valueX = 90});
    GroupBox8 = ValueBox(*this, {.name = "GroupBox8",
                                 .place = {563, 186, 105, 180},
                                 .caption = " Temperature ",
                                 .captionColour = Colours::maroon(),
                                 .rows = kTemperatureRows,
                                 .rowColour = Colours::hotLight(),
                                 .headingColour = {},
                                 .firstValueLabel = 208,
                                 .valueColour = Colours::maroon(),
                                 .alignment = ValueAlignment::Right,
                                 .valueX = 90});

    Image9 = addPicture("Image9", {8, 265, 200, 100});
    Label354 = addCreatorValue("Label354", 56, 370);
    Label230 = addAddonValue("Label230", 320, 370);

    StringGrid1->OnSelectCell = [this](QObject* Sender, int ACol, int ARow, bool& CanSelect) {
        StringGrid1SelectCell(Sender, ACol, ARow, CanSelect);
    };
    connect(Button4, &QPushButton::clicked, this, &LuresPage::Button4Click);
}

void LuresPage::StringGrid1SelectCell(QObject*, int, int ARow, bool&) {
    const Record lure(StringGrid1->Cells(), ARow);
    showText(Label177, lure[0]);
    // An unlisted type leaves both the type word and the title colour as they are.
    showCode(Label227, lure[1], kLureTypes, UnlistedCode::KeepText);
    // The colour is chosen from the stored code, not from the word in Label227, so rewording
    // kLureTypes does not affect it.
    showTypeTitleColour(Label177, lure[1]);
    showText(Label222, lure[2]);
    showText(Label223, lure[3]);
    showText(Label224, lure[4]);
    showText(Label225, lure[5]);
    // The start columns depend on each other: 9 values from 9, 12 from 18, 10 from 30 and 10 from
    // 40, which ends at 49, right before the creator at 50. A column added to one box moves the
    // starts of those after it, and the credits and picture too.
    GroupBox4.show(lure, 9);
    GroupBox3.show(lure, 18);
    GroupBox7.show(lure, 30);
    GroupBox8.show(lure, 40);
    showText(Label354, lure[50]);
    showText(Label230, lure[51]);
    showSwatch(Shape4, lure[6], lure[7], lure[8]);
    showPicture(Image9, "\\graphics\\lures\\", lure[52]);
}

// Works from the label instead of the selected row, and passes its bytes because the hook lookup
// compares byte for byte. PagesToHooks is a fixed count, so it holds only while Hooks stands two
// pages after this one.
void LuresPage::Button4Click() {
    // Calling an empty std::function would throw std::bad_function_call, so without a callback the
    // click does nothing.
    if (m_followHookLink) {
        m_followHookLink(Label225->sourceBytes(), PagesToHooks);
    }
}
