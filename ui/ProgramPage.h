#pragma once

#include "pages/categories/Categories.h"

#include <QWidget>
#include <array>
#include <vector>

class QLabel;
class QPushButton;
class TLabel;

// The program page: title, version, the record counts and the About, Exit and website buttons; below them, the
// tables folder in use and the button that opens another.
class ProgramPage : public QWidget {
    Q_OBJECT

public:
    explicit ProgramPage(QWidget* parent);

    // The label of the Statistics box that shows the category's record count.
    TLabel* countLabel(Category category) const { return m_countLabels[std::size_t(category)]; }

    // Names the folder whose tables the pages show, marked as the sample tables when they are.
    void showTablesFolder(const QString& folder, bool samples);

    QPushButton* Button1 = nullptr; // Exit
    QPushButton* Button2 = nullptr; // About
    QPushButton* Button7 = nullptr; // website
    QPushButton* tablesButton = nullptr;

    // The page's buttons in their keyboard order; the first takes the focus when the page is shown.
    const std::vector<QPushButton*>& keyboardOrder() const { return m_keyboardOrder; }

private:
    std::array<TLabel*, CategoryCount> m_countLabels{};
    QLabel* m_tablesFolder = nullptr;
    std::vector<QPushButton*> m_keyboardOrder;
};
