#pragma once

#include "pages/BaitTypes.h"
#include "pages/CategoryPage.h"
#include "pages/rules/BaitSizes.h"

#include <array>

// The Baits page: a bait's type, flags, feeding and attraction values, colour,
// picture and the four size boxes worked out from its numbers.
class BaitsPage : public CategoryPage {
    Q_OBJECT

public:
    BaitsPage(PageContext context, QWidget* parent);

    TStringGrid* list() const override { return StringGridBait; }

    // Fills the page from row ARow of the Baits table; ACol is ignored and the selection always goes ahead.
    void StringGridBaitSelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);

private:
    // The three rows of one size box.
    struct SizeBox {
        TLabel* hookSize = nullptr;
        TLabel* weight = nullptr;
        TLabel* minFishSize = nullptr;
    };

    SizeBox addSizeBox(const char* name, const QRect& place, const char* caption);
    static void showComputedSizes(const SizeBox& box, const BaitSizeBox& sizes);

    TStringGrid* StringGridBait = nullptr;
    TImage* Image7 = nullptr;
    TLabel* Label559 = nullptr; // title
    TLabel* Label641 = nullptr; // extra text, never shown
    TLabel* LabelBaitType = nullptr;
    TLabel* LabelBaitMulti = nullptr;
    TLabel* LabelBaitHardness = nullptr;
    TLabel* LabelBaitAdjust = nullptr;
    TLabel* LabelBaitHookbait = nullptr;
    TLabel* LabelBaitHairrig = nullptr;
    TLabel* LabelBaitFresh = nullptr;
    TLabel* LabelBaitSea = nullptr;
    TLabel* LabelBaitLoose = nullptr;
    TLabel* LabelBaitDispers = nullptr;
    TLabel* LabelBaitFeeder = nullptr;
    std::array<TLabel*, kBaitAttractionCount> attraction{};
    std::array<TLabel*, kBaitIngredientCount> ingredients{};
    SizeBox min1;
    SizeBox max1;
    SizeBox min5;
    SizeBox max5;
    TShape* Shape9 = nullptr;
    TLabel* LabelBaitCreator = nullptr;
    TLabel* LabelBaitAddon = nullptr;
};
