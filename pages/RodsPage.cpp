/*
 * Lays out one rod's details at fixed positions and fills them from the row picked in the list.
 * The constructor creates the list, the captions and the value fields, then hooks up the selection
 * handler. When a row is selected, the handler wraps it in a Record and spreads its columns 0 to
 * 13 over the value fields and the picture. The captions keep the text they get here.
 */
#include "pages/RodsPage.h"

#include "pages/Colours.h"

namespace {

// An unlisted type empties the field.
constexpr CodeWord kRodTypes[] = {
    {"1", "float rod"}, {"2", "ledger rod"}, {"3", "spinning rod"}, {"4", "pole"},
    {"5", "whip"},      {"6", "flyrod"},     {"7", "beachcaster"},
};

} // namespace

RodsPage::RodsPage(PageContext context, QWidget* parent)
    : CategoryPage(QStringLiteral("TabSheet8"), context, parent) {
    BrenkStringGrid15 = addList<TBrenkStringGrid1>("BrenkStringGrid15", {8, 5, 233, 362}, 13);
    Label539 = addTitle("Label539", {256, 5, 409, 21}, Colours::fuchsia());
    Label540 = addLabel("Label540", 272, 48, QStringLiteral("Rod type"), Colours::purple());
    // This text, like those of the other value labels below, is a placeholder that stays until a
    // row is selected.
    Label541 = addLabel("Label541", 390, 48, QStringLiteral("спининг"));
    // Two columns of rows: captions at 272 and 472, values at 390 and 589/590.
    Label542 = addLabel("Label542", 272, 80, QStringLiteral("length"), Colours::navy());
    Label543 = addLabel("Label543", 390, 80, QStringLiteral("10"));
    Label544 = addLabel("Label544", 272, 108, QStringLiteral("thick"), Colours::navy());
    Label545 = addLabel("Label545", 390, 108, QStringLiteral("10"));
    Label546 = addLabel("Label546", 272, 136, QStringLiteral("stiff"), Colours::navy());
    Label547 = addLabel("Label547", 390, 136, QStringLiteral("100"));
    Label548 = addLabel("Label548", 272, 164, QStringLiteral("max cast"), Colours::navy());
    Label549 = addLabel("Label549", 390, 164, QStringLiteral("200"));
    Label550 = addLabel("Label550", 472, 80, QStringLiteral("max grams of weight"), Colours::navy());
    Label551 = addLabel("Label551", 589, 80, QStringLiteral("20"));
    Label552 = addLabel("Label552", 472, 108, QStringLiteral("flex"), Colours::navy());
    Label553 = addLabel("Label553", 590, 108, QStringLiteral("10"));
    Label554 = addLabel("Label554", 472, 136, QStringLiteral("linegrad"), Colours::navy());
    Label555 = addLabel("Label555", 590, 136, QStringLiteral("100"));
    Label248 = addLabel("Label248", 472, 164, QStringLiteral("screwtip"), Colours::navy());
    Label488 = addLabel("Label488", 590, 164, QStringLiteral("нет"));
    Label538 = addNoteField("Label538", 255, 239);
    Image14 = addPicture("Image14", {253, 267, 400, 100});
    Label534 = addLabel("Label534", 21, 375, QStringLiteral("Creator:"));
    Label535 = addCreatorValue("Label535", 63, 375);
    Label536 = addLabel("Label536", 271, 375, QStringLiteral("Addon:"));
    Label537 = addAddonValue("Label537", 327, 375);

    // Hooked up after the fields are made: the handler writes through their pointers, which are
    // null until then.
    BrenkStringGrid15->OnSelectCell = [this](QObject* Sender, int ACol, int ARow, bool& CanSelect) {
        BrenkStringGrid15SelectCell(Sender, ACol, ARow, CanSelect);
    };
}

void RodsPage::BrenkStringGrid15SelectCell(QObject*, int, int ARow, bool&) {
    // The indexes below are the table's column order, so a column added or moved there must be
    // followed here. They don't follow the layout: the credits (9, 10) and the note (11) come
    // before the screw tip (12).
    const Record record(BrenkStringGrid15->Cells(), ARow);
    showText(Label539, record[0]);
    // The cell holds a code, not a word: "3" shows "spinning rod", while "8" is not in the table
    // and leaves the field empty.
    showCode(Label541, record[1], kRodTypes, UnlistedCode::Empty);
    // The unit string brings its own leading space.
    showWithUnit(Label543, record[2], " m");
    showText(Label545, record[3]);
    showText(Label547, record[4]);
    showWithUnit(Label549, record[5], " m");
    showWithUnit(Label551, record[6], " gr");
    showText(Label553, record[7]);
    showText(Label555, record[8]);
    showText(Label535, record[9]);
    showText(Label537, record[10]);
    showText(Label538, record[11]);
    showCode(Label488, record[12], kYesNoFlag, UnlistedCode::Empty);
    showPicture(Image14, "\\graphics\\rods\\", record[13]);
}
