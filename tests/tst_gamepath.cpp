// Paths inside the game folder: joining Windows-style texts and finding names in any letter case.
#include "app/core/GamePath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestGamePath : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void joinsAsText_data();
    void joinsAsText();
    void resolvesIgnoringCase_data();
    void resolvesIgnoringCase();

private:
    QTemporaryDir m_dir;
};

void TestGamePath::initTestCase() {
#ifdef Q_OS_WIN
    QSKIP("Windows file systems ignore case and use backslashes already.");
#endif
    QVERIFY(m_dir.isValid());
    const QStringList files = {"Graphics/Lures/Spoon.JPG", "Both/pic.jpg", "Both/PIC.jpg", "Dir/other.txt",
                               "dir/f.txt"};
    for (const QString& name : files) {
        QVERIFY(QDir(m_dir.path()).mkpath(QFileInfo(name).path()));
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void TestGamePath::joinsAsText_data() {
    QTest::addColumn<QString>("gameDir");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected");

    QTest::newRow("backslashes_become_separators") << "/games/fs2"
                                                   << "\\graphics\\lures\\a b.jpg"
                                                   << "/games/fs2/graphics/lures/a b.jpg";
    QTest::newRow("stored_backslashes_translated") << "\\games\\fs2"
                                                   << "\\fishsim2.exe"
                                                   << "/games/fs2/fishsim2.exe";
    QTest::newRow("trailing_separator_gives_two") << "/games/"
                                                  << "\\fishsim2.exe"
                                                  << "/games//fishsim2.exe";
    QTest::newRow("empty_folder_starts_at_root") << ""
                                                 << "\\graphics\\x.jpg"
                                                 << "/graphics/x.jpg";
    QTest::newRow("blanks_kept") << "/g "
                                 << "\\x "
                                 << "/g /x ";
}

void TestGamePath::joinsAsText() {
    QFETCH(QString, gameDir);
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    QCOMPARE(GamePath::join(gameDir, relative), expected);
}

void TestGamePath::resolvesIgnoringCase_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("relative");

    QTest::newRow("exact_path_unchanged") << "Graphics/Lures/Spoon.JPG"
                                          << "Graphics/Lures/Spoon.JPG" << false;
    QTest::newRow("file_name_case") << "Graphics/Lures/spoon.jpg"
                                    << "Graphics/Lures/Spoon.JPG" << false;
    QTest::newRow("every_folder_case") << "graphics/LURES/spoon.jpg"
                                       << "Graphics/Lures/Spoon.JPG" << false;
    QTest::newRow("double_separator_kept") << "graphics//lures/spoon.jpg"
                                           << "Graphics//Lures/Spoon.JPG" << false;
    QTest::newRow("missing_file_unchanged") << "graphics/lures/none.jpg"
                                            << "graphics/lures/none.jpg" << false;
    QTest::newRow("file_as_folder_unchanged") << "graphics/lures/spoon.jpg/x"
                                              << "graphics/lures/spoon.jpg/x" << false;
    QTest::newRow("exact_component_preferred") << "both/pic.jpg"
                                               << "Both/pic.jpg" << false;
    QTest::newRow("other_case_folder_also_searched") << "DIR/f.txt"
                                                     << "dir/f.txt" << false;
    QTest::newRow("relative_path") << "graphics/lures/SPOON.jpg"
                                   << "Graphics/Lures/Spoon.JPG" << true;
}

void TestGamePath::resolvesIgnoringCase() {
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QFETCH(bool, relative);

    const QString saved = QDir::currentPath();
    QString prefix = m_dir.path() + '/';
    if (relative) {
        QVERIFY(QDir::setCurrent(m_dir.path()));
        prefix.clear();
    }
    const QString resolved = GamePath::resolve(prefix + path);
    QDir::setCurrent(saved);
    QCOMPARE(resolved, prefix + expected);
}

QTEST_APPLESS_MAIN(TestGamePath)
#include "tst_gamepath.moc"
