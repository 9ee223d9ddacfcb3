/*
 * Shows one hook at a time beside the list of hooks. The constructor builds the list, the captions
 * and the value labels, then installs the select handler. From then on the list's selection drives
 * the page: the handler wraps the chosen row in a Record and copies its cells into the labels,
 * turning three of them from codes into words. The labels hold sample texts until a fill replaces
 * them.
 */
#include "pages/HooksPage.h"

#include "pages/Colours.h"

namespace {

// An unlisted code leaves each of these fields as it is.
constexpr CodeWord kHookTypes[] = {{"1", "single"}, {"2", "double"}, {"3", "treble"}};
// Barb codes start at 0 while the other two tables start at 1, so "0" reads "none" here but is an
// unlisted code for the hook type and the shank type.
constexpr CodeWord kBarbTypes[] = {{"0", "none"}, {"1", "normal"}, {"2", "spade"}, {"3", "micro"}};
constexpr CodeWord kShankTypes[] = {{"1", "straight"}, {"2", "twist"}};

constexpr Caption kCaptions[] = {
    {"Label120", 483, 53, "Color", false},
    {"Label355", 265, 78, "REF-code", true},
    {"Label121", 265, 105, "Hook size", true},
    {"Label123", 265, 132, "Type", true},
    {"Label124", 265, 160, "Barb type", true},
    {"Label125", 265, 187, "Weight in grams", true},
    {"Label127", 265, 215, "Shank type", true},
    {"Label128", 265, 243, "Shank lenght in mm", true},
    {"Label122", 265, 271, "Radius of bent hook", true},
    {"Label357", 54, 357, "Creator:", false},
    {"Label359", 304, 357, "Addon:", false},
};

} // namespace

HooksPage::HooksPage(PageContext context, QWidget* parent)
    : CategoryPage(QStringLiteral("TabSheet3"), context, parent) {
    BrenkStringGrid11 = addList<TBrenkStringGrid1>("BrenkStringGrid11", {8, 5, 233, 345}, 15);
    // No fill recolours this title.
    Label119 = addTitle("Label119", {248, 5, 417, 20}, Colours::fuchsia());
    addCaptions(kCaptions);
    Shape3 = addSwatch("Shape3", {515, 44, 65, 33});
    Label356 = addLabel("Label356", 380, 78, QStringLiteral("fs2"));
    Label129 = addLabel("Label129", 380, 105, QStringLiteral("10/4"));
    Label130 = addLabel("Label130", 380, 132, QStringLiteral("одинарный"));
    Label131 = addLabel("Label131", 380, 160, QStringLiteral("лопаточка"));
    Label132 = addLabel("Label132", 380, 187, QStringLiteral("100"));
    Label136 = addLabel("Label136", 380, 215, QStringLiteral("гладкое"));
    Label134 = addLabel("Label134", 380, 243, QStringLiteral("100"));
    Label135 = addLabel("Label135", 380, 271, QStringLiteral("10"));
    Image11 = addPicture("Image11", {457, 191, 200, 100});
    Label557 = addNoteField("Label557", 256, 328);
    Label358 = addCreatorValue("Label358", 96, 357);
    Label360 = addAddonValue("Label360", 360, 357);

    BrenkStringGrid11->OnSelectCell = [this](QObject* Sender, int ACol, int ARow, bool& CanSelect) {
        // Installed last because a fill writes to the labels created above. CanSelect is left
        // untouched, so this page refuses no row.
        BrenkStringGrid11SelectCell(Sender, ACol, ARow, CanSelect);
    };
}

void HooksPage::BrenkStringGrid11SelectCell(QObject*, int, int ARow, bool&) {
    const Record hook(BrenkStringGrid11->Cells(), ARow);
    showText(Label119, hook[0]);
    showText(Label356, hook[RefCodeColumn]);
    showText(Label129, hook[2]);
    // KeepText carries the word over from the row shown before: after a "3" hook, a hook whose
    // type is "7" still reads "treble".
    showCode(Label130, hook[3], kHookTypes, UnlistedCode::KeepText);
    showCode(Label131, hook[4], kBarbTypes, UnlistedCode::KeepText);
    showText(Label132, hook[5]);
    showCode(Label136, hook[6], kShankTypes, UnlistedCode::KeepText);
    showText(Label134, hook[7]);
    showText(Label135, hook[8]);
    showText(Label358, hook[12]);
    showText(Label360, hook[13]);
    showText(Label557, hook[14]);
    showSwatch(Shape3, hook[9], hook[10], hook[11]);
    // Hooks have no picture: Image11 is never loaded.
}
