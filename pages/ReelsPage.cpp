/*
 * Shows the reel picked in the list. The constructor builds the list, the labels and two group
 * boxes, for drag and speed, and points the list's selection at the fill. The fill reads the row
 * through a Record and treats special cells field by field: an unlisted type keeps the old word,
 * an unlisted autoreel flag empties its field, and a spool of "0" leaves the field blank.
 */
#include "pages/ReelsPage.h"

#include "pages/Colours.h"

namespace {

// An unlisted type leaves the field as it was.
constexpr CodeWord kReelTypes[] = {
    {"1", "fixed spool"}, {"2", "closed face"}, {"3", "centre pin"}, {"4", "spinning reel"}, {"5", "multiplier"},
};

} // namespace

ReelsPage::ReelsPage(PageContext context, QWidget* parent)
    : CategoryPage(QStringLiteral("TabSheet6"), context, parent) {
    // The 14 covers columns 0 to 13, which the fill reads to the last.
    BrenkStringGrid14 = addList<TBrenkStringGrid1>("BrenkStringGrid14", {8, 5, 233, 356}, 14);
    Label496 = addTitle("Label496", {256, 5, 409, 19}, Colours::fuchsia());
    Label497 = addLabel("Label497", 261, 56, QStringLiteral("Type"), Colours::blue());
    Label500 = addLabel("Label500", 355, 55, QStringLiteral("инерционная с центральным барабаном"));
    Label498 = addLabel("Label498", 261, 79, QStringLiteral("Autoreel"), Colours::blue());
    Label501 = addLabel("Label501", 357, 78, QStringLiteral("нет"));
    Label499 = addLabel("Label499", 261, 102, QStringLiteral("Spool"), Colours::blue());
    Label502 = addLabel("Label502", 359, 102, QStringLiteral("100"));

    // The values inside a group take the group's colour.
    GroupBox20 = addGroupBox("GroupBox20", {261, 126, 188, 89}, QStringLiteral(" Drag "), Colours::maroon());
    // Positions inside a group count from the group's own corner: 18, 24 here is about 279, 150 on
    // the page, since the box stands at 261, 126. Moving the box takes its labels along.
    Label503 = addLabel(GroupBox20, "Label503", 18, 24, QStringLiteral("min"), Colours::navy());
    Label505 = addLabel(GroupBox20, "Label505", 115, 24, QStringLiteral("100"), Colours::maroon());
    Label504 = addLabel(GroupBox20, "Label504", 18, 44, QStringLiteral("max"), Colours::navy());
    Label506 = addLabel(GroupBox20, "Label506", 115, 44, QStringLiteral("100"), Colours::maroon());
    Label244 = addLabel(GroupBox20, "Label244", 19, 63, QStringLiteral("adjustments"), Colours::navy());
    Label690 = addLabel(GroupBox20, "Label690", 116, 63, QStringLiteral("100"), Colours::maroon());

    GroupBox21 = addGroupBox("GroupBox21", {262, 220, 187, 92}, QStringLiteral(" Speed "), Colours::purple());
    Label507 = addLabel(GroupBox21, "Label507", 18, 24, QStringLiteral("min"), Colours::navy());
    Label509 = addLabel(GroupBox21, "Label509", 115, 24, QStringLiteral("100"), Colours::purple());
    Label508 = addLabel(GroupBox21, "Label508", 18, 44, QStringLiteral("max"), Colours::navy());
    Label510 = addLabel(GroupBox21, "Label510", 115, 44, QStringLiteral("100"), Colours::purple());
    Label691 = addLabel(GroupBox21, "Label691", 18, 63, QStringLiteral("adjustments"), Colours::navy());
    Label692 = addLabel(GroupBox21, "Label692", 115, 63, QStringLiteral("100"), Colours::purple());

    Image13 = addPicture("Image13", {464, 209, 202, 102});
    Label480 = addNoteField("Label480", 256, 328);
    Label511 = addLabel("Label511", 54, 368, QStringLiteral("Creator:"));
    Label512 = addCreatorValue("Label512", 96, 368);
    Label513 = addLabel("Label513", 304, 368, QStringLiteral("Addon:"));
    Label514 = addAddonValue("Label514", 360, 368);

    BrenkStringGrid14->OnSelectCell = [this](QObject* Sender, int ACol, int ARow, bool& CanSelect) {
        // The labels and boxes exist by now, which the fill relies on as it writes to them without
        // checking.
        BrenkStringGrid14SelectCell(Sender, ACol, ARow, CanSelect);
    };
}

void ReelsPage::BrenkStringGrid14SelectCell(QObject*, int, int ARow, bool&) {
    const Record record(BrenkStringGrid14->Cells(), ARow);
    showText(Label496, record[0]);
    showCode(Label500, record[1], kReelTypes, UnlistedCode::KeepText);
    showCode(Label501, record[2], kYesNoFlag, UnlistedCode::Empty);
    // Exactly "0" means no spool; any other cell, "00" and empty included, is shown with its unit.
    if (record[3] == "0") {
        // Emptied so that the length from the reel shown before does not stay. A cell of "150"
        // takes the other branch and gets the unit " m".
        Label502->setText(QString());
    } else {
        showWithUnit(Label502, record[3], " m");
    }
    showText(Label505, record[4]);
    showText(Label506, record[5]);
    showText(Label509, record[6]);
    showText(Label510, record[7]);
    showText(Label512, record[8]);
    showText(Label514, record[9]);
    showText(Label480, record[10]);
    // The adjustments values sit apart from their groups in the row: drag is cells 4, 5 and 11,
    // speed is 6, 7 and 12, with the credits and note at 8 to 10 in between. Taking 4 to 6 as drag
    // would put the lowest speed in the drag box.
    showText(Label690, record[11]);
    showText(Label692, record[12]);
    showPicture(Image13, "\\graphics\\reels\\", record[13]);
}
