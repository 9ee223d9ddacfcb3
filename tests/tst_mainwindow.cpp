/*
 * Runs the main window as a whole against a fixture that lays out table files and stands in for
 * message boxes, the folder chooser, the URL opener and the program starter. Files, fake answers
 * and environment are prepared before the window is created, because start-up reads them while the
 * window is being made. Results are then read from widgets found by object name, from the lists,
 * and from what the fakes recorded. A slot ending in _data fills the rows for the slot it is named
 * after. The helpers at the top turn a window or a page into a string list, so that one comparison
 * covers many controls.
 */
#include "TestSupport.h"
#include "app/core/TablesFolder.h"
#include "pages/TImage.h"
#include "pages/TLabel.h"
#include "pages/TShape.h"
#include "ui/BrenkStringGrid1.h"
#include "ui/Fonts.h"
#include "ui/Unit3.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// The order here is the order of the expected lists compared with shownCounts. Moving a name
// breaks the list in allTablesLoadedShowNoBox, and adding one also breaks the length of 10 that
// the failed start-up tests expect.
const char* const countLabels[] = {"Label258", "Label250", "Label251", "Label252", "Label253",
                                   "Label254", "Label2",   "Label4",   "Label560", "Label569"};

// Called on windows that were not shown, so the texts must be in place once the window is created,
// without a paint or a page change.
QStringList shownCounts(QWidget* window) {
    QStringList counts;
    for (const char* name : countLabels) {
        counts << shownText(window, name);
    }
    return counts;
}

// What a page shows: each control's text, colour and visibility, in the page's order.
QStringList shownState(QWidget* page) {
    QStringList state;
    // The search goes through the whole tree below the page and follows the order of the child
    // lists. Two pages therefore give equal results only if their controls stand in the same order
    // as well as showing the same values.
    for (QWidget* control : page->findChildren<QWidget*>()) {
        // isVisible is true only when the control's parents are shown too. The page must be the
        // current tab of a shown window, or its controls are listed as not visible whatever their
        // own state.
        QString shown = control->objectName() + (control->isVisible() ? QStringLiteral(" shown") : QString());
        if (auto* label = qobject_cast<TLabel*>(control)) {
            shown += QLatin1Char(' ') + label->displayText() + QLatin1Char(' ') + label->fontColour().name();
        } else if (auto* swatch = qobject_cast<TShape*>(control)) {
            shown += QLatin1Char(' ') + swatch->brushColour().name();
        } else if (auto* picture = qobject_cast<TImage*>(control)) {
            // Only the presence of a picture is recorded, not its contents.
            shown += picture->picture().isNull() ? QStringLiteral(" none") : QStringLiteral(" picture");
        }
        state << shown;
    }
    return state;
}

} // namespace

// Qt Test runs the private slots as tests, once for each data row where a _data slot exists. There
// is no init or cleanup slot, so a test sets up what its row needs in its own body, and the window
// tests make a new ProgramFixture there.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // The title's size is found from an estimate; it must be the size that trying every size
    // from the largest down would find.
    void titleSizeIsTheLargestThatFits_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("likely");
        // Six widths, two upper limits and five estimates give 60 rows. The estimates 1 and 80 lie
        // outside the sizes that can be returned, below the floor of 6 and above both limits, so
        // the search must cope with a start from outside its range.
        for (int width : {40, 120, 250, 331, 400, 2000}) {
            for (int largest : {12, 45}) {
                for (int likely : {1, 12, 35, 45, 80}) {
                    QTest::addRow("%d pixels, up to %d, from %d", width, largest, likely) << width << largest << likely;
                }
            }
        }
    }
    void titleSizeIsTheLargestThatFits() {
        QFETCH(int, width);
        QFETCH(int, largest);
        QFETCH(int, likely);
        // The family is matched to a real font when it is measured, so the substitutes have to be
        // registered before the first width is taken.
        Fonts::registerSubstitutes();
        QFont font(QStringLiteral("Times New Roman"));
        font.setBold(true);
        font.setItalic(true);
        const QString text = QStringLiteral("Brenk Rudida for FS2");
        int expected = largest;
        // Stops at 6 without measuring it. If no size from the largest down to 7 fits, expected
        // ends as 6, so pixelSizeToFit must give 6 as its floor even where the text is still wider
        // than the width.
        for (; expected > 6; --expected) {
            font.setPixelSize(expected);
            if (QFontMetrics(font).horizontalAdvance(text) <= width) {
                break;
            }
        }
        // The estimate may change how the search goes but not its result: rows that differ only in
        // likely have the same expected size.
        QCOMPARE(Fonts::pixelSizeToFit(font, text, width, largest, likely), expected);
    }

    void frameAndPages() {
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        auto window = fixture.createMainWindow();
        QCOMPARE(window->objectName(), QStringLiteral("Form1"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Brenk Rudida 3.0 (en)"));
        // Compared before any show(), so the size must come from the window's own set-up and not
        // from a window manager.
        QCOMPARE(window->size(), QSize(683, 435));
        // Equal limits mean that the user cannot resize the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        QVERIFY(pages);
        QStringList captions;
        for (int i = 0; i < pages->count(); ++i) {
            captions << pages->tabText(i);
        }
        QCOMPARE(captions, QStringList({"Lures", "Flies", "Hooks", "Lines", "Floats", "Reels", "Feeders", "Rods",
                                        "Brenk Rudida", "Baits", "Groundbaits"}));
        // The program page is the one open at start, although it is not the first tab. The page
        // indexes checked next belong to Baits and Groundbaits, which come last in the captions
        // above.
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet13"));
        QCOMPARE(pages->widget(9)->objectName(), QStringLiteral("TabSheet14"));
        QCOMPARE(pages->widget(10)->objectName(), QStringLiteral("TabSheet15"));
    }

    // A page's controls are made when the page is first shown. Start-up's fills and any rows chosen
    // before must show then exactly what a page made at once shows.
    void pagesMadeWhenFirstShown_data() {
        QTest::addColumn<QList<int>>("rowsChosenBefore");
        QTest::newRow("start-up only") << QList<int>{};
        QTest::newRow("two rows") << QList<int>{3, 2};
        // Row 5 is chosen, left and chosen again, so what was kept for the unbuilt page must be
        // that of the last choice and not of the first or of the highest row.
        QTest::newRow("a row again") << QList<int>{5, 0, 4, 5};
    }
    void pagesMadeWhenFirstShown() {
        QFETCH(QList<int>, rowsChosenBefore);
        ProgramFixture fixture;
        fixture.useSampleData();
        // Both windows come from one fixture and so from the same tables. Their only intended
        // difference is that buildPages makes the pages of the second one before any row is
        // chosen.
        auto later = fixture.createMainWindow();
        auto atOnce = fixture.createMainWindow();
        buildPages(atOnce.get());
        for (Category category : pageOrder()) {
            // Guards the test itself: were the page already built, both windows would take the
            // same path and the comparison would prove nothing about late building.
            QVERIFY(!later->page(category)->isBuilt());
            for (int row : rowsChosenBefore) {
                later->list(category)->setRow(row);
                atOnce->list(category)->setRow(row);
            }
        }
        // Both have to be on screen, because shownState records visibility and would otherwise
        // differ between the two.
        for (TForm1* window : {later.get(), atOnce.get()}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        QTabBar* tabs = later->PageControl1->tabBar();
        for (Category category : pageOrder()) {
            const int tab = later->PageControl1->indexOf(later->page(category));
            // The late window changes page through a real click on the tab, as a user would; the
            // other is simply switched. The check of the current index shows that the click landed
            // on the tab meant, before the page is judged.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            QCOMPARE(later->PageControl1->currentIndex(), tab);
            atOnce->PageControl1->setCurrentIndex(tab);
            QVERIFY(later->page(category)->isBuilt());
            QCOMPARE(shownState(later->page(category)), shownState(atOnce->page(category)));
        }
    }

    // A record shown repaints only what changed. The window as the screen has it after moving through a
    // page's records must be the window as it draws itself whole.
    void pagesRepaintWhatChanged_data() {
        QTest::addColumn<int>("category");
        for (Category category : pageOrder()) {
            // The enum travels as an int, and the test casts it back to Category.
            QTest::newRow(describe(category).key.data()) << int(category);
        }
    }
    void pagesRepaintWhatChanged() {
        QFETCH(int, category);
        ProgramFixture fixture;
        fixture.useSampleData();
        auto window = fixture.createMainWindow();
        window->show();
        // The window must be exposed before its pixels are read from the screen, as an unexposed
        // window may have painted nothing yet.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->PageControl1->setCurrentWidget(window->page(Category(category)));
        TStringGrid* list = window->list(Category(category));
        list->setFocus();
        // Down through the records and back up past the first: rows of the list and values appear and go.
        // A page down and one more row scroll the list a row at a time, a page up and one more back.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home,
                                  Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Up}) {
            QTest::keyClick(list, key);
            // Repaints asked for by the key press are queued. They must run before the screen is
            // read, or the image would still show the record before.
            QApplication::processEvents();
            // This reads the pixels that the partial repaints left on the screen, whereas
            // window->grab() below has the widgets paint themselves afresh. A region that was
            // changed but not repainted shows up as a difference between the two.
            const QImage onScreen = window->screen()->grabWindow(window->winId()).toImage();
            // Drawn whole, with every label on what its parents paint beneath it rather than on
            // the background it learnt.
            for (TLabel* label : window->findChildren<TLabel*>()) {
                label->setAttribute(Qt::WA_OpaquePaintEvent, false);
            }
            // QImage's comparison takes the format into account, so both images are brought to the
            // same one first.
            const QImage whole = window->grab().toImage().convertToFormat(onScreen.format());
            QCOMPARE(onScreen, whole);
        }
    }

    void countsAreShownAsDeclared_data() {
        QTest::addColumn<QString>("countLine");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("rows");
        // The file holds two rods whatever the first line declares. The label shows the declared
        // number, while the list takes that many rows but keeps at least one: 0 and -3 both give a
        // single row.
        QTest::newRow("zero") << "0"
                              << "0" << 1;
        QTest::newRow("one") << "1"
                             << "1" << 1;
        QTest::newRow("two") << "2"
                             << "2" << 2;
        QTest::newRow("negative") << "-3"
                                  << "-3" << 1;
        // A leading $ marks a hexadecimal count: $10 is 1 * 16 + 0 = 16, shown in decimal. The
        // list has 16 rows, although only two names follow in the file.
        QTest::newRow("hexadecimal") << "$10"
                                     << "16" << 16;
    }
    void countsAreShownAsDeclared() {
        QFETCH(QString, countLine);
        QFETCH(QString, shown);
        QFETCH(int, rows);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        // Replaces the empty rods table written just before; the other tables stay empty.
        fixture.writeTable(QStringLiteral("rods.st3"), countLine, {QStringLiteral("Rod A"), QStringLiteral("Rod B")});
        auto window = fixture.createMainWindow();
        // A count that disagrees with the number of names is no load error: 0, -3 and 16 against
        // two names all pass without a box.
        QVERIFY(fixture.fakes.messageBox.messages.isEmpty());
        QCOMPARE(shownText(window.get(), "Label254"), shown);
        // The count of another, empty table must be untouched by the rods' count.
        QCOMPARE(shownText(window.get(), "Label253"), QStringLiteral("0"));
        QCOMPARE(window->list(Category::Rods)->rowCount(), rows);
        QCOMPARE(window->list(Category::Rods)->row(), 0);
        // Column 0 of row 1 is the second name. With one row there is no such cell and the text is
        // empty; with a count of 2 or 16 it is Rod B.
        QCOMPARE(window->list(Category::Rods)->cellText(0, 1), rows > 1 ? QStringLiteral("Rod B") : QString());
    }

    // The rows also pin the load order. Nothing is loaded before the reels, reels and rods come
    // before the lines, and the floats come after the nine other lists. Changing the order of
    // loading means changing the lists expected here.
    void loadErrorStopsStartUp_data() {
        QTest::addColumn<QString>("brokenFile");
        QTest::addColumn<QString>("content"); // empty: the file is missing
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("loaded"); // tab captions of the lists loaded before the error
        QTest::newRow("reelsMissing") << "reels.st3"
                                      << ""
                                      << "File not found." << QStringList();
        QTest::newRow("linesMissing") << "lines.st3"
                                      << ""
                                      << "File not found."
                                      << QStringList{QStringLiteral("Reels"), QStringLiteral("Rods")};
        // A count line must be a number as a whole: 12abc is refused, not read as 12.
        QTest::newRow("badCount") << "floats.st3"
                                  << "12abc"
                                  << "Invalid numeric input."
                                  << QStringList{"Reels", "Rods",  "Lines",       "Hooks",  "Flies",
                                                 "Lures", "Baits", "Groundbaits", "Feeders"};
    }
    void loadErrorStopsStartUp() {
        QFETCH(QString, brokenFile);
        QFETCH(QString, content);
        QFETCH(QString, message);
        QFETCH(QStringList, loaded);
        ProgramFixture fixture;
        for (int i = 0; i < CategoryCount; ++i) {
            // Two records in each table make the outcome visible in the row count: a loaded list
            // has 2 rows, one that was not reached or failed keeps its single row.
            fixture.writeTable(qtText(describe(Category(i)).tableFile), QStringLiteral("2"),
                               {QStringLiteral("first"), QStringLiteral("second")});
        }
        QFile::remove(QDir(fixture.tablesDir()).filePath(brokenFile));
        if (!content.isEmpty()) {
            fixture.writeTable(brokenFile, content);
        }
        auto window = fixture.createMainWindow();
        // Exactly one message is expected. Start-up ends at the first error, so tables later in
        // the order add no boxes of their own.
        QCOMPARE(fixture.fakes.messageBox.messages, QStringList{message});
        QCOMPARE(fixture.fakes.messageBox.titles, QStringList{QStringLiteral("Brenk Rudida 3.0")});
        // All ten labels still read 1000, including those of lists that did load. With the lines
        // missing, for example, the reels list has 2 rows while its label is unchanged, so counts
        // are not put up table by table.
        QCOMPARE(shownCounts(window.get()), QStringList(10, QStringLiteral("1000")));
        for (int i = 0; i < CategoryCount; ++i) {
            const auto category = Category(i);
            const bool wasLoaded = loaded.contains(qtText(describe(category).tabCaption));
            QCOMPARE(window->list(category)->rowCount(), wasLoaded ? 2 : 1);
        }
    }

    void allTablesLoadedShowNoBox() {
        ProgramFixture fixture;
        for (int i = 0; i < CategoryCount; ++i) {
            // Each table declares a different count, its category's number plus one, so a count
            // that reaches the wrong label is noticed. Floats are category 4 and declare 5, which
            // appears seventh in the expected list because the labels are read in their own order.
            // The single record is enough, as the count is shown as declared.
            fixture.writeTable(qtText(describe(Category(i)).tableFile), QString::number(i + 1),
                               {QStringLiteral("first")});
        }
        auto window = fixture.createMainWindow();
        QVERIFY(fixture.fakes.messageBox.messages.isEmpty());
        // Lures, Flies, Hooks, Lines, Reels, Rods, Floats, Feeders, Bait, Groundbaits.
        QCOMPARE(shownCounts(window.get()), QStringList({"1", "2", "3", "4", "6", "8", "5", "7", "9", "10"}));
        // The first column's width differs between lists. It is set during start-up: where
        // start-up stops at the settings file, the widths are expected to be 0.
        QCOMPARE(window->list(Category::Lures)->colWidth0(), 200);
        QCOMPARE(window->list(Category::Hooks)->colWidth0(), 233);
        QCOMPARE(window->list(Category::Baits)->colWidth0(), 240);
    }

    // The settings file is dealt with before the tables. All tables here are good and hold two
    // records, yet a failure to write the settings must leave the lists at one row and the labels
    // at 1000.
    void settingsFileThatCannotBeWrittenStopsStartUp() {
#ifdef Q_OS_WIN
        QSKIP("The game's place in a Wine prefix is Linux's");
#endif
        ProgramFixture fixture;
        for (int i = 0; i < CategoryCount; ++i) {
            fixture.writeTable(qtText(describe(Category(i)).tableFile), QStringLiteral("2"),
                               {QStringLiteral("first"), QStringLiteral("second")});
        }
        // The game sits in the default folder, and a folder stands where the settings file should be.
        QTemporaryDir home;
        // HOME belongs to the whole process, so the old value is kept and put back as soon as the
        // window exists. The search for the game happens while the window is being created and
        // needs the replaced value only until then.
        const QByteArray previousHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".wine/drive_c/Program Files/Fishsim2")));
        QFile game(home.filePath(QStringLiteral(".wine/drive_c/Program Files/Fishsim2/fishsim2.exe")));
        // Opening for writing creates the file; it stays empty, as the test needs only its
        // presence at that path.
        QVERIFY(game.open(QIODevice::WriteOnly));
        game.close();
        // A folder under the file's name makes opening it for writing fail for any user. Read-only
        // permissions would not stop a test run as root.
        QVERIFY(QDir(fixture.programDir()).mkdir(QStringLiteral("fsinfo.ini")));

        auto window = fixture.createMainWindow();
        qputenv("HOME", previousHome);
        // The message shows the path as the platform writes it, so the expected text needs the
        // same conversion.
        const QString iniFile = QDir::toNativeSeparators(fixture.programDir() + QStringLiteral("/fsinfo.ini"));
        QCOMPARE(fixture.fakes.messageBox.messages,
                 QStringList{QStringLiteral("Unable to write to ") + iniFile + u'.'});
        QCOMPARE(shownCounts(window.get()), QStringList(10, QStringLiteral("1000")));
        for (int i = 0; i < CategoryCount; ++i) {
            QCOMPARE(window->list(Category(i))->rowCount(), 1);
            QCOMPARE(window->list(Category(i))->colWidth0(), 0);
        }
    }

    // A settings file too large to be one is neither read nor replaced: the game is looked for as
    // if no folder were stored, and storing the chosen one fails as for a file that cannot be written.
    void oversizedSettingsFileIsNoSettingsFile_data() {
        QTest::addColumn<qint64>("size");
        // 2^20 + 1 = 1048577 bytes is the smallest size above the limit of 1 MiB. The cast comes
        // before the shift so that the sums are done in 64 bits; in the next row 8 << 30 would
        // overflow an int.
        QTest::newRow("a byte over 1 MiB") << (qint64(1) << 20) + 1;
        QTest::newRow("8 GB, sparse") << (qint64(8) << 30);
    }
    void oversizedSettingsFileIsNoSettingsFile() {
        QFETCH(qint64, size);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.installGame();
        const QString iniFile = QDir::toNativeSeparators(fixture.programDir() + QStringLiteral("/fsinfo.ini"));
        // Lengthens the file without writing data, which lets the 8 GB row run quickly where the
        // file system keeps such files sparse. It has to happen before the window is created and
        // looks for its settings.
        QVERIFY(QFile::resize(iniFile, size));
        // The chooser must give a usable folder, or start-up would have nothing to store and would
        // not reach the failing write.
        fixture.fakes.folderChooser.answer = fixture.gameDir();
        auto window = fixture.createMainWindow();
        QCOMPARE(fixture.fakes.folderChooser.instructions, QStringList{QStringLiteral("Choose FS2 Folder")});
        QCOMPARE(fixture.fakes.messageBox.messages,
                 QStringList{QStringLiteral("Unable to write to ") + iniFile + u'.'});
        // The unchanged size shows that the refused write did not cut the file short or replace
        // it.
        QCOMPARE(QFileInfo(iniFile).size(), size);
    }

    // The fake chooser is given no answer, which counts as cancelling. Start-up goes on without a
    // game folder: no box, an empty GameDir and no settings file, but the hooks table is still
    // read and its count of 1 shown.
    void cancelledChooserStillLoadsTables() {
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.writeTable(QStringLiteral("hooks.st3"), QStringLiteral("1"), {QStringLiteral("Hook")});
        QTemporaryDir home;
        const QByteArray previousHome = qgetenv("HOME");
        // An empty home folder keeps a game installed on the test machine from being found, so
        // that the chooser is really asked.
        qputenv("HOME", home.path().toUtf8());
        auto window = fixture.createMainWindow();
        qputenv("HOME", previousHome);
        QCOMPARE(fixture.fakes.folderChooser.instructions, QStringList{QStringLiteral("Choose FS2 Folder")});
        QVERIFY(fixture.fakes.messageBox.messages.isEmpty());
        QCOMPARE(window->GameDir, QString());
        QVERIFY(!QFile::exists(QDir(fixture.programDir()).filePath(QStringLiteral("fsinfo.ini"))));
        QCOMPARE(shownText(window.get(), "Label251"), QStringLiteral("1"));
    }

    // The program page's controls at their places; the tables row below them, clear of every designed control.
    void programPageLayout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place"); // in the coordinates of the control's holder; no size: its text's
        QTest::newRow("title") << "ProgramTitle" << QRect(51, 11, 0, 0);
        QTest::newRow("subtitle") << "ProgramSubtitle" << QRect(447, 12, 0, 0);
        QTest::newRow("version") << "ProgramVersion" << QRect(481, 44, 0, 0);
        QTest::newRow("statistics") << "GroupBox9" << QRect(56, 77, 289, 273);
        QTest::newRow("credit panel") << "Panel1" << QRect(427, 138, 185, 113);
        QTest::newRow("website") << "Button7" << QRect(53, 72, 89, 25);
        QTest::newRow("about") << "Button2" << QRect(408, 320, 75, 25);
        QTest::newRow("exit") << "Button1" << QRect(576, 320, 75, 25);
        // The tables row starts at y 364, below the statistics box, which ends at 77 + 273 = 350,
        // and the buttons, which end at 320 + 25 = 345. The folder line ends at x 56 + 494 = 550,
        // 12 pixels before the button at 562. The button's right edge, 562 + 89 = 651, is that of
        // the exit button, 576 + 75.
        QTest::newRow("tables folder") << "TablesFolder" << QRect(56, 364, 494, 25);
        QTest::newRow("tables button") << "TablesButton" << QRect(562, 364, 89, 25);
    }
    void programPageLayout() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        auto window = fixture.createMainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QWidget* page = window->findChild<QWidget*>(QStringLiteral("TabSheet13"));
        auto* control = page->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->pos(), place.topLeft());
        // A 0 by 0 rectangle is empty, so controls sized by their text have just their position
        // compared; their size depends on the font.
        if (!place.isEmpty()) {
            QCOMPARE(control->size(), place.size());
        }
        QVERIFY(control->isVisible());
        // Whole on the page, and clear of every other control of the page.
        const QRect onPage(control->mapTo(page, QPoint(0, 0)), control->size());
        QVERIFY(page->rect().contains(onPage));
        for (QWidget* other : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Only siblings are compared, because geometry() is relative to the parent and
            // rectangles under different parents have no common origin. Hidden controls may
            // overlap, as they take no space on the screen.
            if (other != control && other->parentWidget() == control->parentWidget() && other->isVisible()) {
                QVERIFY2(!other->geometry().intersects(control->geometry()), qPrintable(other->objectName()));
            }
        }
    }

    // The line names the tables folder in use, whole in its tooltip and for screen readers, and says when the
    // tables are the samples.
    void tablesFolderLine_data() {
        QTest::addColumn<bool>("samples");
        QTest::addColumn<int>("depth"); // folders between the fixture's root and the tables
        QTest::newRow("own tables") << false << 0;
        QTest::newRow("samples") << true << 0;
        QTest::newRow("long path") << false << 30;
    }
    void tablesFolderLine() {
        QFETCH(bool, samples);
        QFETCH(int, depth);
        ProgramFixture fixture;
        QString folder = fixture.tablesDir();
        for (int i = 0; i < depth; ++i) {
            folder += QStringLiteral("/folder%1").arg(i);
        }
        QVERIFY(QDir().mkpath(folder));
        // The window takes the current folder as its tables folder, so this must come before the
        // window is created, and before the mark below, whose name is relative.
        QDir::setCurrent(folder);
        fixture.writeEmptyTables();
        if (samples) {
            // The mark is an empty file; its presence alone changes the line's lead from "Tables:
            // " to "Sample tables: ".
            QFile mark(QString::fromLatin1(TablesFolder::SampleMarkName));
            QVERIFY(mark.open(QIODevice::WriteOnly));
        }
        auto window = fixture.createMainWindow();
        auto* line = window->findChild<QLabel*>(QStringLiteral("TablesFolder"));
        // As the platform writes paths: with backslashes on Windows.
        const QString path = QDir::toNativeSeparators(QDir::currentPath());
        const QString lead = samples ? QStringLiteral("Sample tables: ") : QStringLiteral("Tables: ");
        QVERIFY2(line->text().startsWith(lead), qPrintable(line->text()));
        QCOMPARE(line->toolTip(), path);
        QCOMPARE(line->accessibleDescription(), path);
        // Holds for the shortened text as well as the whole one: the lead counts towards the width
        // and must not push the path out of the label.
        QVERIFY(QFontMetrics(line->font()).horizontalAdvance(line->text()) <= line->width());
        if (depth == 0) {
            QCOMPARE(line->text(), lead + path);
        } else {
            // The middle goes: the path's start and its last folder stay.
            const QString shown = line->text().mid(lead.size());
            QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
            QVERIFY(shown.startsWith(path.left(8)));
            // Folders are numbered from 0, so with a depth of 30 the text must end in folder29.
            QVERIFY(shown.endsWith(QDir::toNativeSeparators(QStringLiteral("/folder%1").arg(depth - 1))));
        }
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(line);
        // The name read out is the text as shown, perhaps shortened; the description carries the
        // whole path.
        QCOMPARE(read->text(QAccessible::Name), line->text());
        QCOMPARE(read->text(QAccessible::Description), path);
        // The line is no keyboard stop: the button beside it tells a screen reader the whole of it.
        auto* button = window->findChild<QPushButton*>(QStringLiteral("TablesButton"));
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description), lead + path);
    }

    // The tables button asks for a folder and starts the program anew on it; cancelling changes nothing.
    void tablesButton_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("starts");
        QTest::newRow("chosen") << "/home/player/fs2 tables" << true;
        // With no folder chosen the starter is not called at all, so the value of starts makes no
        // difference in this row.
        QTest::newRow("cancelled") << "" << true;
        QTest::newRow("the program does not start") << "/home/player/fs2 tables" << false;
    }
    void tablesButton() {
        QFETCH(QString, chosen);
        QFETCH(bool, starts);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.fakes.folderChooser.answer = chosen;
        fixture.fakes.programStarter.starts = starts;
        auto window = fixture.createMainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Start-up may ask for the game's folder through the same fake, so the button's question
        // is counted from here and not from zero.
        const int choosersBefore = fixture.fakes.folderChooser.instructions.size();

        // Reached with the keyboard after the page's designed buttons, and pressed with Space.
        auto* about = window->findChild<QPushButton*>(QStringLiteral("Button2"));
        // Focus is placed by hand on the about button, so the single Tab that follows tests one
        // link of the tab order.
        about->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TablesButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

        QCOMPARE(fixture.fakes.folderChooser.instructions.size(), choosersBefore + 1);
        QCOMPARE(fixture.fakes.folderChooser.instructions.last(),
                 QStringLiteral("Choose the folder that holds the FS2 tables"));
        // The fake records the attempt even when it reports failure, so the row in which the
        // program does not start expects the folder here too.
        QCOMPARE(fixture.fakes.programStarter.startedOn, chosen.isEmpty() ? QStringList() : QStringList{chosen});
        const bool started = !chosen.isEmpty() && starts;
        // The window closes only once the new program has started. After a cancel it stays without
        // a message; after a failed start it stays and one box names the folder.
        QCOMPARE(window->isVisible(), !started);
        QCOMPARE(fixture.fakes.messageBox.messages,
                 chosen.isEmpty() || starts
                     ? QStringList()
                     : QStringList{QStringLiteral("Unable to start the program on %1.").arg(chosen)});
    }

    void programPageButtons() {
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        auto window = fixture.createMainWindow();
        TForm3 about;
        // The about window is made outside the main window and handed over, which must be done
        // before Button2 is clicked.
        window->setAboutWindow(&about);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Button7")), Qt::LeftButton);
        QCOMPARE(fixture.fakes.urlOpener.opened.size(), 1);

        bool wasModal = false;
        // The click on Button2 does not return while the about window is open, as the modal window
        // runs its own event loop. The check and the close are therefore queued beforehand and run
        // inside that loop; without them the test would hang at the click.
        QTimer::singleShot(0, &about, [&] {
            wasModal = QApplication::activeModalWidget() == &about;
            about.close();
        });
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
        QVERIFY(wasModal);
        QCOMPARE(about.windowTitle(), QStringLiteral("About Brenk Rudida"));
        QCOMPARE(about.Memo1->toPlainText().split(u'\n').size(), 14);
        QVERIFY(about.Memo1->isReadOnly());

        // Comes last because this button closes the window that the earlier clicks need.
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        QVERIFY(!window->isVisible());
    }
};

// Supplies a main function with a QApplication, which widgets require. The class is declared in a
// .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
