#pragma once

#include "pages/CategoryPage.h"

// The Lines page: a line's type, breaking strain, colour, optional trace, picture and credits.
class LinesPage : public CategoryPage {
    Q_OBJECT

public:
    LinesPage(PageContext context, QWidget* parent);

    TStringGrid* list() const override { return BrenkStringGrid12; }

    // Fills the page from row ARow of the Lines table.
    void BrenkStringGrid12SelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);

    TBrenkStringGrid1* BrenkStringGrid12 = nullptr;
    TLabel* Label470 = nullptr; // title
    TLabel* Label471 = nullptr;
    TShape* Shape8 = nullptr;
    TLabel* Label472 = nullptr;
    TLabel* Label475 = nullptr; // line type
    TLabel* Label473 = nullptr;
    TLabel* Label476 = nullptr; // breaking strain
    TLabel* Label474 = nullptr; // trace caption, shown only for a line with a trace
    TLabel* Label477 = nullptr; // trace length
    TLabel* Label249 = nullptr;
    TLabel* Label5 = nullptr;
    TImage* Image12 = nullptr;
    TLabel* Label556 = nullptr; // note
    TLabel* Label466 = nullptr;
    TLabel* Label467 = nullptr; // creator
    TLabel* Label468 = nullptr;
    TLabel* Label469 = nullptr; // add-on
};
