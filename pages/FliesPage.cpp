/*
 * Builds the Flies page from caption and row tables and fills it from the selected row. Single
 * fields take one column, while the four value boxes take runs of neighbouring columns from a
 * given start. The button beside the hook reference leads away from the page: it hands the
 * reference shown to a function received from the context, so the page itself needs to know only
 * how far away the Hooks page is.
 */
#include "pages/FliesPage.h"

#include "pages/Colours.h"
#include "pages/HookLink.h"
#include "pages/TypeTitle.h"

namespace {

// The first word is the code stored in the table, the second the text shown for it: "2" shows as
// "Wet".
constexpr CodeWord kFlyTypes[] = {{"1", "Dry"}, {"2", "Wet"}, {"3", "Nymph"}};

// The Hooks page comes right after this one.
constexpr int PagesToHooks = 1;

// Captions that no record changes, so the page keeps no pointers to them.
constexpr Caption kCaptions[] = {
    {"Label365", 232, 48, "Weight", true},      {"Label368", 232, 74, "Size: ", true},
    {"Label369", 232, 102, "Hook (Ref)", true}, {"Label371", 410, 48, "Type:", true},
    {"Label373", 414, 84, "Color:", true},      {"Label361", 14, 374, "Creator:", false},
    {"Label363", 264, 374, "Addon:", false},
};

// The rows marked true, "Depth" and "Water", are headings without a value. The other nine take
// columns 7 to 15, just before the Month box starts at 16. A row added or moved here shifts which
// column each later row shows.
constexpr ValueBoxRow kEffectivenessRows[] = {
    {"splash", 22},  {"move", 40},    {"sink", 58},         {"still", 76},  {"Depth", 96, true}, {"top", 114},
    {"middle", 132}, {"bottom", 150}, {"Water", 168, true}, {"fresh", 185}, {"sea", 200},
};

} // namespace

// The link function is kept from the context because Button6Click() needs it long after
// construction.
FliesPage::FliesPage(PageContext context, QWidget* parent)
    : CategoryPage(QStringLiteral("TabSheet2"), context, parent)
    , m_followHookLink(context.FollowHookLink) {
    BrenkStringGrid13 = addList<TBrenkStringGrid1>("BrenkStringGrid13", {8, 5, 200, 253}, 52);
    Label533 = addTitle("Label533", {216, 5, 337, 20}, Colours::windowText());
    addCaptions(kCaptions);
    Label366 = addLabel("Label366", 328, 48, QStringLiteral("100"));
    Label367 = addLabel("Label367", 328, 74, QStringLiteral("100"));
    Label370 = addLabel("Label370", 328, 102, QStringLiteral("fs2"));
    // The button stands in the gap between the caption at 232 and the reference at 328, on the
    // same line at 102.
    Button6 = addHookLinkButton(this, "Button6", {290, 102, 20, 16});
    Label372 = addLabel("Label372", 460, 48, QStringLiteral("нимфа"));
    Shape6 = addSwatch("Shape6", {453, 76, 52, 30});

    // Every value of the four boxes is right-aligned.
    GroupBox14 = ValueBox(*this, {.name = "GroupBox14",
                                  .place = {232, 141, 193, 225},
                                  .caption = " Effectiveness ",
                                  .captionColour = Colours::purple(),
                                  .rows = kEffectivenessRows,
                                  .rowColour = Colours::navy(),
                                  .headingColour = Colours::purple(),
                                  .firstValueLabel = 385,
                                  .valueColour = Colours::purple(),
                                  .alignment = ValueAlignment::Right,
                                  .valueX = 175});
    GroupBox15 = ValueBox(*this, {.name = "GroupBox15",
                                  .place = {442, 140, 105, 225},
                                  .caption = " Month ",
                                  .captionColour = Colours::maroon(),
                                  .rows = kMonthRows,
                                  .rowColour = Colours::hotLight(),
                                  .headingColour = {},
                                  .firstValueLabel = 406,
                                  .valueColour = Colours::maroon(),
                                  .alignment = ValueAlignment::Right,
                                  .valueX = 90});
    GroupBox16 = ValueBox(*this, {.name = "GroupBox16",
                                  .place = {562, 2, 105, 180},
                                  .caption = " Light ",
                                  .captionColour = Colours::purple(),
                                  .rows = kLightRows,
                                  .rowColour = Colours::hotLight(),
                                  .headingColour = {},
                                  .firstValueLabel = 428,
                                  .valueColour = Colours::purple(),
                                  .alignment = ValueAlignment::Right,
                                  .valueX = 90});
    GroupBox17 = ValueBox(*this, {.name = "GroupBox17",
                                  .place = {563, 186, 105, 180},
                                  .caption = " Temperature ",
                                  .captionColour = Colours::maroon(),
                                  .rows = kTemperatureRows,
                                  .rowColour = Colours::hotLight(),
                                  .headingColour = {},
                                  .firstValueLabel = 448,
                                  .valueColour = Colours::maroon(),
                                  .alignment = ValueAlignment::Right,
                                  .valueX = 90});

    Image10 = addPicture("Image10", {10, 263, 200, 100});
    Label362 = addCreatorValue("Label362", 56, 374);
    Label364 = addAddonValue("Label364", 320, 374);

    // Set once the labels, boxes and pictures exist, because the handler writes to them without
    // checking for null.
    BrenkStringGrid13->OnSelectCell = [this](QObject* Sender, int ACol, int ARow, bool& CanSelect) {
        BrenkStringGrid13SelectCell(Sender, ACol, ARow, CanSelect);
    };
    connect(Button6, &QPushButton::clicked, this, &FliesPage::Button6Click);
}

void FliesPage::BrenkStringGrid13SelectCell(QObject*, int, int ARow, bool&) {
    const Record fly(BrenkStringGrid13->Cells(), ARow);
    showText(Label533, fly[0]);
    // An unlisted type empties the type field; the title keeps its colour.
    showCode(Label372, fly[1], kFlyTypes, UnlistedCode::Empty);
    // The title's colour follows the code in column 1, not the word shown for it, so it is worked
    // out apart from the type field.
    showTypeTitleColour(Label533, fly[1]);
    showText(Label366, fly[2]);
    showText(Label370, fly[3]);
    // The number is the first column of the box's run; the rows follow in table order. The runs
    // begin at 7, 16, 28 and 38, and the creator at 48 follows the last, so a box with one row
    // more would show a column that belongs to its neighbour.
    GroupBox14.show(fly, 7);
    GroupBox15.show(fly, 16);
    GroupBox16.show(fly, 28);
    GroupBox17.show(fly, 38);
    showText(Label362, fly[48]);
    showText(Label364, fly[49]);
    // The size lies near the end of the row, far from the weight in column 2 that it stands beside
    // on the page.
    showText(Label367, fly[50]);
    // One colour is spread over three columns, 4 to 6.
    showSwatch(Shape6, fly[4], fly[5], fly[6]);
    showPicture(Image10, "\\graphics\\flies\\", fly[51]);
}

void FliesPage::Button6Click() {
    // The context may come without a link function, and calling an empty std::function throws; the
    // button then does nothing.
    if (m_followHookLink) {
        // The reference is read from the label, so the link follows the record on show without
        // remembering a row. It is passed as the label's source bytes, not as its displayed text,
        // and the offset of 1 goes with it.
        m_followHookLink(Label370->sourceBytes(), PagesToHooks);
    }
}
