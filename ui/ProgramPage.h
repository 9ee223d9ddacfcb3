#pragma once

#include <QWidget>
#include <array>

class TLabel;
class QPushButton;

// The program page: title, version, the record counts and the About, Exit and website buttons.
class ProgramPage : public QWidget {
    Q_OBJECT

public:
    explicit ProgramPage(QWidget* parent);

    // The count labels in the order Lures, Flies, Hooks, Lines, Reels, Rods, Floats, Feeders, Baits, Groundbaits.
    std::array<TLabel*, 10> countLabels{};
    QPushButton* Button1 = nullptr; // Exit
    QPushButton* Button2 = nullptr; // About
    QPushButton* Button7 = nullptr; // website
};
