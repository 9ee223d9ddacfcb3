#pragma once

#include "pages/categories/Categories.h"

#include <QObject>
#include <array>
#include <memory>

class QAction;
class QWidget;
class RecordTableWindow;
class TForm1;

// The ways from the main window into the table window, none of which moves a control of the pages:
// "Show All Records" (Ctrl+F) in each category list's context menu and on its page, opening on that
// page's category, and the same on the program page, opening on the category shown last (Lures at
// first). A list's context menu is its actions: another action added to the list joins the menu.
class RecordTableAccess : public QObject {
    Q_OBJECT

public:
    // Made before the main window's pages, so that it goes before them: a pass of the table window
    // may still read their tables.
    explicit RecordTableAccess(TForm1& main);
    ~RecordTableAccess() override;

    // Adds the ways in to the pages, once they are made.
    void addWaysIn(QWidget& programPage);

    // Opens the table window on `category`, made when first asked for.
    void open(Category category);
    // Opens it on the category shown last.
    void openLast();

    // The table window, once made.
    RecordTableWindow* window() const { return m_window.get(); }
    // The "Show All Records" action of a category's page and list.
    QAction* showAllRecords(Category category) const { return m_actions[std::size_t(category)]; }

private:
    TForm1& m_main;
    std::unique_ptr<RecordTableWindow> m_window;
    std::array<QAction*, CategoryCount> m_actions{};
    Category m_last = Category::Lures;
};
