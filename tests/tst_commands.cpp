// The command line: its arguments, the check's problems with their lines, and the exit
// statuses of the program started as a user starts it.
#include "TestData.h"
#include "app/commands/CommandGuard.h"
#include "app/commands/CommandLine.h"
#include "app/commands/Commands.h"
#include "app/commands/TableCheck.h"
#include "pages/categories/Categories.h"
#include "tables/TableLoader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <new>
#include <stdexcept>
#include <sys/resource.h>

namespace {

using Records = QList<QStringList>;

// A folder of tables and a game folder for one test.
class Tables {
public:
    // Makes the tables folder and a sibling named "game" inside a temporary folder that is deleted
    // with this object. The object must therefore outlive every run of the program that works on
    // it. A test can pass another folder name, as the one with terminal controls does.
    explicit Tables(const QString& tablesFolder = QStringLiteral("tables"))
        : m_tablesFolder(tablesFolder) {
        QDir(m_root.path()).mkpath(m_tablesFolder);
        QDir(m_root.path()).mkpath(QStringLiteral("game"));
    }

    // The parent of both folders. Tests start the program here so that the relative names "tables"
    // and "game" resolve, and so that messages show those short names.
    QString root() const { return m_root.path(); }
    QString dir() const { return m_root.filePath(m_tablesFolder); }
    QString gameDir() const { return m_root.filePath(QStringLiteral("game")); }

    void writeFile(const QString& name, const QByteArray& bytes) const {
        // Opening with WriteOnly empties an existing file, so a test can call writeEmpty first and
        // then replace single tables. The file is closed when the function returns, before the
        // code under test reads it.
        QFile file(QDir(dir()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A table of `category` whose records are given row by row; missing cells are empty.
    void write(Category category, const Records& records, const QByteArray& countLine = {},
               const QByteArray& after = {}) const {
        const CategoryDescription& description = describe(category);
        // A null countLine means the true number of records. Any other text is written as it is,
        // so a test can declare too many, too few, a negative number, or put blank lines before
        // the count.
        QByteArray bytes = (countLine.isNull() ? QByteArray::number(records.size()) : countLine) + "\r\n";
        for (int column = 0; column < description.columns; ++column) {
            for (const QStringList& record : records) {
                // value() gives an empty string past the end of the list, so a record shorter than
                // the table still yields one line for each column.
                bytes += record.value(column).toUtf8() + "\r\n";
            }
        }
        writeFile(qtText(description.tableFile), bytes + after);
    }

    // Every table without records, as a clean start.
    void writeEmpty() const {
        // With every table present and empty, a check reports nothing, so each problem in a test
        // comes from what that test writes afterwards.
        for (Category category : pageOrder()) {
            write(category, {});
        }
    }

    void writeGameFile(const QString& path, const QByteArray& bytes = "x") const {
        const QString full = QDir(gameDir()).filePath(path);
        // Creates the folders on the way as well, since opening a file for writing does not make
        // its parent folder.
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir m_root;
    QString m_tablesFolder;
};

// A record of `category` with the given cells and every other cell empty.
QStringList record(Category category, const QMap<int, QString>& cells) {
    // The list has one entry for each column of the category, all empty at first. The keys of the
    // map are column numbers from 0 and must lie below that count, because they index the list
    // directly.
    QStringList result(describe(category).columns);
    for (auto cell = cells.cbegin(); cell != cells.cend(); ++cell) {
        result[cell.key()] = cell.value();
    }
    return result;
}

struct Run {
    // Stays -1, which is no exit status of a command, until a run has set it.
    int status = -1;
    QString out;
    QString err;
};

Run check(const Tables& tables, bool withGame = true, OutputFormat format = OutputFormat::Text) {
    // Builds the command by hand and calls runCheck in this process, without the argument parser
    // or a second program. The two sinks append to local strings, which live until the call is
    // over.
    Command command;
    command.kind = CommandKind::Check;
    command.tablesDir = tables.dir();
    // An empty game folder tells the check that none was named on the command line; pictures are
    // then left unchecked, as one of the tests below shows.
    command.gameDir = withGame ? tables.gameDir() : QString();
    command.format = format;
    std::string out;
    std::string err;
    Run run;
    // No program folder: a settings file of the test machine must not come in.
    run.status = runCheck(command, QDir(tables.dir()).filePath(QStringLiteral("no-program/")),
                          {[&](std::string_view text) { out += text; }, [&](std::string_view text) { err += text; }});
    run.out = QString::fromStdString(out);
    run.err = QString::fromStdString(err);
    return run;
}

// The problems reported, with the tables folder left out of their file names.
QStringList problemsOf(const Run& run, const Tables& tables) {
    QString out = run.out;
    // The check prints the full path of the temporary folder, which differs from run to run.
    // Without it an expected line can start with the file name, as in "rods.st3:3: ...".
    out.replace(tables.dir() + u'/', QString());
    return out.split(u'\n', Qt::SkipEmptyParts);
}

struct ProgramRun {
    // Stays false when the program ran out of time or did not start, so tests verify this flag
    // before they trust the status or the output.
    bool finished = false;
    int status = -1;
    QString out;
    QString err;
};

// Starts the program as a user does, in `workingDir`, with no display and the environment
// changed by `environment`; with an address-space limit of `addressSpace` bytes when it is not 0.
// Ends it after `seconds`: only a hang takes that long.
ProgramRun startProgram(const QStringList& arguments, const QString& workingDir,
                        const QMap<QString, QString>& environment = {}, rlim_t addressSpace = 0, int seconds = 40) {
    // Unlike check above, this starts the built program as a process of its own, so argument
    // parsing, exit status and memory limits are part of what is tested.
    QProcess program;
    program.setWorkingDirectory(workingDir);
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.remove(QStringLiteral("DISPLAY"));
    variables.remove(QStringLiteral("WAYLAND_DISPLAY"));
    for (auto variable = environment.cbegin(); variable != environment.cend(); ++variable) {
        variables.insert(variable.key(), variable.value());
    }
    program.setProcessEnvironment(variables);
    if (addressSpace > 0) {
        // The modifier runs in the child after the fork and before the program is loaded, so the
        // limit binds the started program and not the test itself. It captures the number by value
        // and does nothing but make one system call, as little is allowed at that point.
        program.setChildProcessModifier([addressSpace] {
            const rlimit limit{addressSpace, addressSpace};
            ::setrlimit(RLIMIT_AS, &limit);
        });
    }
    program.start(QStringLiteral(BRENK_PROGRAM), arguments);
    ProgramRun run;
    run.finished = program.waitForFinished(seconds * 1000);
    // After the kill a second wait collects the process, so that its state is final before the
    // status and the output are read.
    if (!run.finished) {
        program.kill();
        program.waitForFinished();
    }
    // An exit code means something only after a normal exit. A crash, or the kill above, is
    // reported as -1, which matches no expected status.
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

// A lure that names the hook "fs2", with `cells` besides.
QStringList lureRecord(QMap<int, QString> cells) {
    // Each value() falls back to its default only when the key is missing. A cell given as an
    // empty string stays empty, which a test uses to make a lure that names no hook.
    cells.insert(0, cells.value(0, QStringLiteral("Lure")));
    cells.insert(1, cells.value(1, QStringLiteral("1")));
    cells.insert(5, cells.value(5, QStringLiteral("fs2")));
    return record(Category::Lures, cells);
}

// A file of `bytes` that holds no data: the file system keeps its hole for nothing.
void writeSparseFile(const QString& path, const QByteArray& start, qint64 bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The start is written first, then resize moves the end of the file far beyond it. The range
    // in between reads as zero bytes, so a reader meets a believable beginning and a huge size.
    QCOMPARE(file.write(start), start.size());
    QVERIFY(file.resize(bytes));
}

// Whether `text` holds a character that a terminal acts on: a C0 control other than the line
// end, DEL, a C1 control, or a bidirectional embedding, override or isolate.
bool holdsTerminalControls(const QString& text) {
    // Works on single UTF-16 units, which is enough here: every character looked for fits in one
    // unit, and the halves of a surrogate pair lie outside all the ranges. The line end is let
    // through because it separates the reported problems.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\n') || (u >= 0x7F && u <= 0x9F) || (u >= 0x202A && u <= 0x202E) ||
            (u >= 0x2066 && u <= 0x2069)) {
            return true;
        }
    }
    return false;
}
} // namespace

// These declarations let the data tables carry the three enums in their columns.
Q_DECLARE_METATYPE(CommandKind)
Q_DECLARE_METATYPE(Category)
Q_DECLARE_METATYPE(OutputFormat)

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandKind>("kind");
        QTest::addColumn<QString>("detail"); // the folder, the category, or a part of the error
        QTest::newRow("nothing: the window") << QStringList{} << CommandKind::Window << "";
        // Parsing accepts a folder or file name without a look at the disk, as neither name here
        // exists. The rows for the started program further down cover what happens to a path that
        // is missing.
        QTest::newRow("a folder") << QStringList{"some/tables"} << CommandKind::Window << "some/tables";
        QTest::newRow("a table file") << QStringList{"some/LURES.ST3"} << CommandKind::Window << "some/LURES.ST3";
        QTest::newRow("from the menu") << QStringList{"--desktop"} << CommandKind::Window << "";
        QTest::newRow("from a file manager")
            << QStringList{"--desktop", "my tables/rods.st3"} << CommandKind::Window << "my tables/rods.st3";
        QTest::newRow("two folders") << QStringList{"a", "b"} << CommandKind::Error << "one folder or file at most";
        QTest::newRow("Qt's style") << QStringList{"-style", "Fusion"} << CommandKind::Window << "";
        // The folder after the option must still be found: the parser has to know which of Qt's
        // options take a value, or "Fusion" in the row above would count as a folder.
        QTest::newRow("Qt's style with =") << QStringList{"-style=Fusion", "t"} << CommandKind::Window << "t";
        QTest::newRow("Qt's options, two dashes")
            << QStringList{"--platform", "offscreen", "--reverse", "t"} << CommandKind::Window << "t";
        QTest::newRow("Qt's flags") << QStringList{"-reverse", "-widgetcount", "t"} << CommandKind::Window << "t";
        QTest::newRow("Qt's window options")
            << QStringList{"-qwindowgeometry", "683x435+0+0", "-qwindowtitle", "x", "-stylesheet", "a.qss"}
            << CommandKind::Window << "";
        QTest::newRow("unknown option beside Qt's")
            << QStringList{"-style", "Fusion", "-frob"} << CommandKind::Error << "Unknown option 'frob'";
        // Qt's own options belong to the window. After a command, a word with one dash is read as
        // a bundle of one-letter options, which is why the message lists s, t, y, l and e one by
        // one.
        QTest::newRow("Qt's option for a command") << QStringList{"export", "rods", "-style", "Fusion"}
                                                   << CommandKind::Error << "Unknown options: s, t, y, l, e";
        QTest::newRow("help all") << QStringList{"--help-all"} << CommandKind::Help << "";
        QTest::newRow("help all is the window's")
            << QStringList{"export", "rods", "--help-all"} << CommandKind::Error << "Unknown option 'help-all'";
        QTest::newRow("help command") << QStringList{"help"} << CommandKind::Help << "";
        QTest::newRow("help on a command") << QStringList{"help", "check"} << CommandKind::Help << "";
        QTest::newRow("help on a category") << QStringList{"help", "reels"} << CommandKind::Help << "";
        QTest::newRow("help on nothing known")
            << QStringList{"help", "worms"} << CommandKind::Error << "no help on 'worms'";
        QTest::newRow("unknown option") << QStringList{"--frob"} << CommandKind::Error << "Unknown option 'frob'";
        QTest::newRow("help") << QStringList{"--help"} << CommandKind::Help << "";
        QTest::newRow("version") << QStringList{"--version"} << CommandKind::Version << "";
        QTest::newRow("export") << QStringList{"export", "gbaits"} << CommandKind::Export << "gbaits";
        QTest::newRow("export with options first")
            << QStringList{"export", "--format", "json", "rods"} << CommandKind::Export << "rods";
        QTest::newRow("export without category")
            << QStringList{"export"} << CommandKind::Error << "export needs a category: lures, flies, hooks";
        QTest::newRow("export of no category")
            << QStringList{"export", "worms"} << CommandKind::Error << "unknown category 'worms'";
        QTest::newRow("export of two") << QStringList{"export", "lures", "flies"} << CommandKind::Error
                                       << "one category";
        QTest::newRow("export as xml") << QStringList{"export", "lures", "--format", "xml"} << CommandKind::Error
                                       << "unknown format 'xml': csv or json";
        QTest::newRow("export help") << QStringList{"export", "--help"} << CommandKind::Help << "";
        // The long quotes are needed because the field name "Drag, min" holds a comma and a blank.
        // The short form dragmax names a field without them.
        QTest::newRow("export where and sort")
            << QStringList{"export", "reels", "--where", "dragmax>=8 or \"Drag, min\"<2", "--sort", "dragmax:desc,name"}
            << CommandKind::Export << "reels";
        // Positions in these messages count characters from 1. The bad field starts the text, so
        // it is at 1; in "weight,colour:desc" below, six letters and a comma come first, so colour
        // is at 8.
        QTest::newRow("export where, unknown field") << QStringList{"export", "lures", "--where", "wieght<3"}
                                                     << CommandKind::Error << "--where: unknown field \"wieght\" at 1";
        // Part of a field name is enough as long as it fits one field. "drag" fits three, so the
        // message lists them all and none is picked.
        QTest::newRow("export where, ambiguous field")
            << QStringList{"export", "reels", "--where", "drag>8"} << CommandKind::Error
            << "--where: \"drag\" at 1 could mean \"Drag, min\", \"Drag, max\" or \"Drag, adjustments\"";
        QTest::newRow("export where, no number") << QStringList{"export", "lures", "--where", "weight<x"}
                                                 << CommandKind::Error << "--where: \"x\" at 8 is not a number";
        QTest::newRow("export sort, unknown field") << QStringList{"export", "lures", "--sort", "weight,colour:desc"}
                                                    << CommandKind::Error << "--sort: unknown field \"colour\" at 8";
        QTest::newRow("export sort, no direction") << QStringList{"export", "lures", "--sort", "weight:up"}
                                                   << CommandKind::Error << "--sort: \"up\" at 8 is no direction";
        QTest::newRow("check") << QStringList{"check", "--tables", "t"} << CommandKind::Check << "";
        QTest::newRow("check as csv") << QStringList{"check", "--format", "csv"} << CommandKind::Error
                                      << "unknown format 'csv': text or json";
        QTest::newRow("check with an argument")
            << QStringList{"check", "lures"} << CommandKind::Error << "check takes no arguments";
        QTest::newRow("option without value")
            << QStringList{"check", "--tables"} << CommandKind::Error << "Missing value after '--tables'";
    }
    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(CommandKind, kind);
        QFETCH(QString, detail);
        // The program's name goes first, as in argv, since the parser expects the real arguments
        // after it.
        const Command command = parseCommandLine(QStringList{QStringLiteral("brenk-rudida")} + arguments);
        QCOMPARE(command.kind, kind);
        switch (kind) {
        case CommandKind::Window:
            QCOMPARE(command.folder, detail);
            // Ties the flag to the presence of the option, so rows without --desktop also prove
            // that it stays off.
            QCOMPARE(command.fromDesktop, arguments.contains(QStringLiteral("--desktop")));
            break;
        case CommandKind::Export:
            // The category is dereferenced only for an export, the one kind here whose rows expect
            // it to be set.
            QCOMPARE(qtText(command.category->key), detail);
            break;
        case CommandKind::Error:
            QVERIFY2(command.error.contains(detail), qPrintable(command.error));
            break;
        // For help, version and check the kind is all that is compared; their folders and formats
        // are covered by the next test.
        default:
            break;
        }
    }

    void formatsAndFolders() {
        const Command exported =
            parseCommandLine({"brenk-rudida", "export", "lures", "--format", "json", "--tables", "t", "--game", "g"});
        QCOMPARE(exported.format, OutputFormat::Json);
        QCOMPARE(exported.tablesDir, QStringLiteral("t"));
        QCOMPARE(exported.gameDir, QStringLiteral("g"));
        // The defaults differ by command: without --format a check writes text and an export
        // writes CSV. Without --tables the current folder is used, and the game folder stays empty
        // until it is named or found elsewhere.
        const Command checked = parseCommandLine({"brenk-rudida", "check"});
        QCOMPARE(checked.format, OutputFormat::Text);
        QCOMPARE(checked.tablesDir, QStringLiteral("."));
        QVERIFY(checked.gameDir.isEmpty());
        QCOMPARE(parseCommandLine({"brenk-rudida", "export", "lures"}).format, OutputFormat::Csv);
    }

    // Each kind of problem, at the line of the table file where the cell stands.
    void problems_data() {
        QTest::addColumn<Category>("category");
        QTest::addColumn<QByteArray>("countLine");
        QTest::addColumn<Records>("records");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("problems");
        // Fills the name, a listed type and a hook that the test defines, unless the row gives its
        // own value. Otherwise each lure would bring further problems beside the one its row is
        // about.
        const auto lure = [](QMap<int, QString> cells) {
            cells.insert(0, cells.value(0, "Lure"));
            cells.insert(1, cells.value(1, "1"));
            cells.insert(5, cells.value(5, "fs2"));
            return record(Category::Lures, cells);
        };
        // The cell says SPIN.JPG while the test creates spin.jpg, so a clean result also shows
        // that picture names are matched without regard to case.
        QTest::newRow("clean") << Category::Lures << QByteArray() << Records{lure({{52, "SPIN.JPG"}})} << QByteArray()
                               << QStringList{};
        QTest::newRow("unlisted code, second record")
            << Category::Lures << QByteArray() << Records{lure({}), lure({{1, "4"}})} << QByteArray()
            << QStringList{"lures.st3:5: Type: code \"4\" is not listed (listed: \"1\" Spinner, \"2\" Plug, "
                           "\"3\" Jerkbait)"};
        QTest::newRow("empty code") << Category::Rods << QByteArray() << Records{record(Category::Rods, {{0, "Rod"}})}
                                    << QByteArray()
                                    << QStringList{"rods.st3:3: Rod type: code \"\" is not listed (listed: \"1\" "
                                                   "float rod, \"2\" ledger rod, \"3\" spinning rod, \"4\" pole, "
                                                   "\"5\" whip, \"6\" flyrod, \"7\" beachcaster)",
                                                   "rods.st3:14: screwtip: code \"\" is not listed (listed: \"0\" "
                                                   "no, \"1\" yes)"};
        // The code 9 is not listed for lines, but that list has a word for everything else, so
        // there is nothing to report.
        QTest::newRow("a catch-all table lists everything")
            << Category::Lines << QByteArray() << Records{record(Category::Lines, {{1, "9"}})} << QByteArray()
            << QStringList{};
        QTest::newRow("blank lines before the count")
            << Category::Feeders << QByteArray("\r\n\r\n1") << Records{record(Category::Feeders, {{1, "x.png"}})}
            << QByteArray()
            << QStringList{"feeders.st3:5: Picture: \"x.png\" is not a picture the pages show (.jpg, .jpeg, "
                           ".bmp, .ico, .emf, .wmf)"};
        QTest::newRow("picture not in the game folder")
            << Category::Lures << QByteArray() << Records{lure({{52, "nothere.jpg"}})} << QByteArray()
            << QStringList{"lures.st3:54: Picture: \"nothere.jpg\" is not in the game folder"};
        // The hook written by the test has the code "fs2". Codes are compared with their case,
        // unlike picture names, so "FS2" finds no hook.
        QTest::newRow("hook reference of no hook")
            << Category::Lures << QByteArray() << Records{lure({{5, "FS2"}})} << QByteArray()
            << QStringList{"lures.st3:7: Hook (Ref): \"FS2\" is the REF code of no hook"};
        // A number with letters after it keeps its leading digits, while letters alone give 0. The
        // message differs, so that a reader learns which value the pages show. The other cells
        // hold listed codes and raise nothing.
        QTest::newRow("colour read in part and not at all")
            << Category::Hooks << QByteArray()
            << Records{record(Category::Hooks, {{1, "fs2"}, {3, "1"}, {4, "0"}, {6, "1"}, {9, "12abc"}, {11, "abc"}})}
            << QByteArray()
            << QStringList{"hooks.st3:11: Color (red): \"12abc\" is read only in part, as 12",
                           "hooks.st3:13: Color (blue): \"abc\" is not a number and reads as 0"};
        QTest::newRow("bait number with a comma")
            << Category::Baits << QByteArray()
            << Records{record(Category::Baits,
                              {{3, "1"}, {4, "1"}, {5, "1"}, {6, "1"}, {7, "1"}, {12, "1,5"}, {16, "1"}})}
            << QByteArray() << QStringList{"baits.st3:14: weight in grams: \"1,5\" is read only in part, as 1"};
        // Three records of 8 columns need 24 lines; the two that are written give 16.
        QTest::newRow("short file") << Category::Feeders << QByteArray("3")
                                    << Records{record(Category::Feeders, {}), record(Category::Feeders, {})}
                                    << QByteArray()
                                    << QStringList{"feeders.st3:1: declares 3 records of 8 columns (24 cell lines), "
                                                   "but the file ends after 16 cell lines: 2 records"};
        QTest::newRow("lines left over") << Category::Feeders << QByteArray("1")
                                         << Records{record(Category::Feeders, {{0, "a"}}),
                                                    record(Category::Feeders, {{0, "b"}, {7, "z"}})}
                                         << QByteArray()
                                         << QStringList{"feeders.st3:1: declares 1 record of 8 columns (8 cell "
                                                        "lines), but 16 cell lines follow: 2 records; the lines "
                                                        "after line 9 are not read",
                                                        // Read with one record, the second name is the picture.
                                                        "feeders.st3:3: Picture: \"b\" is not a picture the "
                                                        "pages show (.jpg, .jpeg, .bmp, .ico, .emf, .wmf)"};
        QTest::newRow("empty lines at the end are no records")
            << Category::Feeders << QByteArray() << Records{record(Category::Feeders, {{0, "a"}})}
            << QByteArray("\r\n\r\n") << QStringList{};
        // A negative count is quoted as written but counts as no records, so every line after the
        // first is left over. The a and the z mark the first and last of the 8 lines.
        QTest::newRow("no records declared, lines given")
            << Category::Feeders << QByteArray("-3") << Records{record(Category::Feeders, {{0, "a"}, {7, "z"}})}
            << QByteArray()
            << QStringList{"feeders.st3:1: declares -3 records of 8 columns (0 cell lines), but 8 cell lines "
                           "follow: 1 record; the lines after line 9 are not read"};
        // Where the cell lines end and the lines after them begin, however the last cell line ends.
        const QString oneRecordNineLines = QStringLiteral(
            "feeders.st3:1: declares 1 record of 8 columns (8 cell lines), but 9 cell lines follow: no whole number "
            "of records (8 columns each); the lines after line 9 are not read");
        // The last cell is a lone CR, so its line ends in CR CR LF. The extra CR must not count as
        // a line of its own: eight cells and the b make nine lines.
        QTest::newRow("last cell line ends with a stray CR, a line follows")
            << Category::Feeders << QByteArray("1") << Records{record(Category::Feeders, {{0, "a"}, {7, "\r"}})}
            << QByteArray("b\r\n") << QStringList{oneRecordNineLines};
        QTest::newRow("a line after the cells that starts with a stray CR")
            << Category::Feeders << QByteArray("1") << Records{record(Category::Feeders, {{0, "a"}})}
            << QByteArray("\rz\r\n") << QStringList{oneRecordNineLines};
        QTest::newRow("a CR alone after the cells is an empty line")
            << Category::Feeders << QByteArray("1") << Records{record(Category::Feeders, {{0, "a"}})}
            << QByteArray("\r") << QStringList{};
        // Counts ten lines: the eight cells, the empty line, and the x, which is a line although
        // no line end follows it. An empty line counts when text comes after it.
        QTest::newRow("a last line without a line end after an empty one")
            << Category::Feeders << QByteArray("1") << Records{record(Category::Feeders, {{0, "a"}})}
            << QByteArray("\r\nx")
            << QStringList{"feeders.st3:1: declares 1 record of 8 columns (8 cell lines), but 10 cell lines follow: "
                           "no whole number of records (8 columns each); the lines after line 9 are not read"};
        // The file holds the a, seven empty cells and two more empty lines. All the empty ones are
        // at the end and drop out, which leaves a single line.
        QTest::newRow("no records declared, text in the first line alone")
            << Category::Feeders << QByteArray("0") << Records{record(Category::Feeders, {{0, "a"}})}
            << QByteArray("\r\n\r\n")
            << QStringList{"feeders.st3:1: declares 0 records of 8 columns (0 cell lines), but 1 cell line follow: "
                           "no whole number of records (8 columns each); the lines after line 9 are not read"};
    }
    void problems() {
        QFETCH(Category, category);
        QFETCH(QByteArray, countLine);
        QFETCH(Records, records);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, problems);
        Tables tables;
        tables.writeEmpty();
        // One clean hook with the code "fs2" gives the lures of the rows something to refer to,
        // and its listed codes keep the hooks table itself free of problems.
        tables.write(Category::Hooks,
                     {record(Category::Hooks, {{0, "Hook"}, {1, "fs2"}, {3, "1"}, {4, "0"}, {6, "1"}})});
        tables.writeGameFile(QStringLiteral("graphics/lures/spin.jpg"));
        // Rows about hooks replace the hook written above with their own records. The lures table
        // is empty in that case, so no reference depends on it. Such rows pass neither a count
        // line nor text after the cells.
        if (category != Category::Hooks) {
            tables.write(category, records, countLine, after);
        } else {
            tables.write(category, records);
        }
        const Run run = check(tables);
        // The whole list is compared, so an extra or missing problem fails as well as a wrong one;
        // on failure the problems found are printed one to a line.
        QVERIFY2(problemsOf(run, tables) == problems, qPrintable(problemsOf(run, tables).join(u'\n')));
        QCOMPARE(run.status, problems.isEmpty() ? 0 : 1);
    }

    void loadErrorsAndExitStatus() {
        Tables tables;
        tables.writeEmpty();
        QFile::remove(QDir(tables.dir()).filePath(QStringLiteral("reels.st3")));
        tables.writeFile(QStringLiteral("rods.st3"), "12abc\r\n");
        Run run = check(tables);
        // These problems concern the file as a whole, so no line number follows the name. They
        // come in the order of the pages, with reels before rods.
        QCOMPARE(problemsOf(run, tables),
                 (QStringList{"reels.st3: File not found.", "rods.st3: Invalid numeric input."}));
        QCOMPARE(run.status, 1);

        Tables none;
        run = check(none);
        // With not one table to read, each category is reported and the status rises from 1, for
        // problems found, to 2, for a check that could not be done.
        QCOMPARE(problemsOf(run, none).size(), CategoryCount);
        QCOMPARE(run.status, 2);
    }

    void withoutGameFolderPicturesAreNotChecked() {
        Tables tables;
        tables.writeEmpty();
        // The type and the screw tip hold listed codes, so the missing picture is the only thing
        // that could be reported. The status stays 0, and a note on standard error tells that
        // pictures were skipped.
        tables.write(Category::Rods, {record(Category::Rods, {{0, "Rod"}, {1, "1"}, {12, "0"}, {13, "gone.jpg"}})});
        const Run run = check(tables, false);
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.contains(QStringLiteral("pictures not checked")), qPrintable(run.err));
    }

    void checkAsJson() {
        Tables tables;
        tables.writeEmpty();
        tables.write(Category::Rods, {record(Category::Rods, {{0, "Rod"}, {1, "8"}, {12, "0"}})});
        QFile::remove(QDir(tables.dir()).filePath(QStringLiteral("gbaits.st3")));
        const Run run = check(tables, true, OutputFormat::Json);
        QJsonParseError error;
        const QJsonArray problems = QJsonDocument::fromJson(run.out.toUtf8(), &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(problems.size(), 2);
        QCOMPARE(problems[0].toObject()["line"].toInt(), 3);
        QVERIFY(problems[0].toObject()["message"].toString().startsWith(QStringLiteral("Rod type: code \"8\"")));
        // isNull() holds for a null that is present, not for a missing key, so this also proves
        // that "line" is written for problems without one.
        QVERIFY(problems[1].toObject()["line"].isNull());
        QCOMPARE(problems[1].toObject()["message"].toString(), QStringLiteral("File not found."));

        Tables clean;
        clean.writeEmpty();
        // A clean check still writes a complete JSON document, an empty array, so a script can
        // parse the output in every case.
        QCOMPARE(check(clean, true, OutputFormat::Json).out, QStringLiteral("[]\n"));
    }

    // The program as a user starts it: from another folder, and with no display at all.
    void programFromTheShell_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage:"
                              << "";
        QTest::newRow("export help") << QStringList{"export", "--help"} << 0 << "CATEGORY"
                                     << "";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "brenk-rudida 3.0"
                                 << "";
        // An empty expected text is contained in any output, so in this table "" means that the
        // stream is not examined.
        QTest::newRow("bad option") << QStringList{"--frob"} << 2 << ""
                                    << "brenk-rudida: Unknown option 'frob'.\nTry 'brenk-rudida --help'";
        QTest::newRow("missing folder") << QStringList{"no/such/folder"} << 2 << ""
                                        << "brenk-rudida: no such file or folder: no/such/folder\n";
        QTest::newRow("missing table file") << QStringList{"game/lures.st3"} << 2 << ""
                                            << "brenk-rudida: no such file or folder: game/lures.st3\n";
        // This file exists, since the test copies rods.st3 to that name. The refusal is therefore
        // about the kind of file and not about its absence.
        QTest::newRow("not a table file") << QStringList{"tables/rods.st3.bak"} << 2 << ""
                                          << "brenk-rudida: not a tables folder or table file: tables/rods.st3.bak\n";
        QTest::newRow("not a table file, from a file manager")
            << QStringList{"--desktop", "tables/rods.st3.bak"} << 2 << ""
            << "brenk-rudida: not a tables folder or table file: tables/rods.st3.bak\n";
        QTest::newRow("export from a relative folder")
            << QStringList{"export", "rods", "--tables", "tables"} << 0 << "Name,Rod type,length"
            << "";
        // The game folder is there but holds no tables, so the error names the file inside it and
        // not the folder.
        QTest::newRow("export of a missing table") << QStringList{"export", "rods", "--tables", "game"} << 2 << ""
                                                   << "brenk-rudida: game/rods.st3: File not found.";
        QTest::newRow("check of a missing folder") << QStringList{"check", "--tables", "nowhere"} << 2 << ""
                                                   << "brenk-rudida: no such folder: nowhere";
    }
    void programFromTheShell() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        Tables tables;
        tables.writeEmpty();
        tables.write(Category::Rods, {record(Category::Rods, {{0, "Rod"}, {1, "1"}, {12, "0"}})});
        QFile::copy(QDir(tables.dir()).filePath(QStringLiteral("rods.st3")),
                    QDir(tables.dir()).filePath(QStringLiteral("rods.st3.bak")));
        QProcess program;
        // The parent of the tables folder, so that the relative names in the rows resolve.
        program.setWorkingDirectory(QFileInfo(tables.dir()).path());
        // No display: what needs none must not ask for one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Forces the platform plugin that needs an X display, while both display variables are
        // gone. A command that set up a window system by mistake would fail at once instead of
        // passing on a machine with a desktop.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(BRENK_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(30000));
        // Comes before the exit code, which is meaningful only after a normal exit.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        const QString shownOut = QString::fromUtf8(program.readAllStandardOutput());
        const QString shownErr = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(shownOut.contains(out) && shownErr.contains(err), qPrintable(shownOut + u'|' + shownErr));
        QCOMPARE(program.exitCode(), status);
    }

    // Output as a script sees it: every write checked, the help of each command, the options that Qt takes.
    // Each case runs in bash, in a folder that holds "tables" (a table of rods, one with a problem, and a large
    // one of lures) and "game".
    void shell_data() {
        QTest::addColumn<QString>("script"); // "$P" is the program
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // a part of standard output
        QTest::addColumn<QString>("err"); // all of standard error
        // The two messages are the system's texts for a full device and for a closed descriptor. A
        // write error must reach the user together with the status 2 and not end in a silent
        // success.
        const QString full = QStringLiteral("brenk-rudida: write error: No space left on device\n");
        const QString closed = QStringLiteral("brenk-rudida: write error: Bad file descriptor\n");
        // Every write to /dev/full fails with "No space left on device", which stands in for a
        // full disk.
        QTest::newRow("export to a full disk") << R"("$P" export rods --tables tables >/dev/full)" << 2 << "" << full;
        QTest::newRow("check to a full disk")
            << R"("$P" check --tables tables --game game >/dev/full)" << 2 << "" << full;
        QTest::newRow("help to a full disk") << R"("$P" --help >/dev/full)" << 2 << "" << full;
        QTest::newRow("version to a full disk") << R"("$P" --version >/dev/full)" << 2 << "" << full;
        // The shell closes descriptor 1 before the program starts, so the first write to it fails
        // with "Bad file descriptor".
        QTest::newRow("export, output closed") << R"("$P" export rods --tables tables >&-)" << 2 << "" << closed;
        QTest::newRow("check, output closed") << R"("$P" check --tables tables --game game >&-)" << 2 << "" << closed;
        QTest::newRow("help, output closed") << R"("$P" --help >&-)" << 2 << "" << closed;
        QTest::newRow("version, output closed") << R"("$P" --version >&-)" << 2 << "" << closed;
        // Standard error goes to the full device too, so the message has nowhere to go and the
        // status alone tells of the failure.
        QTest::newRow("errors to a full disk too") << R"("$P" export rods --tables tables >/dev/full 2>&1)" << 2 << ""
                                                   << "";
        // head leaves after one byte while the export still has much to write, so SIGPIPE, signal
        // 13, ends the program, and bash reports that as 128 + 13 = 141. PIPESTATUS[0] is the
        // status of the program; the plain status would be that of head.
        QTest::newRow("closed pipe") << R"("$P" export lures --tables tables | head -c 1 >/dev/null;
                                          exit ${PIPESTATUS[0]})"
                                     << 128 + 13 << ""
                                     << "";
        // A signal ignored by the shell stays ignored in the programs it starts. The write then
        // fails with "Broken pipe" instead of killing the process, and the program has to report
        // it itself.
        QTest::newRow("closed pipe, SIGPIPE ignored") << R"(trap '' PIPE
                                                           "$P" export lures --tables tables | head -c 1 >/dev/null
                                                           exit ${PIPESTATUS[0]})"
                                                      << 2 << ""
                                                      << "brenk-rudida: write error: Broken pipe\n";
        QTest::newRow("help with Qt's options, no display")
            << R"(unset DISPLAY WAYLAND_DISPLAY; "$P" --help-all)" << 0 << "--platform <name>"
            << "";
        QTest::newRow("help all is not a command's") << R"("$P" export rods --help-all)" << 2 << ""
                                                     << "brenk-rudida: Unknown option 'help-all'.\n"
                                                        "Try 'brenk-rudida export --help' for more information.\n";
        // The value Fusion belongs to the option before it, so --version is still seen and no
        // window is needed.
        QTest::newRow("Qt's style with the version") << R"("$P" -style Fusion --version)" << 0 << "brenk-rudida 3.0\n"
                                                     << "";
        QTest::newRow("usage by the program's name") << R"("$P" --help)" << 0 << "Usage: brenk-rudida [options]"
                                                     << "";
        QTest::newRow("exit statuses and settings in the help")
            << R"(XDG_CONFIG_HOME=/cfg "$P" --help)" << 0
            << "  1  check reported problems, or diff found differences\n"
               "  2  a wrong argument"
            << "";
        // The folder /cfg need not exist: the help shows where the settings file would be looked
        // for under XDG_CONFIG_HOME.
        QTest::newRow("settings file in the help")
            << R"(XDG_CONFIG_HOME=/cfg "$P" --help)" << 0 << "\n  /cfg/brenk-rudida/fsinfo.ini\n"
            << "";
        QTest::newRow("help command") << R"("$P" help check)" << 0 << "Usage: brenk-rudida check [options]"
                                      << "";
        QTest::newRow("help on a category")
            << R"("$P" help rods)" << 0
            << "  Rod type             rodtype           column 1, a code: 1 float rod, 2 ledger rod"
            << "";
        QTest::newRow("an export error points to export's help")
            << R"("$P" export worms)" << 2 << ""
            << "brenk-rudida: unknown category 'worms': lures, flies, hooks, lines, floats, reels, feeders, rods, "
               "baits, gbaits\nTry 'brenk-rudida export --help' for more information.\n";
        // The folder name holds the byte FF, which is not valid UTF-8. The program runs in the
        // background, and the loop looks up to 300 times, 0.1 s apart, whether its working folder
        // has become that folder. It prints "opened" only if this happened before the last turn;
        // the kill and the removal come first, so nothing is left over.
        QTest::newRow("window on a folder named in other bytes") << R"sh(mkdir -p $'t\xff' && cp tables/*.st3 $'t\xff'/
                    "$P" -platform offscreen $'t\xff' 2>/dev/null & program=$!
                    for i in $(seq 300); do
                        [ "$(readlink /proc/$program/cwd)" = "$PWD"/$'t\xff' ] && break
                        sleep 0.1
                    done
                    kill $program
                    rm -r $'t\xff'
                    [ $i -lt 300 ] && echo opened)sh" << 0 << "opened"
                                                                 << "";
        // The byte FE cannot be shown as text, so the message writes it as \xfe, while the path
        // itself is looked up with its real bytes.
        QTest::newRow("no such folder, named in other bytes") << R"sh("$P" $'t\xfe')sh" << 2 << ""
                                                              << "brenk-rudida: no such file or folder: t\\xfe\n";
        QTest::newRow("terminal controls in an argument") << R"sh("$P" $'\e[2Jt')sh" << 2 << ""
                                                          << "brenk-rudida: no such file or folder: \\x1b[2Jt\n";
        // The export must pass the folder's byte FE through unchanged. od prints it in octal as
        // 376, and tr removes the padding, which leaves "g376/...". The table made with printf has
        // the picture rod.jpg in column 13, and the file is ROD.JPG, so the path shows the name as
        // it is on disk.
        QTest::newRow("export and check of folders named in other bytes")
            << R"sh(mkdir -p $'t\xff' $'g\xfe'/graphics/rods && cp tables/*.st3 $'t\xff'/
                    printf '1\r\nRod\r\n1\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n0\r\nrod.jpg\r\n' >$'t\xff'/rods.st3
                    : >$'g\xfe'/graphics/rods/ROD.JPG
                    "$P" export rods --tables $'t\xff' --game $'g\xfe' | od -An -c | tr -d ' \n'
                    "$P" check --tables $'t\xff' --game $'g\xfe' >/dev/null; echo " check $?"
                    rm -r $'t\xff' $'g\xfe')sh"
            << 0 << "g376/graphics/rods/ROD.JPG"
            << "";
        // Both conditions must hold: "Lure 49" somewhere in the name and a weight of at least 8.
        // The weight is the last digit of the lure's number, so 49, 4909, 4919 and 4929 come first
        // with 9, sorted by name as text. The header is the first of the five lines that head
        // keeps.
        QTest::newRow("export of the records a filter lets pass, sorted")
            << "\"$P\" export lures --tables tables --where '\"lure 49\" weight>=8' --sort weight:desc,name | "
               "cut -d, -f1,2 | head -5 | paste -sd' '"
            << 0 << "Name,Weight in grams Lure 49,9 Lure 4909,9 Lure 4919,9 Lure 4929,9"
            << "";
        // There is no sort here, so the records keep the order of the table, with 1234 before
        // 4999, whatever the order of the conditions.
        QTest::newRow("export where or, as JSON")
            << "\"$P\" export lures --tables tables --format json --where 'name:\"lure 4999\" or \"lure 1234\"' | "
               "grep -o 'Name\": \"Lure [0-9]*' | paste -sd' '"
            << 0 << "Name\": \"Lure 1234 Name\": \"Lure 4999\n"
            << "";
        // Compares the two outputs byte by byte, so a filter that lets all records pass must leave
        // neither their order nor their form changed.
        QTest::newRow("export where all pass, as without")
            << "cmp <(\"$P\" export lures --tables tables) <(\"$P\" export lures --tables tables --where 'weight>=0') "
               "&& echo same"
            << 0 << "same\n"
            << "";
        // The weights go up to 9, so nothing passes and the header is the one line left.
        QTest::newRow("export where nothing passes")
            << R"sh(echo "lines: $("$P" export lures --tables tables --where 'weight>9' | wc -l)")sh" << 0
            << "lines: 1\n"
            << "";
        // The quote is the eleventh character: "weight<10" takes nine and the blank is the tenth.
        QTest::newRow("a bad filter ends export with its message")
            << "\"$P\" export lures --tables tables --where 'weight<10 \"Drag'" << 2 << ""
            << "brenk-rudida: --where: unbalanced quote: the quote at 11 is not closed\n"
               "Try 'brenk-rudida export --help' for more information.\n";
        QTest::newRow("help on a category names the fields for filters")
            << R"("$P" help lures)" << 0
            << "  Weight in grams                     weightingrams                   column 2"
            << "";
        QTest::newRow("a check error points to check's help")
            << R"("$P" check --format csv)" << 2 << ""
            << "brenk-rudida: unknown format 'csv': text or json\n"
               "Try 'brenk-rudida check --help' for more information.\n";
    }
    void shell() {
        QFETCH(QString, script);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        Tables tables;
        tables.writeEmpty();
        // The type 9 is not listed for rods, so the check has one problem to write. Without it the
        // rows that test a failing output would have nothing to write.
        tables.write(Category::Rods, {record(Category::Rods, {{0, "Rod"}, {1, "9"}, {12, "0"}})});
        // Larger than any pipe's buffer.
        Records lures;
        for (int i = 0; i < 5000; ++i) {
            // The weight is the last digit of the number, from 0 to 9, which the rows with filters
            // rely on.
            lures << record(Category::Lures,
                            {{0, QStringLiteral("Lure %1").arg(i)}, {1, "1"}, {2, QString::number(i % 10)}});
        }
        tables.write(Category::Lures, lures);
        QProcess shell;
        shell.setWorkingDirectory(QFileInfo(tables.dir()).path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The program's path goes in through the environment, so the scripts can quote it as "$P"
        // whatever characters it holds.
        environment.insert(QStringLiteral("P"), QStringLiteral(BRENK_PROGRAM));
        shell.setProcessEnvironment(environment);
        shell.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
        QVERIFY(shell.waitForFinished(60000));
        const QString shownOut = QString::fromUtf8(shell.readAllStandardOutput());
        const QString shownErr = QString::fromUtf8(shell.readAllStandardError());
        // The output can be the whole table of lures, so a failure prints its first 2000
        // characters.
        QVERIFY2(shownOut.contains(out), qPrintable(shownOut.left(2000)));
        // An empty text given in a row is not null, so it is compared and demands that standard
        // error is empty. A null QString would skip the comparison.
        if (!err.isNull()) {
            QCOMPARE(shownErr, err);
        }
        QCOMPARE(shell.exitCode(), status);
    }

    // A table that declares two billion records in 15 bytes: every pass over it stops where its
    // lines end, and the hooks it declares past them keep their empty REF codes.
    void declaredCountBeyondTheFile() {
        Tables tables;
        tables.writeEmpty();
        tables.writeFile(QStringLiteral("hooks.st3"), "2147483647\r\nH\r\n");
        tables.write(Category::Lures, {lureRecord({{5, ""}}), lureRecord({})});
        const ProgramRun checked = startProgram({"check", "--tables", "tables", "--game", "game"}, tables.root());
        QVERIFY2(checked.finished, "check of two billion declared hooks did not end");
        // 2147483647 * 15 is 32212254705, far beyond 32 bits, so this text also shows that the
        // product is computed in a wider type.
        QCOMPARE(checked.out.split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{"tables/lures.st3:13: Hook (Ref): \"fs2\" is the REF code of no hook",
                              "tables/hooks.st3:1: declares 2147483647 records of 15 columns (32212254705 cell "
                              "lines), but the file ends after 1 cell line: no whole number of records (15 columns "
                              "each)"}));
        QCOMPARE(checked.status, 1);

        const ProgramRun exported = startProgram({"export", "hooks", "--tables", "tables"}, tables.root());
        QVERIFY2(exported.finished, "export of two billion declared hooks did not end");
        QCOMPARE(exported.status, 0);
        // The header and the one hook whose name is in the file; the declared records past the end
        // are not written.
        QCOMPARE(exported.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 2);
    }

    // Ten thousand picture names, none in a folder of five thousand pictures: each folder is
    // listed once, not once for each name.
    void manyMissingPicturesAmongMany() {
        Tables tables;
        tables.writeEmpty();
        tables.write(Category::Hooks,
                     {record(Category::Hooks, {{0, "Hook"}, {1, "fs2"}, {3, "1"}, {4, "0"}, {6, "1"}})});
        const QString pictures = QDir(tables.gameDir()).filePath(QStringLiteral("graphics/lures"));
        QVERIFY(QDir().mkpath(pictures));
        for (int i = 0; i < 5000; ++i) {
            // Pads the number to four digits, so that number 42 becomes pic0042.jpg, the picture
            // the first lure asks for in capitals.
            QFile picture(QDir(pictures).filePath(QStringLiteral("pic%1.jpg").arg(i, 4, 10, QLatin1Char('0'))));
            QVERIFY(picture.open(QIODevice::WriteOnly));
        }
        Records lures;
        for (int i = 0; i < 10000; ++i) {
            // The first lure has a picture that exists, in another case; the other 9999 name files
            // that do not. A search through the whole folder for every name would take about fifty
            // million comparisons and could run into the time limit of startProgram.
            const QString picture = i == 0 ? QStringLiteral("PIC0042.JPG") : QStringLiteral("miss%1.jpg").arg(i);
            lures << lureRecord({{0, QStringLiteral("Lure %1").arg(i)}, {52, picture}});
        }
        tables.write(Category::Lures, lures);

        const ProgramRun exported =
            startProgram({"export", "lures", "--tables", "tables", "--game", "game"}, tables.root());
        QVERIFY2(exported.finished, "export of ten thousand missing pictures did not end");
        QCOMPARE(exported.status, 0);
        const QStringList rows = exported.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 10001);
        // rows[0] is the header, so rows[1] is the first lure. The path ends in the name found on
        // disk, not in the capitals of the cell.
        QVERIFY2(rows[1].endsWith(QStringLiteral(",game/graphics/lures/pic0042.jpg")), qPrintable(rows[1]));
        QVERIFY2(rows[2].endsWith(u','), qPrintable(rows[2]));
        QVERIFY2(rows[10000].endsWith(u','), qPrintable(rows[10000]));

        const ProgramRun checked = startProgram({"check", "--tables", "tables", "--game", "game"}, tables.root());
        QVERIFY2(checked.finished, "check of ten thousand missing pictures did not end");
        QCOMPARE(checked.status, 1);
        const QStringList problems = checked.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(problems.size(), 9999);
        // The first missing picture belongs to row 1, so its line is 2 + 52 * 10000 + 1 = 520003.
        QCOMPARE(problems.first(), "tables/lures.st3:" + QString::number(1 + 52 * 10000 + 2) +
                                       ": Picture: \"miss1.jpg\" is not in the game folder");
        QCOMPARE(problems.last(), "tables/lures.st3:" + QString::number(1 + 53 * 10000) +
                                      ": Picture: \"miss9999.jpg\" is not in the game folder");
    }

    // Terminal controls in a cell and in the tables folder's name: the text output shows them as
    // escapes, so that a table cannot clear the screen or set the title; JSON keeps them as they are.
    void terminalControlsInCheckText() {
        // The name holds the sequence that sets a terminal's title. File names reach the output as
        // well as cells, so they need the same escapes.
        const QString folder = QStringLiteral("tables\x1b]0;folder\x07");
        Tables tables(folder);
        tables.writeEmpty();
        // Gathers one sample of each sort: escape sequences, a vertical tab, NUL, DEL, a C1
        // control, two bidirectional controls and a tab. The plain word at the end shows that the
        // text after them is not lost.
        const QString cell = QStringLiteral("\x1b[2J\x1b]0;pwned\x07\x0b") + QChar(0) + QChar(0x7F) + QChar(0x9B) +
                             QChar(0x202E) + QChar(0x2066) + QStringLiteral("\tend");
        tables.write(Category::Rods, {record(Category::Rods, {{0, "Rod"}, {1, cell}, {12, "0"}})});

        const Run text = check(tables);
        QCOMPARE(text.status, 1);
        QVERIFY2(!holdsTerminalControls(text.out), qPrintable(text.out));
        const QStringList lines = text.out.split(u'\n', Qt::SkipEmptyParts);
        // A single line means that no character of the cell broke the report in two.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(QFileInfo(tables.dir()).path() +
                                     QStringLiteral("/tables\\x1b]0;folder\\x07/rods.st3:3: Rod type: code "
                                                    "\"\\x1b[2J\\x1b]0;pwned\\x07\\x0b\\x00\\x7f\\u009b\\u202e"
                                                    "\\u2066\\x09end\" is not listed")),
                 qPrintable(lines[0]));

        const Run json = check(tables, true, OutputFormat::Json);
        const QJsonArray problems = QJsonDocument::fromJson(json.out.toUtf8()).array();
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems[0].toObject()["file"].toString(), QDir(tables.dir()).filePath(QStringLiteral("rods.st3")));
        // Once the JSON is decoded, the message holds the original characters; JSON has its own
        // escapes, so nothing needs to be altered for the terminal.
        QVERIFY(
            problems[0].toObject()["message"].toString().startsWith("Rod type: code \"" + cell + "\" is not listed"));
    }

    // A settings file of 8 GB, with the address space held to 4 GB: it is no settings file, and
    // the commands go on without it.
    void oversizedSettingsFile() {
        Tables tables;
        tables.writeEmpty();
        tables.write(Category::Rods, {record(Category::Rods, {{0, "Rod"}, {1, "1"}, {12, "0"}})});
        const QString config = QDir(tables.root()).filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(config + QStringLiteral("/brenk-rudida")));
        // The beginning is a valid setting that names the real game folder, and fishsim2.exe is
        // created there. If the file were read after all, the game folder would be found and the
        // note about unchecked pictures would be missing.
        writeSparseFile(config + QStringLiteral("/brenk-rudida/fsinfo.ini"),
                        "[app]\r\nfs2path=" + tables.gameDir().toUtf8() + "\r\n", qint64(8) << 30);
        QFile game(QDir(tables.gameDir()).filePath(QStringLiteral("fishsim2.exe")));
        QVERIFY(game.open(QIODevice::WriteOnly));
        const QMap<QString, QString> environment{{"XDG_CONFIG_HOME", config}, {"HOME", tables.root()}};
        // The limit would make a reader that loads the whole file fail. A sanitizer reserves far
        // more address space than 4 GB for itself, so no limit is set under it.
        const rlim_t addressSpace = UnderSanitizer ? 0 : rlim_t(4) << 30;

        const ProgramRun checked =
            startProgram({"check", "--tables", "tables"}, tables.root(), environment, addressSpace);
        QVERIFY(checked.finished);
        QCOMPARE(checked.out, QString());
        QVERIFY2(checked.err.contains(QStringLiteral("pictures not checked")), qPrintable(checked.err));
        QCOMPARE(checked.status, 0);

        const ProgramRun exported =
            startProgram({"export", "rods", "--tables", "tables"}, tables.root(), environment, addressSpace);
        QVERIFY(exported.finished);
        QVERIFY2(exported.out.startsWith(QStringLiteral("Name,")), qPrintable(exported.err));
        QCOMPARE(exported.status, 0);
    }

    // Picture cells whose ".." parts climb out of the game folder name no picture: export leaves
    // the cell empty and check reports it; ".." that stays inside is followed.
    void picturesOutsideTheGameFolder() {
        Tables tables;
        tables.writeEmpty();
        tables.write(Category::Hooks,
                     {record(Category::Hooks, {{0, "Hook"}, {1, "fs2"}, {3, "1"}, {4, "0"}, {6, "1"}})});
        // This picture exists in the folder of another category, which makes it a target that can
        // be reached with ".." without leaving the game folder.
        tables.writeGameFile(QStringLiteral("graphics/flies/fly.jpg"));
        tables.writeGameFile(QStringLiteral("graphics/lures/lure.jpg"));
        QVERIFY(QDir(tables.root()).mkpath(QStringLiteral("secret")));
        // The file outside really exists, so an empty cell in the export comes from the refusal of
        // the path and not from a missing file.
        QFile secret(QDir(tables.root()).filePath(QStringLiteral("secret/private.jpg")));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        // Pictures of lures are looked up in graphics/lures, so three steps up lead out of the
        // game folder. The second cell goes up one step and stays inside. The third leaves and
        // comes back to an existing picture, and is refused all the same.
        tables.write(Category::Lures,
                     {lureRecord({{52, "..\\..\\..\\secret\\private.jpg"}}), lureRecord({{52, "..\\flies\\fly.jpg"}}),
                      lureRecord({{52, "../../../game/graphics/flies/fly.jpg"}})});

        Command command;
        command.kind = CommandKind::Export;
        command.category = &describe(Category::Lures);
        command.format = OutputFormat::Csv;
        command.tablesDir = tables.dir();
        command.gameDir = tables.gameDir();
        std::string out;
        QCOMPARE(runExport(command, QDir(tables.dir()).filePath(QStringLiteral("no-program/")),
                           {[&](std::string_view text) { out += text; }, [](std::string_view) {}}),
                 0);
        const QStringList rows = QString::fromStdString(out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 4);
        QVERIFY2(rows[1].endsWith(u','), qPrintable(rows[1]));
        // The path keeps its ".." part as written in the cell, with the backslashes turned into
        // slashes.
        QVERIFY2(rows[2].endsWith(QStringLiteral("/game/graphics/lures/../flies/fly.jpg")), qPrintable(rows[2]));
        QVERIFY2(rows[3].endsWith(u','), qPrintable(rows[3]));

        const Run run = check(tables);
        QCOMPARE(problemsOf(run, tables),
                 (QStringList{"lures.st3:158: Picture: \"..\\..\\..\\secret\\private.jpg\" leads out of the game "
                              "folder, and the pages do not read it",
                              "lures.st3:160: Picture: \"../../../game/graphics/flies/fly.jpg\" leads out of the "
                              "game folder, and the pages do not read it"}));
        QCOMPARE(run.status, 1);
    }

    // More than 2^31 lines before a problem: its line number is counted in 64 bits.
    void lineNumbersPastTwoToThe31() {
        constexpr std::size_t emptyLines = std::size_t(1) << 31;
        const std::string cells = "1\r\nRod\r\n8\r\n";
        std::string bytes;
        // Reserving the full size at once avoids growing the string step by step, which would need
        // the old and the new block of gigabytes at the same time.
        bytes.reserve(emptyLines + cells.size());
        bytes.append(emptyLines, '\n');
        bytes += cells;
        CategoryTable table;
        const CategoryDescription& rods = describe(Category::Rods);
        // The move lets the parser take over the buffer, so that more than two gigabytes need not
        // be copied.
        const std::int32_t count = TableLoader::parseTable(std::move(bytes), rods.columns, table);
        QStringList lines;
        checkTable(rods, table, count, QStringLiteral("rods.st3"), {},
                   [&](const Problem& problem) { lines << QString::number(problem.line); });
        // The count stands right after the 2^31 empty lines, at 2147483649, and is reported
        // because a record of rods needs more than two cells. The type 8 comes two lines later.
        // Both numbers are too large for a signed 32-bit int.
        QCOMPARE(lines, (QStringList{"2147483649", "2147483651"}));
    }

    // A long table is checked in pieces side by side: its problems still come in the order of its
    // lines, across the pieces' edges and from column to column.
    void problemsOfALongTableInLineOrder() {
        const CategoryDescription& baits = describe(Category::Baits);
        const int numberColumn = baits.numbers.front().column;
        constexpr int records = 3 * 65536 + 10;
        // The first and the last row, and the rows on both sides of two multiples of 65536, where
        // an error of one at an edge or a wrong order would show.
        const QList<int> badRows{0, 65535, 65536, 131071, 131072, records - 1};
        std::string bytes = std::to_string(records) + "\r\n";
        QStringList expected;
        for (int column = 0; column < baits.columns; ++column) {
            for (int row = 0; row < records; ++row) {
                const bool bad = column == numberColumn && badRows.contains(row);
                bytes += bad ? "x" : "1";
                bytes += "\r\n";
                if (bad) {
                    expected << QString::number(2 + std::int64_t(column) * records + row);
                }
            }
        }
        CategoryTable table;
        const std::int32_t count = TableLoader::parseTable(bytes, baits.columns, table);
        QStringList lines;
        checkTable(baits, table, count, QStringLiteral("baits.st3"), {}, [&](const Problem& problem) {
            // The cells filled with "1" can raise problems of their own in other columns, so only
            // those that quote the x are collected.
            if (problem.message.contains(QStringLiteral("\"x\""))) {
                lines << QString::number(problem.line);
            }
        });
        QCOMPARE(lines, expected);
    }

    // A table that cannot be read: check says in words what the window's number means.
    void unreadableTablesSaidInWords_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("problem");
        QTest::newRow("symlink loop") << "loop"
                                      << "hooks.st3: I/O error 40. A loop of symbolic links: the name leads to no "
                                         "file.";
        QTest::newRow("5 GB sparse file") << "5 GB"
                                          << "hooks.st3: I/O error 27. The file is too large: a table file holds at "
                                             "most 4 GiB.";
    }
    void unreadableTablesSaidInWords() {
        QFETCH(QString, setup);
        QFETCH(QString, problem);
        Tables tables;
        tables.writeEmpty();
        const QString hooks = QDir(tables.dir()).filePath(QStringLiteral("hooks.st3"));
        // The empty table must go first, as a link cannot be created over an existing file.
        QVERIFY(QFile::remove(hooks));
        if (setup == u"loop") {
            // The link points to its own name in the same folder, so following it never reaches a
            // file and the system gives up with error 40.
            QVERIFY(QFile::link(QStringLiteral("hooks.st3"), hooks));
        } else {
            // 5 GiB is over the limit of 4 GiB that the message names. The file is sparse, so the
            // test needs hardly any disk space.
            writeSparseFile(hooks, "1\r\n", qint64(5) << 30);
        }
        const Run run = check(tables);
        QCOMPARE(problemsOf(run, tables), QStringList{problem});
        // The other tables are still read and checked, so one unreadable table gives the status 1
        // and not 2.
        QCOMPARE(run.status, 1);
    }

    // What a terminal would act on is written as an escape; everything else as it is.
    void terminalText_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("plain text and backslashes kept")
            << QByteArray("..\\lures\\a b.jpg") << QByteArray("..\\lures\\a b.jpg");
        QTest::newRow("letters beyond ASCII kept") << QByteArray("Блесна 🎣") << QByteArray("Блесна 🎣");
        QTest::newRow("escape sequences") << QByteArray("\x1b[2J\x1b]0;t\x07") << QByteArray("\\x1b[2J\\x1b]0;t\\x07");
        // The explicit length 9 keeps the text after the NUL. Here line ends are escaped as well:
        // inside a cell they would break up the report.
        QTest::newRow("NUL, tab, line ends, DEL")
            << QByteArray("a\0b\tc\r\nd\x7f", 9) << QByteArray("a\\x00b\\x09c\\x0d\\x0ad\\x7f");
        QTest::newRow("C1 controls") << QByteArray("\xc2\x80\xc2\x9b\xc2\x9f\xc2\xa0")
                                     << QByteArray("\\u0080\\u009b\\u009f\xc2\xa0");
        // The last character, U+200F, is a mark and neither an embedding, an override nor an
        // isolate, so it stays.
        QTest::newRow("bidirectional controls")
            << QByteArray("\xe2\x80\xaa\xe2\x80\xae\xe2\x81\xa6\xe2\x81\xa9\xe2\x80\x8f")
            << QByteArray("\\u202a\\u202e\\u2066\\u2069\xe2\x80\x8f");
        QTest::newRow("bytes that are no UTF-8")
            << QByteArray("\x9b\xff\xe2\x80") << QByteArray("\\x9b\\xff\\xe2\\x80");
    }
    void terminalText() {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, shown);
        // The text already in the string must still stand in front afterwards, as the function
        // appends and does not replace.
        std::string out = "kept:";
        appendTerminalText(out, std::string_view(value.constData(), std::size_t(value.size())));
        QCOMPARE(QByteArray::fromStdString(out), "kept:" + shown);
    }

    // Whatever a command throws ends it with a message and the status 2.
    void failuresEndCommandsWithStatus2() {
        std::string err;
        const TextSink sink = [&](std::string_view text) { err += text; };
        // A command that does not throw keeps its own status, and the guard writes nothing.
        QCOMPARE(runGuarded(sink, [] { return 1; }), 1);
        QCOMPARE(err, std::string());
        // The return type is spelled out because a lambda that only throws would otherwise return
        // void, not the int of a command.
        QCOMPARE(runGuarded(sink, []() -> int { throw std::bad_alloc(); }), 2);
        QCOMPARE(QString::fromStdString(err), QStringLiteral("brenk-rudida: out of memory\n"));
        // The sink appends, so the message of the first failure has to go before the second is
        // compared.
        err.clear();
        // The message of an exception can quote a file name or a cell, so it gets the same escapes
        // as the output of the check.
        QCOMPARE(runGuarded(sink, []() -> int { throw std::runtime_error("table \x1b[2J gone"); }), 2);
        QCOMPARE(QString::fromStdString(err), QStringLiteral("brenk-rudida: table \\x1b[2J gone\n"));
    }

    void folderBecomesTheWorkingFolder() {
        Tables tables;
        // The working folder belongs to the whole process, so it is remembered here and restored
        // at the end for the tests that follow.
        const QString before = QDir::currentPath();
        // The function returns the error text, and an empty text means success. After a failure
        // the working folder must be the one from before.
        QVERIFY(enterTablesFolder(QStringLiteral("no/such/folder")).contains(QStringLiteral("no such folder")));
        QCOMPARE(QDir::currentPath(), before);
        QVERIFY(enterTablesFolder(QString()).isEmpty());
        QCOMPARE(QDir::currentPath(), before);
        QVERIFY(enterTablesFolder(tables.dir()).isEmpty());
        // The system reports the working folder with symbolic links resolved, and the temporary
        // folder may lie behind one, so the canonical path is compared.
        QCOMPARE(QDir::currentPath(), QDir(tables.dir()).canonicalPath());
        // Leaves the temporary folder before the tables object deletes it at the end of the test.
        QDir::setCurrent(before);
    }
};

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
