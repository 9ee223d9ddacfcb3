/*
 * Gives Qt's accessibility layer its own interfaces for a tab widget's tab row, for the tabs in it
 * and for its page stack. Once installed, the factory is asked when an interface for a widget is
 * first needed and answers with a TabRowInterface, which creates the tab interfaces one by one as
 * its children are asked for. Both read the live QTabBar on every call, so a change of the current
 * tab needs no update here. The focus announcer works beside them and picks its tab rows by the
 * same test as the factory.
 */
#include "ui/PageControlAccessible.h"

#include "pages/AccessibleEvents.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <unordered_map>

namespace {

// One tab of the tab row.
class TabInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The row is held as a plain pointer, since it deletes its registered tabs in its own
    // destructor and so is not outlived by them.
    TabInterface(QTabBar* tabs, QAccessibleInterface* row, int index)
        : m_tabs(tabs)
        , m_row(row)
        , m_index(index) {}

    // A tab is known by its position alone. With 12 tabs, removing one makes the interface for
    // index 11 invalid, while a lower index speaks for whichever tab now stands there. The guarded
    // pointer turns null when the tab bar is destroyed.
    bool isValid() const override { return m_tabs && m_index < m_tabs->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_row->window(); }
    QAccessibleInterface* parent() const override { return m_row; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        return isValid() && kind == QAccessible::Name ? m_tabs->tabText(m_index) : QString();
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        // Keyboard focus belongs to the row as a whole, so the current tab reports it on the row's
        // behalf.
        if (m_tabs->currentIndex() == m_index) {
            state.selected = true;
            state.focused = m_tabs->hasFocus();
        }
        if (!m_tabs->isVisible() || !m_tabs->isTabVisible(m_index)) {
            state.invisible = true;
        }
        state.disabled = !m_tabs->isTabEnabled(m_index);
        return state;
    }

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // The tab's rectangle is relative to the tab bar while accessibility clients expect screen
        // coordinates, so its corner is mapped and its size kept.
        const QRect tab = m_tabs->tabRect(m_index);
        return QRect(m_tabs->mapToGlobal(tab.topLeft()), tab.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (isValid() && name == pressAction()) {
            m_tabs->setCurrentIndex(m_index);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> m_tabs;
    QAccessibleInterface* m_row;
    int m_index;
};

// The tab row: its children are its tabs.
class TabRowInterface : public QAccessibleWidget {
public:
    explicit TabRowInterface(QTabBar* tabs)
        : QAccessibleWidget(tabs, QAccessible::PageTabList) {}
    ~TabRowInterface() override {
        // A tab has no QObject whose destruction would make Qt drop its interface, so the row has
        // to delete the ones it registered.
        for (const auto& [index, id] : m_tabs) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    QTabBar* tabs() const { return static_cast<QTabBar*>(widget()); }

    int childCount() const override { return tabs()->count(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= tabs()->count()) {
            return nullptr;
        }
        // One interface per index is kept and handed out again, which gives clients a stable
        // identity and lets indexOfChild compare pointers. Registration passes the interface to
        // Qt's cache, so only its id is stored here.
        if (auto found = m_tabs.find(index); found != m_tabs.end()) {
            return QAccessible::accessibleInterface(found->second);
        }
        auto* tab = new TabInterface(tabs(), const_cast<TabRowInterface*>(this), index);
        m_tabs.emplace(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    // Finds only tabs that child has already handed out; anything else gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : m_tabs) {
            if (QAccessible::accessibleInterface(id) == child) {
                return index;
            }
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const int index = tabs()->tabAt(tabs()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        // With no tabs the current index is -1, for which child returns null.
        return tabs()->hasFocus() ? child(tabs()->currentIndex()) : nullptr;
    }

private:
    mutable std::unordered_map<int, QAccessible::Id> m_tabs;
};

// Only the page control's own tab row, which shows all its tabs without scroll buttons.
QTabBar* pageControlTabs(QObject* object) {
    // An object that is null or no tab bar fails the cast and gives null, as does a tab bar with
    // scroll buttons or one outside a tab widget.
    auto* tabs = qobject_cast<QTabBar*>(object);
    return tabs && !tabs->usesScrollButtons() && qobject_cast<QTabWidget*>(tabs->parent()) ? tabs : nullptr;
}

// Null lets Qt go on to its other factories. Qt caches the interface per object, so the scroll
// buttons must be off before a row's interface is first asked for, or the row keeps Qt's own.
QAccessibleInterface* pageControlFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QTabBar")) {
        if (QTabBar* tabs = pageControlTabs(object)) {
            return new TabRowInterface(tabs);
        }
    }
    if (className == QLatin1String("QStackedWidget") && qobject_cast<QTabWidget*>(object->parent())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Client);
    }
    return nullptr;
}

// The tab row that takes the focus is announced as its current tab.
bool announceTabRowByItsTab(QAccessibleEvent* event) {
    QTabBar* tabs = pageControlTabs(event->object());
    if (!tabs) {
        return false;
    }
    AccessibleEvents::announceFocusSoon(
        tabs, [](const QWidget* row) { return static_cast<const QTabBar*>(row)->currentIndex(); });
    return true;
}

} // namespace

namespace PageControlAccessible {

void installFactory() {
    // The initialiser runs on the first call only, so later calls do not add the announcer again.
    static const bool installed = [] {
        QAccessible::installFactory(pageControlFactory);
        AccessibleEvents::addFocusAnnouncer(&announceTabRowByItsTab);
        return true;
    }();
    (void)installed;
}

} // namespace PageControlAccessible
