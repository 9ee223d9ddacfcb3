#pragma once

#include "pages/CategoryPage.h"

// The Reels page: a reel's type, "Autoreel" flag, spool, drag and speed ranges, picture and credits.
class ReelsPage : public CategoryPage {
    Q_OBJECT

public:
    ReelsPage(PageContext context, QWidget* parent);

    TStringGrid* list() const override { return BrenkStringGrid14; }

    // Fills the page from row ARow of the Reels table.
    void BrenkStringGrid14SelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);

    TBrenkStringGrid1* BrenkStringGrid14 = nullptr;
    TLabel* Label496 = nullptr; // title
    TLabel* Label497 = nullptr;
    TLabel* Label500 = nullptr; // type
    TLabel* Label498 = nullptr;
    TLabel* Label501 = nullptr; // Autoreel
    TLabel* Label499 = nullptr;
    TLabel* Label502 = nullptr; // spool
    QGroupBox* GroupBox20 = nullptr;
    TLabel* Label503 = nullptr;
    TLabel* Label505 = nullptr; // lowest drag
    TLabel* Label504 = nullptr;
    TLabel* Label506 = nullptr; // highest drag
    TLabel* Label244 = nullptr;
    TLabel* Label690 = nullptr; // drag adjustments
    QGroupBox* GroupBox21 = nullptr;
    TLabel* Label507 = nullptr;
    TLabel* Label509 = nullptr; // lowest speed
    TLabel* Label508 = nullptr;
    TLabel* Label510 = nullptr; // highest speed
    TLabel* Label691 = nullptr;
    TLabel* Label692 = nullptr; // speed adjustments
    TImage* Image13 = nullptr;
    TLabel* Label480 = nullptr; // note
    TLabel* Label511 = nullptr;
    TLabel* Label512 = nullptr; // creator
    TLabel* Label513 = nullptr;
    TLabel* Label514 = nullptr; // add-on
};
