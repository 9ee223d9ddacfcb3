#pragma once

#include "pages/CategoryPage.h"

// The Hooks page: a hook's REF code, size, type, barb, weight, shank and bend,
// colour and credits. Hooks have no picture.
class HooksPage : public CategoryPage {
    Q_OBJECT

public:
    // The column that lures and flies name a hook by.
    static constexpr int RefCodeColumn = 1;

    HooksPage(PageContext context, QWidget* parent);

    TStringGrid* list() const override { return BrenkStringGrid11; }

    // Fills the page from row `ARow` of the Hooks table.
    void BrenkStringGrid11SelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);

    TBrenkStringGrid1* BrenkStringGrid11 = nullptr;
    TLabel* Label119 = nullptr; // title
    TShape* Shape3 = nullptr;
    TLabel* Label356 = nullptr; // REF code
    TLabel* Label129 = nullptr; // hook size
    TLabel* Label130 = nullptr; // type
    TLabel* Label131 = nullptr; // barb type
    TLabel* Label132 = nullptr; // weight
    TLabel* Label136 = nullptr; // shank type
    TLabel* Label134 = nullptr; // shank length
    TLabel* Label135 = nullptr; // bend radius
    TImage* Image11 = nullptr;  // never loaded
    TLabel* Label557 = nullptr; // note, hidden
    TLabel* Label358 = nullptr; // creator
    TLabel* Label360 = nullptr; // add-on
};
