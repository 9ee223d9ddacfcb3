#include "ui/records/RecordTableAccess.h"

#include "pages/CategoryPage.h"
#include "ui/BrenkStringGrid1.h"
#include "ui/Luref.h"
#include "ui/records/RecordTableWindow.h"

#include <QAction>

namespace {

QAction* showAllAction(QWidget* owner) {
    auto* action = new QAction(QStringLiteral("Show All Records"), owner);
    action->setObjectName(QStringLiteral("showAllRecords"));
    action->setShortcut(QKeySequence::Find);
    // Where the focus is on the page that shows it, so that each page opens its own category.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setToolTip(QStringLiteral("Every record of the category in a table that sorts, filters and compares"));
    return action;
}

} // namespace

RecordTableAccess::RecordTableAccess(TForm1& main)
    : QObject(&main)
    , m_main(main) {
    setObjectName(QStringLiteral("recordTableAccess"));
}

RecordTableAccess::~RecordTableAccess() = default;

void RecordTableAccess::addWaysIn(QWidget& programPage) {
    for (Category category : pageOrder()) {
        CategoryPage* page = m_main.page(category);
        QAction* action = showAllAction(page);
        connect(action, &QAction::triggered, this, [this, category] { open(category); });
        page->addAction(action);
        page->list()->addAction(action);
        page->list()->setContextMenuPolicy(Qt::ActionsContextMenu);
        m_actions[std::size_t(category)] = action;
    }
    QAction* action = showAllAction(&programPage);
    connect(action, &QAction::triggered, this, &RecordTableAccess::openLast);
    programPage.addAction(action);
    programPage.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void RecordTableAccess::open(Category category) {
    if (!m_window) {
        // A window of its own, not the main window's child: it goes behind the main window when a record
        // is shown there, and the main window's close ends the program as before.
        m_window = std::make_unique<RecordTableWindow>(m_main);
    }
    m_last = category;
    m_window->showCategory(category);
}

void RecordTableAccess::openLast() {
    open(m_window ? m_window->category() : m_last);
}
