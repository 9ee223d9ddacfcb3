#pragma once

#include "pages/CategoryPage.h"

// The Feeders page: a feeder's weight, its loose-feed and groundbait values, picture and credits.
class FeedersPage : public CategoryPage {
    Q_OBJECT

public:
    FeedersPage(PageContext context, QWidget* parent);

    TStringGrid* list() const override { return StringGridFeeder; }

    // Fills the page from row ARow of the Feeders table.
    void StringGridFeederSelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);

    TBrenkStringGrid1* StringGridFeeder = nullptr;
    TLabel* Label515 = nullptr; // title
    TLabel* Label26 = nullptr;  // note
    TLabel* Label518 = nullptr;
    TLabel* Label519 = nullptr; // weight
    TLabel* Label6 = nullptr;   // "Grip" caption, never shown
    TLabel* Label7 = nullptr;   // its value, never filled nor shown
    QGroupBox* GroupBox18 = nullptr;
    TLabel* Label108 = nullptr;
    TLabel* Label109 = nullptr; // loose feed
    TLabel* Label27 = nullptr;
    TLabel* Label107 = nullptr; // groundbait
    TImage* Image6 = nullptr;
    TLabel* Label22 = nullptr;
    TLabel* Label23 = nullptr; // creator
    TLabel* Label24 = nullptr;
    TLabel* Label25 = nullptr; // add-on
};
