// The tables folder: what a folder or file argument opens, where the table files are found, and the folder that
// the settings file remembers for a start from the desktop menu.
#include "HostileFiles.h"
#include "app/core/TablesFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

#ifdef Q_OS_WIN
// A constant rather than an #ifdef in the tests: both expected values in tableFileIn() are
// compiled on every platform, so neither can rot unnoticed.
constexpr bool windows = true;
#else
constexpr bool windows = false;
#endif

// Makes the parent folders first, because QFile::open() creates only the file. The file is flushed
// and closed when the local QFile goes out of scope, so a caller can read it at once. A failing
// QVERIFY leaves only this helper: the test is marked as failed, but its body runs on.
void writeFile(const QString& path, const QByteArray& content = "0\r\n") {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The marker text keeps a file that does not exist apart from an empty one, so a comparison before
// and after also notices a file that was newly created.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// A scratch folder with a settings file of its own, entered as the working folder while it lives.
class Scratch {
public:
    // The previous folder is stored by the initialiser, before the body changes it. m_root is
    // declared first, so the folder already exists by then.
    Scratch()
        : m_previous(QDir::currentPath()) {
        QDir::setCurrent(m_root.path());
    }
    // Runs before m_root is destroyed, which matters: Windows does not delete a folder that is
    // some process's working folder. It also undoes the further setCurrent() calls that tests make
    // inside the scratch folder.
    ~Scratch() { QDir::setCurrent(m_previous); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    QString path(const QString& relative) const { return m_root.filePath(relative); }
    // Only names the file. Neither it nor its config folder exists until a test calls
    // writeSettings() or the tested code creates them.
    SettingsLocation settings() const { return {path(QStringLiteral("config/fsinfo.ini")), QString()}; }
    void writeSettings(const QByteArray& content) const { writeFile(settings().fileName, content); }
    QByteArray settingsContent() const { return readAll(settings().fileName); }

private:
    QTemporaryDir m_root;
    QString m_previous;
};

} // namespace

// Qt Test calls each private slot as a test, and one with a matching _data slot once per row.
// Every test body builds its own Scratch, so no files, settings or working folder carry over from
// one row to the next.
class TestTablesFolder : public QObject {
    Q_OBJECT

private slots:
    // What the window opens for an argument: its folder, the folder of a table file, or a one-line error.
    void argument_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("folder"); // relative to the scratch folder; empty when refused
        QTest::addColumn<QString>("error");
        QTest::newRow("folder") << "tables"
                                << "tables"
                                << "";
        QTest::newRow("table file") << "tables/lures.st3"
                                    << "tables"
                                    << "";
        QTest::newRow("capitals") << "tables/GBAITS.ST3"
                                  << "tables"
                                  << "";
        QTest::newRow("mixed case") << "tables/Hooks.St3"
                                    << "tables"
                                    << "";
        // An argument without a folder part must give the working folder, here the scratch folder
        // itself.
        QTest::newRow("bare name in the working folder") << "reels.st3"
                                                         << "."
                                                         << "";
        QTest::newRow("other file") << "tables/notes.txt"
                                    << ""
                                    << "not a tables folder or table file: tables/notes.txt";
        // argument() does create this file, so the ending alone is not enough: the name decides.
        QTest::newRow("other .st3 file") << "tables/boats.st3"
                                         << ""
                                         << "not a tables folder or table file: tables/boats.st3";
        // Left out of the files that argument() writes, so the message must be the one for a
        // missing path, not the one for a wrong file.
        QTest::newRow("missing table file") << "tables/rods.st3"
                                            << ""
                                            << "no such file or folder: tables/rods.st3";
        QTest::newRow("missing folder") << "nowhere"
                                        << ""
                                        << "no such file or folder: nowhere";
        // The path exists but is no regular file. Opening a fifo for reading normally waits for a
        // writer, so a name check alone would not do.
        QTest::newRow("fifo named as a table") << "tables/lines.st3"
                                               << ""
                                               << "not a tables folder or table file: tables/lines.st3";
    }
    void argument() {
        QFETCH(QString, argument);
        QFETCH(QString, folder);
        QFETCH(QString, error);
        // Must come before fromArgument(): the relative arguments are resolved against the working
        // folder that this enters.
        Scratch scratch;
        for (const char* name : {"tables/lures.st3", "tables/GBAITS.ST3", "tables/Hooks.St3", "tables/notes.txt",
                                 "tables/boats.st3", "reels.st3"}) {
            writeFile(scratch.path(QString::fromLatin1(name)));
        }
        MAKE_HOSTILE_FILE(scratch.path(QStringLiteral("tables/lines.st3")), QStringLiteral("fifo"));

        const TablesFolder::Argument opened = TablesFolder::fromArgument(argument);
        QCOMPARE(opened.error, error);
        // Canonical paths let a relative and an absolute spelling of one folder compare equal. The
        // empty case is handled apart because QDir of an empty path means the working folder, and
        // a refusal would then look like the "." row.
        QCOMPARE(opened.folder.isEmpty() ? QString() : QDir(opened.folder).canonicalPath(),
                 folder.isEmpty() ? QString() : QDir(scratch.path(folder)).canonicalPath());
    }

    // The loader opens the name that stands in the folder: exact first, then any letter case.
    void tableFileIn() {
        Scratch scratch;
        writeFile(scratch.path(QStringLiteral("t/LURES.ST3")));
        // Where letter case counts, these are two files and the exact name must win. Elsewhere the
        // second write lands in the first file.
        writeFile(scratch.path(QStringLiteral("t/flies.st3")));
        writeFile(scratch.path(QStringLiteral("t/FLIES.ST3")));
        const QString t = scratch.path(QStringLiteral("t"));
        // Windows finds a name in any letter case itself, and writes names with backslashes.
        const QString lures =
            QDir::toNativeSeparators(t + (windows ? QStringLiteral("/lures.st3") : QStringLiteral("/LURES.ST3")));
        QCOMPARE(TablesFolder::tableFileIn(t, QStringLiteral("lures.st3")), lures);
        QCOMPARE(TablesFolder::tableFileIn(t, QStringLiteral("flies.st3")),
                 QDir::toNativeSeparators(t + QStringLiteral("/flies.st3")));
        // No such file in any letter case: the result is still a path, with the name as it was
        // asked for.
        QCOMPARE(TablesFolder::tableFileIn(t, QStringLiteral("hooks.st3")),
                 QDir::toNativeSeparators(t + QStringLiteral("/hooks.st3")));
        QDir::setCurrent(t);
        // For "." the bare name is expected, without a leading "./".
        QCOMPARE(TablesFolder::tableFileIn(QStringLiteral("."), QStringLiteral("lures.st3")),
                 windows ? QStringLiteral("lures.st3") : QStringLiteral("LURES.ST3"));
    }

    // A start from the menu opens the folder last opened while it still holds tables.
    void menuStart_data() {
        // {mine} and {empty} stand for scratch paths, which are known only once menuStart() has
        // made its folder.
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("opensRemembered");
        QTest::newRow("kept") << QByteArray("[app]\r\ntablespath={mine}\r\n") << true;
        QTest::newRow("section and key in other letter case") << QByteArray("[APP]\nTablesPath = {mine}\n") << true;
        QTest::newRow("gone") << QByteArray("[app]\r\ntablespath={mine}/gone\r\n") << false;
        // As an argument this file would open its folder; as a remembered path it must not.
        QTest::newRow("a file, not a folder") << QByteArray("[app]\r\ntablespath={mine}/lures.st3\r\n") << false;
        QTest::newRow("no tables in it") << QByteArray("[app]\r\ntablespath={empty}\r\n") << false;
        QTest::newRow("empty") << QByteArray("[app]\r\ntablespath=\r\n") << false;
        QTest::newRow("none remembered") << QByteArray("[app]\r\nfs2path=/games/fs2\r\n") << false;
        // A null array, unlike an empty one, tells menuStart() to write no settings file at all.
        QTest::newRow("no settings file") << QByteArray() << false;
    }
    void menuStart() {
        QFETCH(QByteArray, settings);
        QFETCH(bool, opensRemembered);
        Scratch scratch;
        writeFile(scratch.path(QStringLiteral("mine/lures.st3")));
        QDir().mkpath(scratch.path(QStringLiteral("empty")));
        QDir().mkpath(scratch.path(QStringLiteral("samples")));
        if (!settings.isNull()) {
            // The settings are compared as raw bytes, so the path goes in with the encoding used
            // for file names.
            settings.replace("{mine}", QFile::encodeName(scratch.path(QStringLiteral("mine"))));
            settings.replace("{empty}", QFile::encodeName(scratch.path(QStringLiteral("empty"))));
            scratch.writeSettings(settings);
        }
        const QByteArray before = scratch.settingsContent();

        // The menu entry starts the program in the sample tables.
        QDir::setCurrent(scratch.path(QStringLiteral("samples")));
        TablesFolder::enterAtStart(scratch.settings(), QString(), true);
        const QString expected = scratch.path(opensRemembered ? QStringLiteral("mine") : QStringLiteral("samples"));
        // The expected path is made canonical because the system may report the working folder
        // with symbolic links resolved.
        QCOMPARE(QDir::currentPath(), QDir(expected).canonicalPath());
        // A start from the menu only reads the settings: a stale path is not cleared, and a
        // missing file is not created.
        QCOMPARE(scratch.settingsContent(), before);

        // From a terminal, the working folder, whatever is remembered.
        QDir::setCurrent(scratch.path(QStringLiteral("empty")));
        TablesFolder::enterAtStart(scratch.settings(), QString(), false);
        QCOMPARE(QDir::currentPath(), QDir(scratch.path(QStringLiteral("empty"))).canonicalPath());
    }

    // A folder opened by an argument is remembered in place, every other line and key kept byte for byte.
    void openedFolderIsRemembered_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // The config folder is missing too, so both it and the file have to be created, with CRLF
        // line ends.
        QTest::newRow("no settings file") << QByteArray() << QByteArray("[app]\r\ntablespath={t}\r\n");
        // The new key goes after the last key of [app], before the blank line, and takes the
        // file's own LF ending. The trailing spaces after FS2 must survive.
        QTest::newRow("beside the game folder")
            << QByteArray("; mine\n[app]\nfs2path = C:\\Games\\FS2  \n\n[other]\nkey=1\n")
            << QByteArray("; mine\n[app]\nfs2path = C:\\Games\\FS2  \ntablespath={t}\n\n[other]\nkey=1\n");
        // The value changes where it stands; the key does not move behind fs2path.
        QTest::newRow("replacing the last one") << QByteArray("[app]\r\ntablespath=/old\r\nfs2path=/g\r\n")
                                                << QByteArray("[app]\r\ntablespath={t}\r\nfs2path=/g\r\n");
    }
    void openedFolderIsRemembered() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        Scratch scratch;
        if (!before.isNull()) {
            scratch.writeSettings(before);
        }
        const QString folder = scratch.path(QStringLiteral("t"));
        // The folder stays empty: opening by argument remembers it even without tables, while a
        // start from the menu would pass it over.
        QDir().mkpath(folder);
        TablesFolder::enterAtStart(scratch.settings(), folder, false);
        QCOMPARE(scratch.settingsContent(), after.replace("{t}", QFile::encodeName(folder)));
        QCOMPARE(TablesFolder::remembered(scratch.settings()), std::optional<QString>(folder));
    }

    // Remembering is a convenience: a settings file that cannot be written stops nothing.
    void unwritableSettingsAreNoError() {
        Scratch scratch;
        // A folder in the file's place makes opening fail for any user, which removed write
        // permission would not do for an administrator.
        QDir().mkpath(scratch.path(QStringLiteral("config/fsinfo.ini"))); // a folder where the file would be
        QVERIFY(!TablesFolder::remember(scratch.settings(), scratch.path(QStringLiteral("t"))));
        // Tests that the optional holds no value at all, not that it holds an empty path.
        QVERIFY(!TablesFolder::remembered(scratch.settings()));
    }

    // Asks about the same folder before and after the mark file is written, so the change in the
    // answer can come only from that file. The sample folder itself must then have both the mark
    // and tables.
    void samplesAreMarked() {
        Scratch scratch;
        QVERIFY(!TablesFolder::holdsSamples(scratch.path(QStringLiteral("."))));
        writeFile(scratch.path(QString::fromLatin1(TablesFolder::SampleMarkName)), "samples");
        QVERIFY(TablesFolder::holdsSamples(scratch.path(QStringLiteral("."))));
        // BRENK_SAMPLE_DIR has to be a string literal, since it is joined to "/tables" at compile
        // time.
        QVERIFY(TablesFolder::holdsSamples(QStringLiteral(BRENK_SAMPLE_DIR "/tables")));
        QVERIFY(TablesFolder::holdsTables(QStringLiteral(BRENK_SAMPLE_DIR "/tables")));
    }
};

QTEST_MAIN(TestTablesFolder)
#include "tst_tablesfolder.moc"
