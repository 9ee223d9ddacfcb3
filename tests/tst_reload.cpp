// F5 in the main window: the program starts anew on the same tables folder, and the new window shows the same
// page with the record of the same name selected.
#include "TestSupport.h"
#include "app/commands/CommandLine.h"
#include "pages/CategoryPage.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTest>

namespace {

constexpr int LureColumns = 53;

// Lures named as given, each with a type so that its page fills as usual.
QList<QStringList> lures(const QStringList& names) {
    QList<QStringList> records;
    for (const QString& name : names) {
        QStringList record(LureColumns);
        record[0] = name;
        record[1] = QStringLiteral("1");
        record[2] = QString::number(records.size());
        records << record;
    }
    return records;
}

} // namespace

class TestReload : public QObject {
    Q_OBJECT

private slots:
    void keepsPageAndRecord_data() {
        QTest::addColumn<QStringList>("before"); // the lures when F5 is pressed
        QTest::addColumn<int>("picked");         // the row picked then; -1: the program page in front
        QTest::addColumn<QStringList>("after");  // the lures the program starts anew on
        QTest::addColumn<int>("shown");          // the row selected then; -1: the program page in front
        const QStringList abcd{"A", "B", "C", "D"};
        QTest::newRow("the same tables") << abcd << 2 << abcd << 2;
        QTest::newRow("a record before it removed") << abcd << 2 << QStringList{"A", "C", "D"} << 1;
        QTest::newRow("a record added before it") << abcd << 3 << QStringList{"N", "A", "B", "C", "D"} << 4;
        QTest::newRow("the second of a name") << QStringList{"X", "A", "X"} << 2 << QStringList{"X", "X", "A"} << 1;
        QTest::newRow("fewer of its name: the first") << QStringList{"X", "X"} << 1 << QStringList{"A", "X"} << 1;
        QTest::newRow("its name gone: the first record") << abcd << 2 << QStringList{"A", "B", "D"} << 0;
        QTest::newRow("the program page") << abcd << -1 << abcd << -1;
    }
    void keepsPageAndRecord() {
        QFETCH(QStringList, before);
        QFETCH(int, picked);
        QFETCH(QStringList, after);
        QFETCH(int, shown);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.writeRecords(QStringLiteral("lures.st3"), LureColumns, lures(before));
        std::unique_ptr<TForm1> window = fixture.createMainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        if (picked >= 0) {
            pick(window.get(), QStringLiteral("StringGrid1"), picked);
            QCOMPARE(window->list(Category::Lures)->row(), picked);
        }
        QVERIFY(window->findChild<QAction*>(QStringLiteral("reloadAction")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QCOMPARE(fixture.fakes.programStarter.startedOn, QStringList{QDir::toNativeSeparators(QDir::currentPath())});
        QTRY_VERIFY(!window->isVisible());

        // The program as it starts anew: its command line, the tables as they are now.
        fixture.writeRecords(QStringLiteral("lures.st3"), LureColumns, lures(after));
        const QStringList arguments = QStringList{QStringLiteral("brenk-rudida")} +
                                      fixture.fakes.programStarter.startOptions.value(0) +
                                      QStringList{QStringLiteral("--"), QDir::currentPath()};
        const Command command = parseCommandLine(arguments);
        QCOMPARE(command.kind, CommandKind::Window);
        std::unique_ptr<TForm1> again = fixture.createMainWindow();
        again->show();
        again->showRecord(shownRecordFrom(command.showPage, command.showRecord));
        if (shown < 0) {
            QVERIFY(!qobject_cast<CategoryPage*>(again->PageControl1->currentWidget()));
            return;
        }
        QCOMPARE(again->PageControl1->currentWidget(), again->page(Category::Lures));
        QCOMPARE(again->list(Category::Lures)->row(), shown);
        // The page shows that record: its weight is its place in the table.
        QCOMPARE(shownText(again.get(), "Label222"), QString::number(shown));
    }

    // A name in another code page, with the bytes that a command line treats apart, comes back as it was.
    void namesOfAnyBytes() {
        TForm1::ShownRecord record;
        record.category = Category::Rods;
        record.name = QByteArray("\xcf\xf0\xe8 -- \"%\" \x01 --show-page=x", 26);
        record.occurrence = 3;
        const QStringList options = shownRecordOptions(record);
        const Command command = parseCommandLine(QStringList{QStringLiteral("brenk-rudida")} + options);
        const TForm1::ShownRecord back = shownRecordFrom(command.showPage, command.showRecord);
        QVERIFY(back.category == record.category);
        QCOMPARE(back.name, record.name);
        QCOMPARE(back.occurrence, 3);
    }
};

QTEST_MAIN(TestReload)
#include "tst_reload.moc"
