#pragma once

#include "pages/CategoryPage.h"

// The Floats page: a float's type, buoyancy, weights, lengths, three colours, picture and credits.
class FloatsPage : public CategoryPage {
    Q_OBJECT

public:
    FloatsPage(PageContext context, QWidget* parent);

    TStringGrid* list() const override { return StringGridFloat; }

    // Fills the page from row ARow of the Floats table.
    void StringGridFloatSelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);

    TBrenkStringGrid1* StringGridFloat = nullptr;
    TLabel* Label481 = nullptr; // title
    TLabel* Label482 = nullptr;
    TLabel* Label483 = nullptr; // type
    TLabel* Label484 = nullptr;
    TLabel* Label485 = nullptr; // buoyancy
    TLabel* Label486 = nullptr;
    TLabel* Label487 = nullptr; // luminous
    TLabel* Label110 = nullptr;
    TLabel* Label111 = nullptr; // recommended weight
    TLabel* Label112 = nullptr;
    TLabel* Label113 = nullptr; // weight
    QGroupBox* GroupBox19 = nullptr;
    TLabel* Label247 = nullptr;
    TLabel* Label351 = nullptr; // length
    TLabel* Label126 = nullptr;
    TLabel* Label133 = nullptr; // tip length
    TImage* Image5 = nullptr;
    TShape* Shape2 = nullptr;   // top swatch: second colour
    TShape* Shape7 = nullptr;   // middle swatch: third colour
    TShape* Shape11 = nullptr;  // lowest swatch: first colour
    TLabel* Label114 = nullptr; // note
    TLabel* Label115 = nullptr;
    TLabel* Label116 = nullptr; // creator
    TLabel* Label117 = nullptr;
    TLabel* Label118 = nullptr; // add-on
};
