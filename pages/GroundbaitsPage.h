#pragma once

#include "pages/BaitTypes.h"
#include "pages/CategoryPage.h"

#include <array>

// The Groundbaits page: a groundbait's type, flags, dispersal, water,
// attraction and ingredient values, colour and picture, each shown as stored.
class GroundbaitsPage : public CategoryPage {
    Q_OBJECT

public:
    GroundbaitsPage(PageContext context, QWidget* parent);

    TStringGrid* list() const override { return StringGridGBait; }

    // Fills the page from row ARow of the Groundbaits table; ACol is ignored and the selection always goes ahead.
    void StringGridGBaitSelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);

private:
    TStringGrid* StringGridGBait = nullptr;
    TImage* Image8 = nullptr;
    TLabel* Label645 = nullptr; // title
    TLabel* Label646 = nullptr; // extra text, never shown
    TLabel* LabelGBaitType = nullptr;
    TLabel* LabelGBaitMulti = nullptr;
    TLabel* LabelGBaitFeeder = nullptr;
    TLabel* LabelGBaitDispers = nullptr;
    TLabel* LabelGBaitFresh = nullptr;
    TLabel* LabelGBaitSea = nullptr;
    std::array<TLabel*, kBaitAttractionCount> attraction{};
    std::array<TLabel*, kBaitIngredientCount> ingredients{};
    TShape* Shape10 = nullptr;
    TLabel* LabelGBaitCreator = nullptr;
    TLabel* LabelGBaitAddon = nullptr;
};
