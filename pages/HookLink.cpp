#include "pages/HookLink.h"

#include "pages/categories/Categories.h"

#include <QTabWidget>

int findHookRow(const TStringGrid& hooks, std::string_view reference) {
    // Past the rows that hold text every REF code is empty: only an empty reference can match there.
    const int rowsWithText = hooks.cells().rowsWithText(HookRefCodeColumn);
    for (int row = 0; row < rowsWithText; ++row) {
        if (hooks.cells().cell(HookRefCodeColumn, row) == reference) {
            return row;
        }
    }
    return reference.empty() && rowsWithText < hooks.rowCount() ? rowsWithText : -1;
}

int pagesToHooks(const QWidget& page) {
    const QTabWidget* pages = nullptr;
    for (const QWidget* holder = page.parentWidget(); holder && !pages; holder = holder->parentWidget()) {
        pages = qobject_cast<const QTabWidget*>(holder);
    }
    const int from = pages ? pages->indexOf(&page) : -1;
    if (from < 0) {
        return 0;
    }
    const QString hooksPage = qtText(describe(Category::Hooks).pageName);
    for (int index = 0; index < pages->count(); ++index) {
        if (pages->widget(index)->objectName() == hooksPage) {
            return (index - from + pages->count()) % pages->count();
        }
    }
    return 0;
}

void followHookLink(QTabWidget& pages, int pagesForward, TStringGrid& hooks, const QByteArray& reference) {
    const int row = findHookRow(hooks, std::string_view(reference.constData(), std::size_t(reference.size())));
    if (row < 0) {
        return;
    }
    // Stepping on from the last page goes round to the first, as the page control's own stepping does.
    pages.setCurrentIndex((pages.currentIndex() + pagesForward) % pages.count());
    hooks.setRow(row);
}
