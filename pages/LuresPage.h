#pragma once

#include "pages/CategoryPage.h"
#include "pages/ValueBox.h"

#include <QPushButton>

// The Lures page: a lure's type, weight, imitation, hooks and hook reference,
// colour, its four boxes of values, picture and credits.
class LuresPage : public CategoryPage {
    Q_OBJECT

public:
    LuresPage(PageContext context, QWidget* parent);

    TStringGrid* list() const override { return StringGrid1; }

    // Fills the page from row `ARow` of the Lures table.
    void StringGrid1SelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);
    // The hook link: shows the hook that the "Hook (Ref)" field names.
    void Button4Click();

    TBrenkStringGrid1* StringGrid1 = nullptr;
    TLabel* Label177 = nullptr; // title
    TLabel* Label222 = nullptr; // weight
    TLabel* Label223 = nullptr; // imitation
    TLabel* Label224 = nullptr; // number of hooks
    TLabel* Label225 = nullptr; // hook reference
    QPushButton* Button4 = nullptr;
    TLabel* Label227 = nullptr; // type
    TShape* Shape4 = nullptr;
    ValueBox GroupBox4; // Effectiveness
    ValueBox GroupBox3; // Month
    ValueBox GroupBox7; // Light
    ValueBox GroupBox8; // Temperature
    TImage* Image9 = nullptr;
    TLabel* Label354 = nullptr; // creator
    TLabel* Label230 = nullptr; // add-on

private:
    std::function<void(const QByteArray&, int)> m_followHookLink;
};
