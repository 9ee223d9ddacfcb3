// What the Windows build does differently: where the settings file lives, where the game is looked for, the ANSI
// code page, UTF-16 file names, the settings file's replacement, and the console twin's output and exit statuses.
#include "app/core/AtomicReplace.h"
#include "app/core/FileNames.h"
#include "app/core/GameFolder.h"
#include "app/core/RegularFile.h"
#include "tables/CategoryTable.h"
#include "tables/CellText.h"
#include "tables/TableLoader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <windows.h>

namespace {

// Result of one run of the console program: its exit status and the raw bytes of both output
// streams.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Closing the write channel gives the child end of input at once, so it cannot wait for typing.
// After 60 seconds the child is killed and waited for, so that no QProcess is destroyed with its
// child still running. An empty `folder` leaves the child in the test's own working folder.
Run runProgram(const QStringList& arguments, const QString& folder = QString()) {
    QProcess program;
    if (!folder.isEmpty()) {
        program.setWorkingDirectory(folder);
    }
    program.start(QStringLiteral(BRENK_CONSOLE_PROGRAM), arguments);
    program.closeWriteChannel();
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
    }
    // A crash or a kill is reported as -1, which keeps it apart from the statuses 0, 1 and 2 that
    // the tests expect.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1, program.readAllStandardOutput(),
            program.readAllStandardError()};
}

// The file is opened without the Text flag, so "\r\n" in `content` reaches the disk unchanged. A
// short write counts as failure.
bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened reads as empty, so callers compare against content that is not
// empty.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString sampleTables() {
    return QDir::toNativeSeparators(QStringLiteral(BRENK_SAMPLE_DIR "/tables"));
}

} // namespace

// The tests share one process, and with it the working folder, so a test that changes the folder
// has to put it back.
class TestWindows : public QObject {
    Q_OBJECT

private slots:
    void settingsBesideWritableProgram();
    void settingsInAppDataBesideReadOnlyProgram();
    void gameLookedForInProgramFiles();
    void ansiCodePage();
    void namesOutsideTheAnsiCodePage_data();
    void namesOutsideTheAnsiCodePage();
    void settingsReplacedWhole();
    void readOnlySettingsFileKept();
    void consoleOutput_data();
    void consoleOutput();
    void exportToFileThroughCmd();
};

void TestWindows::settingsBesideWritableProgram() {
    QTemporaryDir program;
    const QString programDir = programDirFrom(program.path());
    // The file name is appended directly to this path, so the trailing backslash is required.
    QVERIFY(programDir.endsWith(u'\\'));
    // Kept beside the program, created there, when the folder can be written: a program unpacked from its zip.
    const SettingsLocation settings = settingsLocationFor(programDir);
    QCOMPARE(settings.fileName, programDir + QStringLiteral("fsinfo.ini"));
    QVERIFY(settings.startingFile.isEmpty());
    // Saving is what creates the file: the key is then read back from the location that
    // settingsLocationFor chose.
    SaveGameDir(settings, QStringLiteral("D:\\Games\\Fishsim2"));
    QVERIFY(readFile(settings.fileName).contains("fs2path=D:\\Games\\Fishsim2"));
}

void TestWindows::settingsInAppDataBesideReadOnlyProgram() {
    const QString programDir = QStringLiteral("C:\\Program Files\\Brenk Rudida\\");
    // Passing false has the folder treated as one that cannot be written, so the result does not
    // depend on the rights of the account running the test.
    const SettingsLocation settings = settingsLocationFor(programDir, false);
    const QString appData = QDir::toNativeSeparators(qEnvironmentVariable("APPDATA"));
    QVERIFY(!appData.isEmpty());
    QCOMPARE(settings.fileName, appData + QStringLiteral("\\Brenk Rudida\\fsinfo.ini"));
    QCOMPARE(userConfigFolder(), appData + QStringLiteral("\\Brenk Rudida\\"));
}

void TestWindows::gameLookedForInProgramFiles() {
    // The lists are compared in order, so the first folder must stay ahead of the "(x86)" one, and
    // the letter case has to match too.
    QCOMPARE(defaultGameDirs(), QStringList({QStringLiteral("c:\\Program Files\\Fishsim2"),
                                             QStringLiteral("C:\\Program Files (x86)\\Fishsim2")}));
}

void TestWindows::ansiCodePage() {
    // The last branch also catches code pages other than these three, which is why the comparison
    // below runs only when the system uses 1250, 1251 or 1252.
    const CodePage expected = ::GetACP() == 1251   ? CodePage::Windows1251
                              : ::GetACP() == 1250 ? CodePage::Windows1250
                                                   : CodePage::Windows1252;
    if (::GetACP() == 1250 || ::GetACP() == 1251 || ::GetACP() == 1252) {
        QCOMPARE(systemCodePage(), expected);
    }
    // A cell that is not UTF-8 is read in that code page; UTF-8 stays UTF-8.
    QCOMPARE(cellDisplayText("\xcd\xe5\xf2", CodePage::Windows1251), QStringLiteral("Нет"));
    // Here no code page is given. D0 9D, D0 B5 and D1 82 are valid two-byte sequences, so they
    // decode as UTF-8. CD E5 F2 above cannot be UTF-8, because CD needs a following byte from 80
    // to BF, so the code page is used instead.
    QCOMPARE(cellDisplayText("\xd0\x9d\xd0\xb5\xd1\x82"), QStringLiteral("Нет"));
}

void TestWindows::namesOutsideTheAnsiCodePage_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("cyrillic") << QStringLiteral("Рыбалка");
    QTest::newRow("greek_and_japanese") << QStringLiteral("αλιεία 釣り");
    // U+1F41F takes two UTF-16 units, D83D DC1F, and four UTF-8 bytes, so conversions that handle
    // one unit at a time would break this name.
    QTest::newRow("beyond_the_bmp") << QStringLiteral("tackle \U0001F41F");
}

void TestWindows::namesOutsideTheAnsiCodePage() {
    QFETCH(QString, name);
    QTemporaryDir root;
    const QString folder = QDir::toNativeSeparators(root.path() + u'/' + name);
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(FileNames::kindOf(folder), FileNames::Kind::Folder);
    // The file holds the count 1 and then the record's name in UTF-8; the checks below expect
    // exactly that one record and that name.
    QVERIFY(writeFile(folder + QStringLiteral("\\rods.st3"), "1\r\nRod " + name.toUtf8() + "\r\n"));
    QCOMPARE(FileNames::entriesOf(folder), QStringList({QStringLiteral("rods.st3")}));
    // The folder is the only entry in the root, so a name altered on its way through the system
    // would not compare equal.
    QCOMPARE(FileNames::entriesOf(root.path()), QStringList({name}));

    // The table is read through the name's UTF-8 bytes, as the loader is given it.
    CategoryTable table;
    std::int32_t count = 0;
    TableLoader::LoadCategoryTable(FileNames::encode(folder + QStringLiteral("\\rods.st3")).toStdString(), 2, table,
                                   count);
    QCOMPARE(count, 1);
    QCOMPARE(cellDisplayText(table.cell(0, 0)), QStringLiteral("Rod ") + name);

    // The working folder too.
    const QString before = FileNames::currentFolder();
    // The working folder belongs to the whole process. It is put back at the end because Windows
    // will not remove a folder that is some process's current one, and QTemporaryDir deletes this
    // tree on leaving.
    QCOMPARE(FileNames::enter(folder), 0);
    QCOMPARE(QDir::toNativeSeparators(FileNames::currentFolder()), folder);
    QCOMPARE(FileNames::enter(before), 0);
}

void TestWindows::settingsReplacedWhole() {
    QTemporaryDir folder;
    const QString name = QDir::toNativeSeparators(folder.path() + QStringLiteral("/fsinfo.ini"));
    // The first call has no file to replace and must create it; the second must replace an
    // existing one.
    QVERIFY(replaceAtomically(name, "[app]\r\nfs2path=a\r\n", nullptr));
    QCOMPARE(readFile(name), QByteArray("[app]\r\nfs2path=a\r\n"));
    QVERIFY(replaceAtomically(name, "[app]\r\nfs2path=b\r\n", nullptr));
    QCOMPARE(readFile(name), QByteArray("[app]\r\nfs2path=b\r\n"));
    // Nothing left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({QStringLiteral("fsinfo.ini")}));
}

void TestWindows::readOnlySettingsFileKept() {
    QTemporaryDir folder;
    const QString name = QDir::toNativeSeparators(folder.path() + QStringLiteral("/fsinfo.ini"));
    QVERIFY(writeFile(name, "[app]\r\nfs2path=old\r\n"));
    // QString's utf16() is null-terminated and wchar_t is 16 bits wide on Windows, so the pointer
    // can be passed on as it is.
    QVERIFY(::SetFileAttributesW(reinterpret_cast<const wchar_t*>(name.utf16()), FILE_ATTRIBUTE_READONLY));
    // The result is stored instead of checked at once, so that the attribute can be set back
    // before any check can leave the test and the folder's clean-up is not held up.
    const bool replaced = replaceAtomically(name, "[app]\r\nfs2path=new\r\n", nullptr);
    ::SetFileAttributesW(reinterpret_cast<const wchar_t*>(name.utf16()), FILE_ATTRIBUTE_NORMAL);
    // Whatever the system allows, the file is whole, and nothing is left beside it.
    const QByteArray content = readFile(name);
    // Either outcome is accepted, but the content must agree with the returned value: new text
    // with true, old text with false, never a mixture.
    QVERIFY(content == (replaced ? QByteArray("[app]\r\nfs2path=new\r\n") : QByteArray("[app]\r\nfs2path=old\r\n")));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({QStringLiteral("fsinfo.ini")}));
}

void TestWindows::consoleOutput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("outStart");
    QTest::addColumn<QByteArray>("errStart");
    // The expected bytes end in "\n" alone, so the program must not turn line ends into "\r\n" on
    // Windows.
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << QByteArray("brenk-rudida 3.0\n")
                             << QByteArray();
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << QByteArray("Usage:") << QByteArray();
    QTest::newRow("export") << QStringList{QStringLiteral("export"), QStringLiteral("rods"), QStringLiteral("--tables"),
                                           sampleTables()}
                            << 0 << QByteArray("Name,") << QByteArray();
    // The sample tables hold a problem of each kind that check reports.
    QTest::newRow("check") << QStringList{QStringLiteral("check"), QStringLiteral("--tables"), sampleTables()} << 1
                           << QByteArray("Z:") << QByteArray();
    // Status 2 goes with a message on the error stream, here for an unknown command and below for
    // a tables folder that does not exist; status 1 above means that check ran and found problems.
    QTest::newRow("unknown_command") << QStringList{QStringLiteral("fish")} << 2 << QByteArray()
                                     << QByteArray("brenk-rudida: ");
    QTest::newRow("missing_tables") << QStringList{QStringLiteral("export"), QStringLiteral("rods"),
                                                   QStringLiteral("--tables"), QStringLiteral("C:\\no\\such\\folder")}
                                    << 2 << QByteArray() << QByteArray("brenk-rudida: ");
}

void TestWindows::consoleOutput() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, outStart);
    QFETCH(QByteArray, errStart);
    const Run run = runProgram(arguments);
    QCOMPARE(run.status, status);
    // Only the start is compared, and on failure the first 200 bytes are printed.
    QVERIFY2(run.out.startsWith(outStart), run.out.left(200).constData());
    QVERIFY2(run.err.startsWith(errStart), run.err.left(200).constData());
}

void TestWindows::exportToFileThroughCmd() {
    // As a player types it at cmd.exe's prompt, the output redirected into a file in a folder named in Cyrillic.
    QTemporaryDir root;
    const QString folder = QDir::toNativeSeparators(root.path() + QStringLiteral("/Выгрузка"));
    QVERIFY(QDir().mkpath(folder));
    QProcess shell;
    // The redirection names a relative file, so this folder decides where cmd.exe creates
    // rods.csv.
    shell.setWorkingDirectory(folder);
    shell.setProgram(QStringLiteral("cmd.exe"));
    // Native arguments bypass QProcess's own quoting, whose escaped quotes cmd.exe does not
    // understand. With /c, cmd.exe strips the outermost pair of quotes and leaves those around the
    // two paths, so paths with blanks still work.
    shell.setNativeArguments(QStringLiteral("/c \"\"%1\" export rods --tables \"%2\" > rods.csv\"")
                                 .arg(QDir::toNativeSeparators(QStringLiteral(BRENK_CONSOLE_PROGRAM)), sampleTables()));
    shell.start();
    QVERIFY(shell.waitForFinished(60000));
    QVERIFY2(shell.exitCode() == 0, shell.readAllStandardError().constData());
    const QByteArray csv = readFile(folder + QStringLiteral("\\rods.csv"));
    QVERIFY2(csv.startsWith("Name,"), csv.left(200).constData());
    // The redirected file must match, byte for byte, what the same export sends through a pipe.
    QCOMPARE(
        csv,
        runProgram({QStringLiteral("export"), QStringLiteral("rods"), QStringLiteral("--tables"), sampleTables()}).out);
}

// No widgets are used, so a QCoreApplication is enough for QProcess and the file classes.
QTEST_GUILESS_MAIN(TestWindows)
#include "tst_windows.moc"
