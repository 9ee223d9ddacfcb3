#pragma once

#include "pages/CategoryPage.h"

// The Rods page: a rod's type, length, action and casting figures, screw tip, picture and credits.
class RodsPage : public CategoryPage {
    Q_OBJECT

public:
    RodsPage(PageContext context, QWidget* parent);

    TStringGrid* list() const override { return BrenkStringGrid15; }

    // Fills the page from row ARow of the Rods table.
    void BrenkStringGrid15SelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);

    TBrenkStringGrid1* BrenkStringGrid15 = nullptr;
    TLabel* Label539 = nullptr; // title
    TLabel* Label540 = nullptr;
    TLabel* Label541 = nullptr; // type
    TLabel* Label542 = nullptr;
    TLabel* Label543 = nullptr; // length
    TLabel* Label544 = nullptr;
    TLabel* Label545 = nullptr; // thickness
    TLabel* Label546 = nullptr;
    TLabel* Label547 = nullptr; // stiffness
    TLabel* Label548 = nullptr;
    TLabel* Label549 = nullptr; // longest cast
    TLabel* Label550 = nullptr;
    TLabel* Label551 = nullptr; // heaviest casting weight
    TLabel* Label552 = nullptr;
    TLabel* Label553 = nullptr; // flex
    TLabel* Label554 = nullptr;
    TLabel* Label555 = nullptr; // line grade
    TLabel* Label248 = nullptr;
    TLabel* Label488 = nullptr; // screw tip
    TLabel* Label538 = nullptr; // note
    TImage* Image14 = nullptr;
    TLabel* Label534 = nullptr;
    TLabel* Label535 = nullptr; // creator
    TLabel* Label536 = nullptr;
    TLabel* Label537 = nullptr; // add-on
};
