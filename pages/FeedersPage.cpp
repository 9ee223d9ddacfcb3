/*
 * Builds the Feeders page and refills it whenever a row of its list is selected. The constructor
 * creates the controls at fixed positions and connects the list last; the handler then reads the
 * chosen row by column number and passes the columns to the controls. The texts given at
 * construction are only starting values.
 */
#include "pages/FeedersPage.h"

#include "pages/Colours.h"

FeedersPage::FeedersPage(PageContext context, QWidget* parent)
    : CategoryPage(QStringLiteral("TabSheet7"), context, parent) {
    StringGridFeeder = addList<TBrenkStringGrid1>("StringGridFeeder", {8, 5, 233, 364}, 10);
    Label515 = addTitle("Label515", {256, 5, 409, 20}, Colours::maroon());
    Label26 = addNoteField("Label26", 264, 48);
    Label518 = addLabel("Label518", 272, 65, QStringLiteral("Weight"), Colours::navy());
    Label519 = addLabel("Label519", 352, 65, QStringLiteral("10"));
    // This caption and its value stay hidden, and the handler writes to neither.
    Label6 = addLabel("Label6", 272, 85, QStringLiteral("Grip"), Colours::navy());
    Label6->setVisible(false);
    Label7 = addLabel("Label7", 352, 85, QStringLiteral("10"));
    Label7->setVisible(false);
    GroupBox18 = addGroupBox("GroupBox18", {269, 117, 140, 68}, QStringLiteral("Feed "), Colours::maroon());
    // Positions in the box count from its own corner: 86, 41 lies inside its 140 by 68.
    Label108 = addLabel(GroupBox18, "Label108", 7, 19, QStringLiteral("loose"), Colours::navy());
    Label109 = addLabel(GroupBox18, "Label109", 86, 21, QStringLiteral("0"), Colours::maroon());
    Label27 = addLabel(GroupBox18, "Label27", 9, 40, QStringLiteral("gbait"), Colours::navy());
    Label107 = addLabel(GroupBox18, "Label107", 86, 41, QStringLiteral("0"), Colours::maroon());
    Image6 = addPicture("Image6", {264, 216, 200, 100});
    Label22 = addLabel("Label22", 54, 381, QStringLiteral("Creator:"));
    Label23 = addCreatorValue("Label23", 96, 381);
    Label24 = addLabel("Label24", 304, 381, QStringLiteral("Addon:"));
    Label25 = addAddonValue("Label25", 360, 381);

    // Connected after the controls exist, since the handler uses their pointers, which are null
    // until then.
    StringGridFeeder->OnSelectCell = [this](QObject* Sender, int ACol, int ARow, bool& CanSelect) {
        StringGridFeederSelectCell(Sender, ACol, ARow, CanSelect);
    };
}

void FeedersPage::StringGridFeederSelectCell(QObject*, int, int ARow, bool&) {
    // The column numbers below are the table's layout, so they must change together with it.
    const Record record(StringGridFeeder->Cells(), ARow);
    showText(Label515, record[0]);
    showText(Label519, record[2]);
    showText(Label109, record[3]);
    showText(Label107, record[4]);
    showText(Label26, record[5]);
    showText(Label23, record[6]);
    showText(Label25, record[7]);
    // Feeder pictures lie in the game's "bombs" folder.
    showPicture(Image6, "\\graphics\\bombs\\", record[1]);
}
