/*
 * Shows the line picked in the list: its type in words, breaking strain, colour, trace, credits
 * and picture. The constructor lays out the controls and ties the list's selection to the fill
 * method, which reads the row through a Record. The fill rewrites the type whatever the code is,
 * and hides or shows the trace caption to suit the row.
 */
#include "pages/LinesPage.h"

#include "pages/Colours.h"

namespace {

// Anything that is not one of the five codes is pole elastic, so the field is always written.
constexpr CodeWord kLineTypes[] = {
    {"1", "nylon"}, {"2", "monofilament"}, {"3", "braid"}, {"4", "fly line"}, {"5", "wire trace"}, {{}, "pole elastic"},
};

} // namespace

LinesPage::LinesPage(PageContext context, QWidget* parent)
    : CategoryPage(QStringLiteral("TabSheet4"), context, parent) {
    BrenkStringGrid12 = addList<TBrenkStringGrid1>("BrenkStringGrid12", {8, 5, 233, 340}, 10);
    Label470 = addTitle("Label470", {256, 5, 409, 20}, Colours::fuchsia());
    Label471 = addLabel("Label471", 490, 46, QStringLiteral("Color"));
    Shape8 = addSwatch("Shape8", {522, 37, 52, 30});
    Label472 = addLabel("Label472", 265, 78, QStringLiteral("Line type"), Colours::navy());
    Label475 = addLabel("Label475", 414, 78, QStringLiteral("нейлон"));
    Label473 = addLabel("Label473", 265, 105, QStringLiteral("Breaking strain (aprox)"), Colours::navy());
    Label476 = addLabel("Label476", 414, 105, QStringLiteral("100"));
    Label474 = addLabel("Label474", 265, 132, QStringLiteral("Trace length"), Colours::navy());
    // Starts hidden because a trace is optional; the fill decides for each row whether to show it.
    Label474->setVisible(false);
    Label477 = addLabel("Label477", 414, 132, QStringLiteral("100"));
    Label249 =
        addLabel("Label249", 264, 163, QStringLiteral("Rest of the data is calculated by fishsim"), Colours::red());
    Label5 = addLabel("Label5", 265, 180, QStringLiteral("to provide unique characteristics of line"), Colours::red());
    Image12 = addPicture("Image12", {267, 208, 200, 100});
    Label556 = addNoteField("Label556", 256, 328);
    Label466 = addLabel("Label466", 54, 357, QStringLiteral("Creator:"));
    Label467 = addCreatorValue("Label467", 96, 357);
    Label468 = addLabel("Label468", 304, 357, QStringLiteral("Addon:"));
    Label469 = addAddonValue("Label469", 360, 357);

    BrenkStringGrid12->OnSelectCell = [this](QObject* Sender, int ACol, int ARow, bool& CanSelect) {
        BrenkStringGrid12SelectCell(Sender, ACol, ARow, CanSelect);
    };
}

void LinesPage::BrenkStringGrid12SelectCell(QObject*, int, int ARow, bool&) {
    const Record record(BrenkStringGrid12->Cells(), ARow);
    showText(Label470, record[0]);
    // With CatchAll the entry without a code takes what the five others leave: "3" gives "braid",
    // while "6" gives "pole elastic".
    showCode(Label475, record[1], kLineTypes, UnlistedCode::CatchAll);
    showWithUnit(Label476, record[2], " kg");
    showText(Label467, record[7]);
    showText(Label469, record[8]);
    showText(Label556, record[9]);
    showSwatch(Shape8, record[3], record[4], record[5]);
    // An empty trace cell means the line has no trace; a blank is a trace length like any other.
    const std::string_view trace = record[6];
    Label474->setVisible(!trace.empty());
    if (trace.empty()) {
        // Only the caption is hidden, not this value label, so it has to be emptied here;
        // otherwise the length from the line shown before would stay on view without its caption.
        // A cell of "30" takes the other branch: the caption comes back and 30 is shown with the
        // unit " cm".
        Label477->setText(QString());
    } else {
        showWithUnit(Label477, trace, " cm");
    }
    showPicture(Image12, "\\graphics\\lines\\", record[10]);
}
