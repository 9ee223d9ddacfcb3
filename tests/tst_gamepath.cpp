// Paths inside the game folder: joining Windows-style texts and finding names in any letter case.
#include "app/core/GamePath.h"
#include "app/core/GamePathIndex.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks path handling partly as plain text and partly against a small folder tree that is built
// once and shared by the look-up tests. Each test function takes its cases from the _data function
// of the same name, and the index test borrows the rows of the direct look-up so that both have to
// give the same answers. Some rows use relative paths, which makes the process's working folder
// shared state: a test saves it before asking for a prefix and puts it back before comparing. The
// test that adds a file later works in a folder of its own, which leaves the shared tree as it was
// built.
class TestGamePath : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void joinsAsText_data();
    void joinsAsText();
    void resolvesIgnoringCase_data();
    void resolvesIgnoringCase();
    void indexResolvesAlike_data();
    void indexResolvesAlike();
    void indexListsEachFolderOnce();
    void leavesFolder_data();
    void leavesFolder();

private:
    QString prefixFor(bool relative);

    QTemporaryDir m_dir;
};

void TestGamePath::initTestCase() {
#ifdef Q_OS_WIN
    // A skip in initTestCase skips the whole class, not just this function.
    QSKIP("Windows file systems ignore case and use backslashes already.");
#endif
    QVERIFY(m_dir.isValid());
    // The names clash on purpose: pic.jpg and PIC.jpg differ only in case, and so do Dir and dir,
    // of which only dir holds f.txt. This needs a file system that tells letter case apart.
    const QStringList files = {"Graphics/Lures/Spoon.JPG", "Both/pic.jpg", "Both/PIC.jpg", "Dir/other.txt",
                               "dir/f.txt"};
    for (const QString& name : files) {
        QVERIFY(QDir(m_dir.path()).mkpath(QFileInfo(name).path()));
        QFile file(m_dir.filePath(name));
        // Opening for writing creates the file, which stays empty because only its name matters.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A name that is listed but leads to nothing.
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nowhere")),
                        m_dir.filePath(QStringLiteral("Graphics/Lures/gone.jpg"))));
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
    // Joining neither adds nor removes a separator: "/games/" followed by "/fishsim2.exe" keeps
    // both slashes.
    QTest::newRow("trailing_separator_gives_two") << "/games/"
                                                  << "\\fishsim2.exe"
                                                  << "/games//fishsim2.exe";
    QTest::newRow("empty_folder_starts_at_root") << ""
                                                 << "\\graphics\\x.jpg"
                                                 << "/graphics/x.jpg";
    // Blanks at the end of either part belong to the name and must survive.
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
    // A failed look-up gives back the text as it came in: even "graphics/lures", which would
    // match, keeps its letter case.
    QTest::newRow("missing_file_unchanged") << "graphics/lures/none.jpg"
                                            << "graphics/lures/none.jpg" << false;
    QTest::newRow("file_as_folder_unchanged") << "graphics/lures/spoon.jpg/x"
                                              << "graphics/lures/spoon.jpg/x" << false;
    // Both files match once "both" has led to "Both", so the spelling asked for decides.
    QTest::newRow("exact_component_preferred") << "both/pic.jpg"
                                               << "Both/pic.jpg" << false;
    // DIR matches Dir as well as dir. Dir has no f.txt, so the search must not give up after the
    // first folder that matches.
    QTest::newRow("other_case_folder_also_searched") << "DIR/f.txt"
                                                     << "dir/f.txt" << false;
    QTest::newRow("relative_path") << "graphics/lures/SPOON.jpg"
                                   << "Graphics/Lures/Spoon.JPG" << true;
    QTest::newRow("dot_dot_kept_and_passed_through") << "graphics/LURES/../lures/SPOON.jpg"
                                                     << "Graphics/Lures/../Lures/Spoon.JPG" << false;
    // The name matches gone.jpg in the listing, but the link's target does not exist, so the path
    // stays as given.
    QTest::newRow("dangling_symlink_is_no_match") << "graphics/lures/GONE.jpg"
                                                  << "graphics/lures/GONE.jpg" << false;
}

// The prefix that names a path inside the test folder: the folder's own, or none with the test folder
// made the working folder.
QString TestGamePath::prefixFor(bool relative) {
    if (!relative) {
        return m_dir.path() + '/';
    }
    // This changes the working folder of the whole process, so the caller must have saved the old
    // one before calling.
    QDir::setCurrent(m_dir.path());
    return {};
}

void TestGamePath::resolvesIgnoringCase() {
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QFETCH(bool, relative);

    const QString saved = QDir::currentPath();
    const QString prefix = prefixFor(relative);
    const QString resolved = GamePath::resolve(prefix + path);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // later rows in the wrong folder.
    QDir::setCurrent(saved);
    QCOMPARE(resolved, prefix + expected);
}

// The commands' index of listed folders finds what a look-up on the disk finds, path for path.
void TestGamePath::indexResolvesAlike_data() {
    // The "expected" column is filled too but not fetched here: the yardstick is what
    // GamePath::resolve returns.
    resolvesIgnoringCase_data();
}

void TestGamePath::indexResolvesAlike() {
    QFETCH(QString, path);
    QFETCH(bool, relative);

    const QString saved = QDir::currentPath();
    const QString prefix = prefixFor(relative);
    GamePathIndex index;
    const QString indexed = index.resolve(prefix + path);
    // The second look-up meets an index that has already been used for this path, and must not
    // answer differently.
    const QString again = index.resolve(prefix + path);
    const QString onDisk = GamePath::resolve(prefix + path);
    QDir::setCurrent(saved);
    QCOMPARE(indexed, onDisk);
    QCOMPARE(again, onDisk);
}

// A folder is listed when first looked in: names looked up later come from that listing.
void TestGamePath::indexListsEachFolderOnce() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pictures")));
    GamePathIndex index;
    const QString missing = dir.filePath(QStringLiteral("pictures/LATE.jpg"));
    // This look-up finds nothing, but it makes the index list the folder while it is still empty.
    QCOMPARE(index.resolve(missing), missing);
    QFile late(dir.filePath(QStringLiteral("pictures/late.jpg")));
    QVERIFY(late.open(QIODevice::WriteOnly));
    // late.jpg now matches on disk, yet the same index still answers from its earlier listing.
    QCOMPARE(index.resolve(missing), missing);
    // A new index has no listing yet, so it sees the file.
    QCOMPARE(GamePathIndex().resolve(missing), dir.filePath(QStringLiteral("pictures/late.jpg")));
}

void TestGamePath::leavesFolder_data() {
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("leaves");

    QTest::newRow("plain_name") << "\\graphics\\lures\\a.jpg" << false;
    QTest::newRow("dot_dot_within") << "\\graphics\\lures\\..\\flies\\a.jpg" << false;
    // Two names down and two steps up end at depth 0, which still counts as inside.
    QTest::newRow("up_to_the_folder_itself") << "\\graphics\\lures\\..\\..\\a.jpg" << false;
    // Two down and three up reach depth -1, which is outside.
    QTest::newRow("one_above") << "\\graphics\\lures\\..\\..\\..\\secret\\a.jpg" << true;
    // Once the path has climbed above the folder, naming a folder afterwards does not make up for
    // it.
    QTest::newRow("out_and_back_in_by_name") << "\\graphics\\lures\\..\\..\\..\\Fishsim2\\a.jpg" << true;
    QTest::newRow("forward_slashes") << "/graphics/lures/../../../a.jpg" << true;
    QTest::newRow("mixed_separators") << "\\graphics\\lures/..\\../..\\a.jpg" << true;
    // Only the two ".." count as steps up: 2 - 2 = 0, with "." and the empty part changing
    // nothing.
    QTest::newRow("dots_and_empty_parts_climb_nothing") << "\\graphics\\lures\\.\\\\..\\.\\..\\a.jpg" << false;
    // "..." counts as a third name down, so three steps up only come back to 0.
    QTest::newRow("three_dots_are_a_name") << "\\graphics\\lures\\...\\..\\..\\..\\a.jpg" << false;
    QTest::newRow("ends_above") << "\\graphics\\lures\\..\\..\\.." << true;
    QTest::newRow("empty") << "" << false;
}

void TestGamePath::leavesFolder() {
    QFETCH(QString, relative);
    QFETCH(bool, leaves);
    QCOMPARE(GamePath::leavesFolder(relative), leaves);
}

QTEST_APPLESS_MAIN(TestGamePath)
#include "tst_gamepath.moc"
