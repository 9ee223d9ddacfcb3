#pragma once

#include "pages/CategoryPage.h"
#include "pages/ValueBox.h"

#include <QPushButton>

// The Flies page: a fly's type, weight, size and hook reference, colour, its
// four boxes of values, picture and credits.
class FliesPage : public CategoryPage {
    Q_OBJECT

public:
    FliesPage(PageContext context, QWidget* parent);

    TStringGrid* list() const override { return BrenkStringGrid13; }

    // Fills the page from row `ARow` of the Flies table.
    void BrenkStringGrid13SelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);
    // The hook link: shows the hook that the "Hook (Ref)" field names.
    void Button6Click();

    TBrenkStringGrid1* BrenkStringGrid13 = nullptr;
    TLabel* Label533 = nullptr; // title
    TLabel* Label366 = nullptr; // weight
    TLabel* Label367 = nullptr; // size
    TLabel* Label370 = nullptr; // hook reference
    QPushButton* Button6 = nullptr;
    TLabel* Label372 = nullptr; // type
    TShape* Shape6 = nullptr;
    ValueBox GroupBox14; // Effectiveness
    ValueBox GroupBox15; // Month
    ValueBox GroupBox16; // Light
    ValueBox GroupBox17; // Temperature
    TImage* Image10 = nullptr;
    TLabel* Label362 = nullptr; // creator
    TLabel* Label364 = nullptr; // add-on

private:
    std::function<void(const QByteArray&, int)> m_followHookLink;
};
