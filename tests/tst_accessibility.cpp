// What screen readers get from the windows, read through Qt's accessibility interfaces as the
// platform bridges read them: every label as the text it draws, each value labelled by its
// caption from the category descriptions, swatches and pictures as named graphics.
#include "BuildConfig.h"
#include "TestSupport.h"
#include "app/startup/Startup.h"
#include "pages/HookLink.h"
#include "pages/ScreenReader.h"
#include "pages/TImage.h"
#include "pages/TLabel.h"
#include "pages/TShape.h"
#include "pages/categories/Fields.h"
#include "pages/categories/RecordText.h"
#ifndef Q_OS_WIN
#include "ui/AccessibilityBusWatch.h"
#endif
#include "ui/ProgramPage.h"
#include "ui/Unit3.h"
#include "ui/zast2.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Every object reached by walking the accessibility tree down from `root`.
QSet<QObject*> reachedFrom(QAccessibleInterface* root) {
    QSet<QObject*> reached;
    QList<QAccessibleInterface*> pending{root};
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeLast();
        reached.insert(node->object());
        for (int i = 0; i < node->childCount(); ++i) {
            pending.append(node->child(i));
        }
    }
    return reached;
}

// The objects that `object` has the relation `relation` with.
QList<QObject*> related(QObject* object, QAccessible::Relation relation) {
    QList<QObject*> objects;
    for (const auto& [other, kind] : accessible(object)->relations(relation)) {
        if (kind == relation) {
            objects << other->object();
        }
    }
    return objects;
}

QWidget* pageOf(TForm1* window, int pageIndex) {
    return window->PageControl1->widget(pageIndex);
}

// What assistive tools are told, as the platform's bridge would hear it.
struct HeardEvent {
    QAccessible::Event type;
    QObject* object;
    int child;
};
QList<HeardEvent> heard;

void hear(QAccessibleEvent* event) {
    heard.append({event->type(), event->object(), event->child()});
}

QList<HeardEvent> heardOf(QAccessible::Event type) {
    QList<HeardEvent> events;
    for (const HeardEvent& event : heard) {
        if (event.type == type) {
            events << event;
        }
    }
    return events;
}

// The text that each label of `page` shows.
QHash<QObject*, QString> shownTexts(QWidget* page) {
    QHash<QObject*, QString> texts;
    for (TLabel* label : page->findChildren<TLabel*>()) {
        texts.insert(label, label->displayText());
    }
    return texts;
}

// The main window on the sample tables, shown and active.
std::unique_ptr<TForm1> shownWindow(ProgramFixture& fixture) {
    fixture.useSampleData();
    auto window = fixture.createMainWindow();
    window->show();
    if (!QTest::qWaitForWindowActive(window.get())) {
        qFatal("the main window did not become active");
    }
    return window;
}

void clickTab(TForm1* window, QWidget* page) {
    QTabBar* tabs = window->PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(window->PageControl1->indexOf(page)).center());
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Assistive tools listen here: what they are told is heard by `hear`, which stands for the
    // platform's bridge. It is in place before the program's own handling of what they are told.
    // Qt tells anything only while its platform says that assistive tools listen: the offscreen
    // platform is made to say so, as Qt's own tests do.
    void initTestCase() {
        QAccessible::installUpdateHandler(&hear);
        ScreenReader::instance();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(ScreenReader::listens());
    }
    void init() { heard.clear(); }
    void cleanup() { ScreenReader::instance().setFollowsFocus(false); }

    // Each page after a pick, and the program page: every visible label reads what it draws.
    void everyLabelReadsAsDrawn_data() {
        QTest::addColumn<int>("pageIndex");
        // The program page stands between Rods and Baits.
        QStringList captions;
        for (Category category : pageOrder()) {
            captions << qtText(describe(category).tabCaption);
        }
        captions.insert(8, QStringLiteral("Brenk Rudida"));
        for (int i = 0; i < captions.size(); ++i) {
            QTest::newRow(qPrintable(captions[i])) << i;
        }
    }
    void everyLabelReadsAsDrawn() {
        QFETCH(int, pageIndex);
        ProgramFixture fixture;
        fixture.useSampleData();
        auto window = fixture.createMainWindow();
        QWidget* page = pageOf(window.get(), pageIndex);
        if (auto* list = page->findChild<TStringGrid*>()) {
            pick(window.get(), list->objectName(), 2);
        } else {
            window->PageControl1->setCurrentWidget(page);
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        const QSet<QObject*> reached = reachedFrom(accessible(window.get()));
        const QList<TLabel*> labels = page->findChildren<TLabel*>();
        QVERIFY(labels.size() >= 11);
        for (TLabel* label : labels) {
            if (!label->isVisible()) {
                continue;
            }
            const QString shown = label->displayText();
            QVERIFY2(reached.contains(label), qPrintable(label->objectName()));
            QAccessibleInterface* read = accessible(label);
            QCOMPARE(read->role(), QAccessible::StaticText);
            QCOMPARE(read->text(QAccessible::Name), shown);
            QAccessibleTextInterface* text = read->textInterface();
            QVERIFY2(text, qPrintable(label->objectName()));
            QCOMPARE(text->characterCount(), shown.size());
            QCOMPARE(text->text(0, text->characterCount()), shown);
        }
        for (QWidget* graphic : page->findChildren<QWidget*>()) {
            if (qobject_cast<TShape*>(graphic) || qobject_cast<TImage*>(graphic)) {
                QVERIFY2(reached.contains(graphic), qPrintable(graphic->objectName()));
                QCOMPARE(accessible(graphic)->role(), QAccessible::Graphic);
            }
        }
    }

    // Each value and swatch is labelled by its caption, both as the category describes them,
    // and the program page's count by its category's name.
    void valuesAreLabelledByTheirCaptions_data() {
        QTest::addColumn<int>("category");
        for (int i = 0; i < CategoryCount; ++i) {
            QTest::newRow(describe(Category(i)).key.data()) << i;
        }
    }
    void valuesAreLabelledByTheirCaptions() {
        QFETCH(int, category);
        const CategoryDescription& description = describe(Category(category));
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        auto window = fixture.createMainWindow();
        QWidget* page = window->page(description.category);

        for (const FieldDesign& field : fieldsOf(description)) {
            if (!field.value.exists() && !field.swatch.exists()) {
                continue;
            }
            QWidget* value =
                control<QWidget>(page, qtText(field.value.exists() ? field.value.name : field.swatch.name));
            if (field.caption.exists()) {
                auto* caption = control<TLabel>(page, qtText(field.caption.name));
                QCOMPARE(related(value, QAccessible::Label), QList<QObject*>{caption});
                QCOMPARE(related(caption, QAccessible::Labelled), QList<QObject*>{value});
            } else {
                QVERIFY(related(value, QAccessible::Label).isEmpty());
            }
            if (field.swatch.exists()) {
                QCOMPARE(accessible(value)->text(QAccessible::Name), fieldName(field));
            } else if (!fieldName(field).isEmpty()) {
                QCOMPARE(accessible(value)->text(QAccessible::Description), fieldName(field));
            }
        }

        auto* count = control<TLabel>(window.get(), qtText(description.statistics.countLabel));
        const QList<QObject*> countCaptions = related(count, QAccessible::Label);
        QCOMPARE(countCaptions.size(), 1);
        QCOMPARE(qobject_cast<TLabel*>(countCaptions.first())->displayText(), qtText(description.statistics.caption));
    }

    // A mnemonic mark is not read, as it is not drawn; titles and creators read it as typed.
    // The text property holds the text as written.
    void labelsReadWithoutMnemonicMarks_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("read");
        QTest::newRow("value") << "Label223" << 3 << "R&&D &Rudd"
                               << "R&D Rudd";
        QTest::newRow("trailing mark") << "Label223" << 3 << "Rudd&"
                                       << "Rudd";
        QTest::newRow("title") << "Label177" << 0 << "Tom & Jerry"
                               << "Tom & Jerry";
        QTest::newRow("creator") << "Label354" << 50 << "A&&B &C"
                                 << "A&&B &C";
    }
    void labelsReadWithoutMnemonicMarks() {
        QFETCH(QString, label);
        QFETCH(int, column);
        QFETCH(QString, cell);
        QFETCH(QString, read);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        QStringList record(53, QStringLiteral("x"));
        record[column] = cell;
        fixture.writeRecords(QStringLiteral("lures.st3"), 53, {record});
        auto window = fixture.createMainWindow();
        auto* shown = control<TLabel>(window.get(), label);
        QCOMPARE(accessible(shown)->text(QAccessible::Name), read);
        QCOMPARE(accessible(shown)->textInterface()->text(0, -1), read);
        QCOMPARE(shown->property("text").toString(), cell);
    }

    // A picture box is named after the file it shows; hidden or empty, it reads "no picture".
    void pictureIsNamedAfterItsFile_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("read");
        const QByteArray jpeg = pictureBytes(Qt::red, "JPG");
        QTest::newRow("loaded") << "spoon.jpg" << jpeg << "spoon.jpg";
        QTest::newRow("other letter case") << "SPOON.JPG" << jpeg << "spoon.jpg";
        QTest::newRow("missing") << "gone.jpg" << jpeg << "no picture";
        QTest::newRow("empty file") << "spoon.jpg" << QByteArray() << "no picture";
    }
    void pictureIsNamedAfterItsFile() {
        QFETCH(QString, cell);
        QFETCH(QByteArray, file);
        QFETCH(QString, read);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.installGame();
        fixture.writeGameFile(QStringLiteral("graphics/lures/spoon.jpg"), file);
        QStringList record(53, QString());
        record[52] = cell;
        fixture.writeRecords(QStringLiteral("lures.st3"), 53, {record});
        auto window = fixture.createMainWindow();
#ifdef Q_OS_WIN
        // Windows opens the file in any letter case itself; the picture is named as the table writes it.
        if (read != u"no picture") {
            read = cell;
        }
#endif
        QCOMPARE(accessible(control<TImage>(window.get(), QStringLiteral("Image9")))->text(QAccessible::Name), read);
        // The Hooks page has no pictures.
        QCOMPARE(accessible(control<TImage>(window.get(), QStringLiteral("Image11")))->text(QAccessible::Name),
                 QStringLiteral("no picture"));
    }

    void swatchTellsItsColour() {
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        QStringList record(53, QString());
        record[6] = QStringLiteral("255");
        record[7] = QStringLiteral("0");
        record[8] = QStringLiteral("128");
        fixture.writeRecords(QStringLiteral("lures.st3"), 53, {record});
        auto window = fixture.createMainWindow();
        QAccessibleInterface* swatch = accessible(control<TShape>(window.get(), QStringLiteral("Shape4")));
        QCOMPARE(swatch->text(QAccessible::Name), QStringLiteral("Color"));
        QCOMPARE(swatch->text(QAccessible::Description), QStringLiteral("#ff0080"));
    }

    // The frame reads its caption, each list its page's name, the J buttons what they do.
    void windowListsAndButtonsAreNamed() {
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        auto window = fixture.createMainWindow();
        QCOMPARE(accessible(window.get())->role(), QAccessible::Window);
        QCOMPARE(accessible(window.get())->text(QAccessible::Name), QStringLiteral("Brenk Rudida 3.0 (en)"));
        for (Category category : pageOrder()) {
            QCOMPARE(accessible(window->list(category))->text(QAccessible::Name),
                     qtText(describe(category).tabCaption));
        }
        for (Category category : {Category::Lures, Category::Flies}) {
            auto* button = control<QPushButton>(window->page(category), qtText(describe(category).hookLink.button));
            QCOMPARE(button->text(), QStringLiteral("J"));
            QCOMPARE(button->toolTip(), QStringLiteral("Информация о крючке"));
            QCOMPARE(accessible(button)->text(QAccessible::Name), QStringLiteral("Show this hook on the Hooks page"));
        }
    }

    // A pick tells of each label whose text changed, once, as a change of its name; labels that show
    // what they showed before are not reported, and no text events go with the names.
    void pickReportsEachChangedLabelOnce_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("row");
        QTest::newRow("lures") << int(Category::Lures) << 1;
        QTest::newRow("luresSameRowAgain") << int(Category::Lures) << 0;
        QTest::newRow("baits") << int(Category::Baits) << 3;
        QTest::newRow("rods") << int(Category::Rods) << 2;
    }
    void pickReportsEachChangedLabelOnce() {
        QFETCH(int, category);
        QFETCH(int, row);
        ProgramFixture fixture;
        auto window = shownWindow(fixture);
        QWidget* page = window->page(Category(category));
        clickTab(window.get(), page);
        const QHash<QObject*, QString> before = shownTexts(page);
        QSet<QObject*> changed;
        heard.clear();
        pick(window.get(), qtText(describe(Category(category)).list.name), row);
        for (auto [label, text] : shownTexts(page).asKeyValueRange()) {
            if (text != before.value(label) && static_cast<QWidget*>(label)->isVisible()) {
                changed << label;
            }
        }
        QList<QObject*> named;
        for (const HeardEvent& event : heardOf(QAccessible::NameChanged)) {
            if (qobject_cast<TLabel*>(event.object)) {
                named << event.object;
            }
        }
        QCOMPARE(QSet<QObject*>(named.begin(), named.end()), changed);
        QCOMPARE(named.size(), changed.size());
        QVERIFY(row != 0 || changed.isEmpty());
        for (QAccessible::Event text :
             {QAccessible::TextUpdated, QAccessible::TextInserted, QAccessible::TextRemoved}) {
            QVERIFY(heardOf(text).isEmpty());
        }
    }

    // Nothing is told of a page that is not shown: not of start-up's fills and names, made before
    // the window shows; not of the controls made when a page is first shown; not of a pick on a page
    // while another is shown.
    void pagesNotShownTellNothing() {
        ProgramFixture fixture;
        auto window = shownWindow(fixture);
        auto toldOfChanges = [] {
            QStringList told;
            for (const HeardEvent& event : heard) {
                if (event.type == QAccessible::NameChanged || event.type == QAccessible::DescriptionChanged ||
                    event.type == QAccessible::TextUpdated) {
                    told << event.object->objectName();
                }
            }
            return told;
        };
        QCOMPARE(toldOfChanges(), QStringList());
        QWidget* hooks = window->page(Category::Hooks);
        clickTab(window.get(), hooks);
        QCOMPARE(toldOfChanges(), QStringList());

        clickTab(window.get(), window->page(Category::Lures));
        QTest::qWait(0);
        heard.clear();
        window->list(Category::Hooks)->setRow(3);
        QTest::qWait(0);
        QCOMPARE(shownText(hooks, "Label119"), window->list(Category::Hooks)->cellText(0, 3));
        for (const HeardEvent& event : heard) {
            auto* widget = qobject_cast<QWidget*>(event.object);
            QVERIFY2(!widget || !(widget == hooks || hooks->isAncestorOf(widget)), qPrintable(widget->objectName()));
        }
    }

    // A list that takes the focus is announced as its chosen row, focused; so is each move of the
    // choice, the row left losing its selection. The list itself is never announced as focused.
    void listAnnouncedByItsChosenRow() {
        ProgramFixture fixture;
        auto window = shownWindow(fixture);
        TStringGrid* lures = window->list(Category::Lures);
        heard.clear();
        clickTab(window.get(), window->page(Category::Lures));
        QVERIFY(lures->hasFocus());
        QTRY_COMPARE(heardOf(QAccessible::Focus).size(), 1);
        QTest::qWait(0);
        QCOMPARE(heardOf(QAccessible::Focus).size(), 1);
        QCOMPARE(heardOf(QAccessible::Focus).first().object, lures);
        QCOMPARE(heardOf(QAccessible::Focus).first().child, 0);
        QVERIFY(QAccessible::queryAccessibleInterface(lures)->child(0)->state().focused);

        heard.clear();
        QTest::keyClick(lures, Qt::Key_Down);
        QTRY_COMPARE(heardOf(QAccessible::Focus).size(), 1);
        QCOMPARE(heardOf(QAccessible::Focus).first().child, 1);
        QCOMPARE(heardOf(QAccessible::SelectionRemove).size(), 1);
        QCOMPARE(heardOf(QAccessible::SelectionRemove).first().child, 0);
        QCOMPARE(heardOf(QAccessible::Selection).size(), 1);
        QCOMPARE(heardOf(QAccessible::Selection).first().child, 1);
    }

    // The hook link shows the Hooks page and then chooses the hook: the Hooks list is announced
    // once, with the hook chosen.
    void hookLinkAnnouncesTheHookOnce() {
        ProgramFixture fixture;
        auto window = shownWindow(fixture);
        TStringGrid* lures = window->list(Category::Lures);
        TStringGrid* hooks = window->list(Category::Hooks);
        // A lure whose hook is not the hook chosen before.
        int lure = 0;
        while (findHookRow(*hooks, lures->cells().cell(describe(Category::Lures).hookLink.referenceColumn, lure)) <=
               0) {
            QVERIFY(++lure < lures->rowCount());
        }
        pick(window.get(), QStringLiteral("StringGrid1"), lure);
        auto* button = control<QPushButton>(window.get(), QStringLiteral("Button4"));
        button->setFocus();
        QTest::qWait(0);
        heard.clear();
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY(hooks->hasFocus());
        QVERIFY(hooks->row() > 0);
        QTRY_COMPARE(heardOf(QAccessible::Focus).size(), 1);
        QTest::qWait(0);
        QCOMPARE(heardOf(QAccessible::Focus).size(), 1);
        QCOMPARE(heardOf(QAccessible::Focus).first().object, hooks);
        QCOMPARE(heardOf(QAccessible::Focus).first().child, hooks->row());
    }

    // The tab row reads as its tabs alone, each pressed to show its page, and the tab row that
    // takes the focus is announced as its current tab.
    void tabRowReadsAsItsTabs() {
        ProgramFixture fixture;
        auto window = shownWindow(fixture);
        QTabBar* tabs = window->PageControl1->tabBar();
        QAccessibleInterface* row = accessible(tabs);
        QCOMPARE(row->role(), QAccessible::PageTabList);
        QCOMPARE(row->childCount(), 11);
        for (int i = 0; i < row->childCount(); ++i) {
            QCOMPARE(row->child(i)->role(), QAccessible::PageTab);
            QCOMPARE(row->child(i)->text(QAccessible::Name), window->PageControl1->tabText(i));
            QCOMPARE(row->indexOfChild(row->child(i)), i);
            QCOMPARE(row->child(i)->state().selected, i == window->PageControl1->currentIndex());
        }
        row->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window->PageControl1->currentIndex(), 2);

        clickTab(window.get(), window->findChild<ProgramPage*>());
        QTest::qWait(0);
        heard.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(tabs->hasFocus());
        QTRY_COMPARE(heardOf(QAccessible::Focus).size(), 1);
        QTest::qWait(0);
        const QList<HeardEvent> focus = heardOf(QAccessible::Focus);
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus.first().object, tabs);
        QCOMPARE(focus.first().child, window->PageControl1->currentIndex());
        QVERIFY(row->child(focus.first().child)->state().focused);
    }

    // The application is named by its title, while its id stays the window class; the splash and the
    // About window's text are named.
    void applicationAndWindowsNamed() {
        setUpApplication(*qApp);
        QCOMPARE(QCoreApplication::applicationName(), QString::fromLatin1(BuildConfig::ApplicationId));
        QCOMPARE(accessible(qApp)->text(QAccessible::Name), QStringLiteral("Brenk Rudida"));
        TForm2 splash;
        QCOMPARE(accessible(&splash)->role(), QAccessible::Window);
        QCOMPARE(accessible(&splash)->text(QAccessible::Name), QStringLiteral("Brenk Rudida"));
        QCOMPARE(accessible(&splash)->text(QAccessible::Description), QStringLiteral("Wait... Loading"));
        TForm3 about;
        QCOMPARE(accessible(about.Memo1)->text(QAccessible::Name), QStringLiteral("Description"));
    }

    // A screen reader is known by the focus events it listens for, in either spelling the
    // accessibility bus's registry keeps; other assistive tools change nothing.
    void screenReaderKnownByTheEventsItListensFor_data() {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("followsFocus");
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("focus") << QStringList{"window:activate", "focus:"} << true;
        QTest::newRow("focusedState") << QStringList{"object:state-changed:focused"} << true;
        QTest::newRow("busSpelling") << QStringList{"Object:StateChanged:Focused"} << true;
        QTest::newRow("everyStateChange") << QStringList{"object:state-changed"} << true;
        QTest::newRow("everyObjectEvent") << QStringList{"object:"} << true;
        QTest::newRow("namesOnly") << QStringList{"object:property-change:accessible-name"} << false;
        QTest::newRow("otherStates") << QStringList{"object:state-changed:showing", "object:state-changed:selected"}
                                     << false;
        QTest::newRow("windowsOnly") << QStringList{"window:activate", "window:deactivate"} << false;
    }
    void screenReaderKnownByTheEventsItListensFor() {
        QFETCH(QStringList, events);
        QFETCH(bool, followsFocus);
#ifdef Q_OS_WIN
        QSKIP("Windows has no accessibility bus: screen readers set the system's flag");
#else
        QCOMPARE(AccessibilityBusWatch::includeFocusEvents(events), followsFocus);
#endif
    }

    // Each page looks the same whether a screen reader follows the focus or not: its values become
    // keyboard stops, and that is all.
    void pagesLookTheSameWithAScreenReader_data() {
        QTest::addColumn<int>("pageIndex");
        for (int i = 0; i < 11; ++i) {
            QTest::addRow("page %d", i) << i;
        }
    }
    void pagesLookTheSameWithAScreenReader() {
        QFETCH(int, pageIndex);
        QImage looks[2];
        // One fixture for both: the program page names the tables folder.
        ProgramFixture fixture;
        for (const bool reading : {false, true}) {
            ScreenReader::instance().setFollowsFocus(reading);
            auto window = shownWindow(fixture);
            clickTab(window.get(), pageOf(window.get(), pageIndex));
            looks[reading] = window->grab().toImage();
        }
        QVERIFY(!looks[0].isNull());
        QVERIFY(looks[0] == looks[1]);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
