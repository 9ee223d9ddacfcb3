/*
 * Presents a TStringGrid to assistive tools as a list whose children are its rows. Once the
 * factory is installed, Qt asks it for a grid's interface, and that interface makes row interfaces
 * as they are asked for. Rows keep no text or state of their own: each query reads the grid as it
 * is then. In the other direction, a change of the chosen row goes out as selection events and a
 * focus announcement, which name the row by its index.
 */
#include "ui/GridAccessible.h"

#include "pages/AccessibleEvents.h"
#include "pages/ScreenReader.h"
#include "ui/BrenkStringGrid1.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <unordered_map>

namespace {

class GridInterface;

// One row of a list, as assistive tools see it.
class RowInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RowInterface(TStringGrid* grid, QAccessibleInterface* list, int row)
        : m_grid(grid)
        , m_list(list)
        , m_row(row) {}

    // The grid pointer turns null when the grid is destroyed, and a table may have fewer rows than
    // when this interface was made; the queries that read the grid check this first.
    bool isValid() const override { return m_grid && m_row < m_grid->rowCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list->window(); }
    QAccessibleInterface* parent() const override { return m_list; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        if (!isValid() || kind != QAccessible::Name) {
            return {};
        }
        return m_grid->cellText(0, m_row);
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        if (isValid() && m_grid->row() == m_row) {
            state.selected = true;
            state.focused = m_grid->hasFocus();
            state.active = true;
        }
        // The rows in view run from topRow up to, but not including, topRow + visibleRowCount:
        // with 5 and 10, rows 5 to 14 are in view and row 15 is offscreen.
        if (isValid() && (m_row < m_grid->topRow() || m_row >= m_grid->topRow() + m_grid->visibleRowCount())) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect row = m_grid->rowRect(m_row);
        // Assistive tools expect screen coordinates, while the row's rectangle is relative to the
        // viewport.
        return QRect(m_grid->viewport()->mapToGlobal(row.topLeft()), row.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& name) override {
        // Press and toggle both choose the row.
        if (isValid() && (name == pressAction() || name == toggleAction())) {
            m_grid->selectFromUser(m_row);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TStringGrid> m_grid;
    // Not owned: the list's destructor deletes its rows, so a row does not outlive the pointer.
    QAccessibleInterface* m_list;
    int m_row;
};

// The list itself: its children are its rows.
class GridInterface : public QAccessibleWidget {
public:
    explicit GridInterface(TStringGrid* grid)
        : QAccessibleWidget(grid, QAccessible::List) {}
    // Registered interfaces stay in Qt's cache until deleted by id, and the rows point back to
    // this list, so they must go with it.
    ~GridInterface() override {
        for (const auto& [row, id] : m_rows) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    TStringGrid* grid() const { return static_cast<TStringGrid*>(widget()); }

    int childCount() const override { return grid()->rowCount(); }

    // Makes a row's interface on first request and keeps its id, so that the same index gives the
    // same object again. Registering hands the object to Qt's cache, hence m_rows holds ids rather
    // than pointers; it is mutable because this query is const.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= grid()->rowCount()) {
            return nullptr;
        }
        auto found = m_rows.find(index);
        if (found != m_rows.end()) {
            return QAccessible::accessibleInterface(found->second);
        }
        auto* row = new RowInterface(grid(), const_cast<GridInterface*>(this), index);
        m_rows.emplace(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }

    // Only rows already handed out by child() can match, so searching m_rows is enough; anything
    // else gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [row, id] : m_rows) {
            if (QAccessible::accessibleInterface(id) == child) {
                return row;
            }
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        const int row = grid()->rowAtPosition(local.y());
        return row >= 0 ? child(row) : nullptr;
    }

    QAccessibleInterface* focusChild() const override { return child(grid()->row()); }

private:
    mutable std::unordered_map<int, QAccessible::Id> m_rows;
};

// Null leaves the object to other factories. Qt also asks with the names of an object's base
// classes, so the name and the cast are both checked.
QAccessibleInterface* gridFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TStringGrid") || className == QLatin1String("TBrenkStringGrid1")) {
        if (auto* grid = qobject_cast<TStringGrid*>(object)) {
            return new GridInterface(grid);
        }
    }
    return nullptr;
}

// Tells assistive tools that the chosen row of `grid` has the focus, when the list has it.
void announceChosenRow(TStringGrid* grid) {
    AccessibleEvents::announceFocusSoon(
        grid, [](const QWidget* list) { return static_cast<const TStringGrid*>(list)->row(); });
}

// A list that takes the focus is announced as its chosen row: the list's own focus would be read
// as "list with 18 items", without the record.
bool announceListByItsRow(QAccessibleEvent* event) {
    auto* grid = qobject_cast<TStringGrid*>(event->object());
    if (!grid) {
        return false;
    }
    announceChosenRow(grid);
    return true;
}

void sendSelection(TStringGrid* grid, QAccessible::Event kind, int row) {
    QAccessibleEvent selection(grid, kind);
    selection.setChild(row);
    QAccessible::updateAccessibility(&selection);
}

} // namespace

namespace GridAccessible {

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        AccessibleEvents::addFocusAnnouncer(&announceListByItsRow);
        return true;
    }();
    (void)installed;
}

// Sends the removal before the new selection. The old row is skipped where it equals the new one,
// is negative, or lies past the end of the table: moving from row 12 in a table that now has 10
// rows sends only the new selection.
void notifySelection(TStringGrid* grid, int previous, int row) {
    // A list that is not shown is read afresh when it is: its page changes only at start-up,
    // before anything read it.
    if (!ScreenReader::listens() || !grid->isVisible()) {
        return;
    }
    if (previous != row && previous >= 0 && previous < grid->rowCount()) {
        sendSelection(grid, QAccessible::SelectionRemove, previous);
    }
    sendSelection(grid, QAccessible::Selection, row);
    announceChosenRow(grid);
}

} // namespace GridAccessible
