/*
 * Builds the Floats page and fills it from the selected row of its list. The constructor lays out
 * the controls and connects the list last; the handler maps columns to controls by number. Those
 * numbers follow the table and not the page, so neighbouring fields may come from distant columns.
 */
#include "pages/FloatsPage.h"

#include "pages/Colours.h"

namespace {

// An unlisted type leaves the field as it was.
constexpr CodeWord kFloatTypes[] = {{"1", "eyed"}, {"2", "rubber"}, {"3", "controller"}, {"4", "slider"}};

} // namespace

FloatsPage::FloatsPage(PageContext context, QWidget* parent)
    : CategoryPage(QStringLiteral("TabSheet5"), context, parent) {
    StringGridFloat = addList<TBrenkStringGrid1>("StringGridFloat", {8, 5, 233, 356}, 9);
    Label481 = addTitle("Label481", {256, 5, 409, 20}, Colours::maroon());
    Label482 = addLabel("Label482", 262, 56, QStringLiteral("Type"), Colours::blue());
    Label483 = addLabel("Label483", 355, 56, QStringLiteral("крепится резиновыми кольцами"));
    Label484 = addLabel("Label484", 262, 83, QStringLiteral("Bouyant"), Colours::blue());
    Label485 = addLabel("Label485", 355, 83, QStringLiteral("100"));
    Label486 = addLabel("Label486", 262, 110, QStringLiteral("lumin"), Colours::blue());
    Label487 = addLabel("Label487", 355, 110, QStringLiteral("нет"));
    Label110 = addLabel("Label110", 262, 137, QStringLiteral("Rec weight"), Colours::blue());
    Label111 = addLabel("Label111", 355, 137, QStringLiteral("2 BB"));
    Label112 = addLabel("Label112", 262, 164, QStringLiteral("Weight"), Colours::blue());
    Label113 = addLabel("Label113", 355, 164, QStringLiteral("100"));
    // The box has no caption of its own; the two rows inside it carry theirs.
    GroupBox19 = addGroupBox("GroupBox19", {465, 99, 136, 68}, QString(), Colours::windowText());
    Label247 = addLabel(GroupBox19, "Label247", 7, 19, QStringLiteral("lehgth"), Colours::navy());
    Label351 = addLabel(GroupBox19, "Label351", 90, 21, QStringLiteral("100"), Colours::maroon());
    Label126 = addLabel(GroupBox19, "Label126", 9, 40, QStringLiteral("tiplen"), Colours::navy());
    Label133 = addLabel(GroupBox19, "Label133", 90, 41, QStringLiteral("100"), Colours::maroon());
    Image5 = addPicture("Image5", {272, 200, 200, 100});
    // One column of swatches, each overlapping the one above by a pixel.
    Shape2 = addSwatch("Shape2", {535, 201, 65, 33});
    // Tops are 32 apart for a height of 33: the first swatch covers 201 to 233 and this one starts
    // at 233. A new height needs a new step to keep the overlap.
    Shape7 = addSwatch("Shape7", {535, 233, 65, 33});
    Shape11 = addSwatch("Shape11", {535, 265, 65, 33});
    Label114 = addNoteField("Label114", 264, 347);
    Label115 = addLabel("Label115", 48, 371, QStringLiteral("Creator:"));
    Label116 = addCreatorValue("Label116", 90, 371);
    Label117 = addLabel("Label117", 298, 371, QStringLiteral("Addon:"));
    Label118 = addAddonValue("Label118", 354, 371);

    // The handler uses the pointers set above, so it is connected only after them.
    StringGridFloat->OnSelectCell = [this](QObject* Sender, int ACol, int ARow, bool& CanSelect) {
        StringGridFloatSelectCell(Sender, ACol, ARow, CanSelect);
    };
}

void FloatsPage::StringGridFloatSelectCell(QObject*, int, int ARow, bool&) {
    const Record record(StringGridFloat->Cells(), ARow);
    showText(Label481, record[0]);
    // With KeepText the field depends on the record shown before: a code "5" after a float of type
    // "2" still reads "rubber". The flag in column 3 is emptied instead when its code is unlisted.
    showCode(Label483, record[1], kFloatTypes, UnlistedCode::KeepText);
    showText(Label485, record[2]);
    showCode(Label487, record[3], kYesNoFlag, UnlistedCode::Empty);
    showText(Label111, record[4]);
    showText(Label113, record[5]);
    // Columns 15 to 20 hold the lengths, picture, credits and note, here in the order of the
    // page's fields. Only the index ties a field to its column.
    showText(Label114, record[20]);
    showText(Label116, record[18]);
    showText(Label118, record[19]);
    showText(Label351, record[15]);
    showText(Label133, record[16]);
    // The three colours take three columns each, and their order is not that of the swatches:
    // columns 6 to 8 go to the lowest, 9 to 11 to the top one and 12 to 14 to the middle one.
    showSwatch(Shape11, record[6], record[7], record[8]);
    showSwatch(Shape2, record[9], record[10], record[11]);
    showSwatch(Shape7, record[12], record[13], record[14]);
    showPicture(Image5, "\\graphics\\floats\\", record[17]);
}
