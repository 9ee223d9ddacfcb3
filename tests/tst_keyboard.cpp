// The program with the keyboard alone: which control has the focus after each way of showing each
// page, the Tab order on the program page and on the category pages, the tab row's arrow keys, and
// Enter on a push button.
#include "TestSupport.h"
#include "pages/ScreenReader.h"
#include "pages/TLabel.h"
#include "pages/categories/Fields.h"
#include "ui/ProgramPage.h"
#include "ui/Unit3.h"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// The main window on the sample tables, or on the tables that `writeTables` writes, shown and active.
struct ShownWindow {
    explicit ShownWindow(const std::function<void(ProgramFixture&)>& writeTables = &ProgramFixture::useSampleData) {
        writeTables(fixture);
        window = fixture.createMainWindow();
        window->setAboutWindow(&about);
        window->show();
        if (!QTest::qWaitForWindowActive(window.get())) {
            qFatal("the main window did not become active");
        }
    }

    QTabWidget* pages() const { return window->PageControl1; }
    QTabBar* tabs() const { return pages()->tabBar(); }
    int indexOf(Category category) const { return pages()->indexOf(window->page(category)); }
    int programPage() const { return pages()->indexOf(window->findChild<ProgramPage*>()); }

    void clickTab(int index) const { QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(index).center()); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    QString focused() const {
        QWidget* focus = QApplication::focusWidget();
        return focus == tabs() ? QStringLiteral("tab row") : focus ? focus->objectName() : QStringLiteral("nothing");
    }
    // The objectNames of the controls that Tab (or Shift+Tab) reaches from the focus, `steps` of them.
    QStringList tabbing(int steps, bool backwards = false) const {
        QStringList reached;
        for (int i = 0; i < steps; ++i) {
            key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            reached << focused();
        }
        return reached;
    }

    ProgramFixture fixture;
    TForm3 about;
    std::unique_ptr<TForm1> window;
};

QString listName(Category category) {
    return qtText(describe(category).list.name);
}

// The field whose value the page's "J" button looks up.
const FieldDesign& hookReferenceField(Category category) {
    const CategoryDescription& description = describe(category);
    for (const FieldDesign& field : fieldsOf(description)) {
        if (field.column == description.hookLink.referenceColumn) {
            return field;
        }
    }
    qFatal("no hook reference on the %s page", description.key.data());
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ScreenReader::instance().setFollowsFocus(false); }

    // A page's list takes the focus whenever its page is shown: by a click on its tab, by Ctrl+Tab
    // and Ctrl+Shift+Tab, or by Tab from the tab row after the arrow keys brought the page; on its
    // first visit, after every other page was visited, and when it is visited again after the focus
    // was left on another of its controls.
    void shownPageGivesItsListTheFocus_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("before");
        for (Category category : pageOrder()) {
            for (const char* way : {"click", "ctrlTab", "ctrlShiftTab", "tabRowThenTab"}) {
                for (const char* before : {"nothing", "everyOtherPage", "sameBefore"}) {
                    QTest::addRow("%s %s after %s", describe(category).key.data(), way, before)
                        << int(category) << way << before;
                }
            }
        }
    }
    void shownPageGivesItsListTheFocus() {
        QFETCH(int, category);
        QFETCH(QString, way);
        QFETCH(QString, before);
        ShownWindow shown;
        const int target = shown.indexOf(Category(category));
        const int pageCount = shown.pages()->count();
        if (before == u"everyOtherPage") {
            for (int i = pageCount - 1; i >= 0; --i) {
                if (i != target) {
                    shown.clickTab(i);
                }
            }
        } else if (before == u"sameBefore") {
            // The focus left on the page's last stop before the tab row.
            shown.clickTab(target);
            shown.key(Qt::Key_Backtab, Qt::ShiftModifier);
            shown.key(Qt::Key_Backtab, Qt::ShiftModifier);
            shown.clickTab(shown.programPage());
        }

        if (way == u"click") {
            shown.clickTab(target);
        } else if (way == u"ctrlTab") {
            shown.clickTab((target + pageCount - 1) % pageCount);
            shown.key(Qt::Key_Tab, Qt::ControlModifier);
        } else if (way == u"ctrlShiftTab") {
            shown.clickTab((target + 1) % pageCount);
            shown.key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            shown.clickTab(shown.programPage());
            shown.key(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(shown.focused(), QStringLiteral("tab row"));
            const Qt::Key towards = target < shown.programPage() ? Qt::Key_Left : Qt::Key_Right;
            while (shown.pages()->currentIndex() != target) {
                shown.key(towards);
                // The arrow keys leave the focus on the tab row, to go on.
                QCOMPARE(shown.focused(), QStringLiteral("tab row"));
            }
            shown.key(Qt::Key_Tab);
        }
        QCOMPARE(shown.pages()->currentIndex(), target);
        QCOMPARE(shown.focused(), listName(Category(category)));
    }

    // The hook link shows the Hooks page with the hook chosen and the Hooks list focused, whether the
    // "J" button is clicked or pressed from the keyboard, and whether the Hooks page was shown before.
    void hookLinkGivesTheHooksListTheFocus_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key"); // 0: a click
        QTest::addColumn<bool>("hooksShownBefore");
        for (Category from : {Category::Lures, Category::Flies}) {
            for (int key : {0, int(Qt::Key_Space), int(Qt::Key_Return)}) {
                for (bool hooksShownBefore : {false, true}) {
                    QTest::addRow("%s %s%s", describe(from).key.data(),
                                  key == 0               ? "click"
                                  : key == Qt::Key_Space ? "space"
                                                         : "enter",
                                  hooksShownBefore ? " after Hooks" : "")
                        << int(from) << key << hooksShownBefore;
                }
            }
        }
    }
    void hookLinkGivesTheHooksListTheFocus() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(bool, hooksShownBefore);
        ShownWindow shown;
        if (hooksShownBefore) {
            shown.clickTab(shown.indexOf(Category::Hooks));
        }
        shown.clickTab(shown.indexOf(Category(from)));
        auto* button = shown.window->findChild<QPushButton*>(qtText(describe(Category(from)).hookLink.button));
        QVERIFY(button);
        if (key == 0) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            shown.key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), button);
            shown.key(Qt::Key(key));
        }
        QCOMPARE(shown.pages()->currentIndex(), shown.indexOf(Category::Hooks));
        QCOMPARE(shown.focused(), listName(Category::Hooks));
        const QByteArray reference =
            control<TLabel>(shown.window.get(), qtText(hookReferenceField(Category(from)).value.name))->sourceBytes();
        TStringGrid* hooks = shown.window->list(Category::Hooks);
        QCOMPARE(QByteArray::fromStdString(std::string(hooks->cells().cell(HookRefCodeColumn, hooks->row()))),
                 reference);
    }

    // On the program page: the website button has the focus at first, and Tab goes on to Exit, About,
    // the tables button below them, the tab row and back; Shift+Tab goes the other way.
    void tabOrderOnProgramPage() {
        ShownWindow shown;
        QCOMPARE(shown.focused(), QStringLiteral("Button7"));
        QCOMPARE(shown.tabbing(5), (QStringList{"Button1", "Button2", "TablesButton", "tab row", "Button7"}));
        QCOMPARE(shown.tabbing(5, true), (QStringList{"tab row", "TablesButton", "Button2", "Button1", "Button7"}));
        // Shown again, the page gives its first button the focus.
        shown.clickTab(shown.indexOf(Category::Rods));
        shown.key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(shown.focused(), QStringLiteral("Button7"));
    }

    // On a category page: the list, the page's button if it has one, then the tab row.
    void tabOrderOnCategoryPage_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("lures") << int(Category::Lures) << QStringList{"Button4", "tab row", "StringGrid1"};
        QTest::newRow("flies") << int(Category::Flies) << QStringList{"Button6", "tab row", "BrenkStringGrid13"};
        QTest::newRow("hooks") << int(Category::Hooks) << QStringList{"tab row", "BrenkStringGrid11"};
        QTest::newRow("baits") << int(Category::Baits) << QStringList{"tab row", "StringGridBait"};
    }
    void tabOrderOnCategoryPage() {
        QFETCH(int, category);
        QFETCH(QStringList, order);
        ShownWindow shown;
        shown.clickTab(shown.indexOf(Category(category)));
        QCOMPARE(shown.focused(), listName(Category(category)));
        QCOMPARE(shown.tabbing(int(order.size())), order);
        QStringList backwards = order;
        std::reverse(backwards.begin(), backwards.end());
        backwards.removeFirst();
        backwards << listName(Category(category));
        QCOMPARE(shown.tabbing(int(backwards.size()), true), backwards);
    }

    // While a screen reader follows the focus, every value of the page is a stop after the list, in
    // the page's reading order, each once; the "J" button follows the hook reference it looks up.
    // When the screen reader goes, the plain order comes back, and a value that had the focus gives
    // it to the list.
    void valuesAreStopsWhileAScreenReaderFollowsTheFocus() {
        ShownWindow shown;
        shown.clickTab(shown.indexOf(Category::Lures));
        ScreenReader::instance().setFollowsFocus(true);
        const QStringList order = shown.tabbing(80);
        const qsizetype round = order.indexOf(QStringLiteral("tab row"));
        QVERIFY2(round > 0, qPrintable(order.join(u' ')));
        const QStringList stops = order.first(round);
        QCOMPARE(stops.first(9), (QStringList{"Label222", "Label223", "Label224", "Label225", "Button4", "Label227",
                                              "Shape4", "Label98", "Label99"}));
        QCOMPARE(stops.last(3), (QStringList{"Image9", "Label354", "Label230"}));
        QCOMPARE(QSet<QString>(stops.begin(), stops.end()).size(), stops.size());
        QCOMPARE(order.at(round + 1), QStringLiteral("StringGrid1"));
        // Every value and swatch that the page shows, and every heading.
        QWidget* page = shown.window->page(Category::Lures);
        for (const FieldDesign& field : fieldsOf(describe(Category::Lures))) {
            // A heading has neither value nor swatch, and is read by itself.
            const bool heading = !field.value.exists() && !field.swatch.exists();
            for (const std::string_view name :
                 {field.value.name, field.swatch.name, heading ? field.caption.name : ""}) {
                auto* shownControl = name.empty() ? nullptr : page->findChild<QWidget*>(qtText(name));
                if (shownControl && shownControl->isVisible()) {
                    QVERIFY2(stops.contains(qtText(name)), name.data());
                }
            }
        }

        shown.clickTab(shown.indexOf(Category::Lures));
        shown.key(Qt::Key_Tab);
        QCOMPARE(shown.focused(), QStringLiteral("Label222"));
        ScreenReader::instance().setFollowsFocus(false);
        QCOMPARE(shown.focused(), QStringLiteral("StringGrid1"));
        QCOMPARE(shown.tabbing(3), (QStringList{"Button4", "tab row", "StringGrid1"}));
    }

    // A value that shows nothing without its caption (a line's trace length, when it has none) is no
    // stop until a record shows it again.
    void valueWithoutItsCaptionIsNoStop() {
        ScreenReader::instance().setFollowsFocus(true);
        ShownWindow shown([](ProgramFixture& fixture) {
            fixture.writeEmptyTables();
            QStringList noTrace(11, QStringLiteral("1"));
            noTrace[6].clear();
            QStringList trace(11, QStringLiteral("1"));
            trace[6] = QStringLiteral("25");
            fixture.writeRecords(QStringLiteral("lines.st3"), 11, {noTrace, trace});
        });
        // The stops from the list on.
        auto stopsOfPage = [&shown] {
            shown.clickTab(shown.indexOf(Category::Lines));
            const QStringList order = shown.tabbing(30);
            return order.first(order.indexOf(QStringLiteral("tab row")));
        };
        QStringList stops = stopsOfPage();
        QVERIFY(stops.contains(QStringLiteral("Label476")));
        QVERIFY(!stops.contains(QStringLiteral("Label477")));
        shown.clickTab(shown.indexOf(Category::Lines));
        shown.key(Qt::Key_Down);
        stops = stopsOfPage();
        QCOMPARE(stops.indexOf(QStringLiteral("Label477")), stops.indexOf(QStringLiteral("Label476")) + 1);
    }

    // On the tab row the arrow keys move from page to page, and the tab row keeps the focus.
    void tabRowArrowKeys() {
        ShownWindow shown;
        shown.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(shown.focused(), QStringLiteral("tab row"));
        shown.key(Qt::Key_Right);
        QCOMPARE(shown.pages()->currentIndex(), shown.indexOf(Category::Baits));
        shown.key(Qt::Key_Left);
        shown.key(Qt::Key_Left);
        QCOMPARE(shown.pages()->currentIndex(), shown.indexOf(Category::Rods));
        QCOMPARE(shown.focused(), QStringLiteral("tab row"));
        // A click on a tab gives its page the focus all the same.
        shown.clickTab(shown.indexOf(Category::Reels));
        QCOMPARE(shown.focused(), listName(Category::Reels));
    }

    // Enter presses the focused push button, as Space does.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        for (const char* button : {"Button7", "Button1", "Button2"}) {
            for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)}) {
                QTest::addRow("%s %s", button,
                              key == Qt::Key_Space   ? "space"
                              : key == Qt::Key_Enter ? "enter"
                                                     : "return")
                    << button << key;
            }
        }
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        ShownWindow shown;
        auto* pressed = shown.window->findChild<QPushButton*>(button);
        pressed->setFocus();
        bool aboutShown = false;
        QTimer::singleShot(0, &shown.about, [&] {
            aboutShown = QApplication::activeModalWidget() == &shown.about;
            shown.about.close();
        });
        shown.key(Qt::Key(key));
        QCOMPARE(shown.fixture.fakes.urlOpener.opened.size(), button == u"Button7" ? 1 : 0);
        QCOMPARE(aboutShown, button == u"Button2");
        QCOMPARE(shown.window->isVisible(), button != u"Button1");
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
