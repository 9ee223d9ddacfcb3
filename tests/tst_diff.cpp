// The comparison of two sets of tables: records matched by name, their states and changed columns, and the
// diff command's report in its three formats, with its exit statuses and write errors.
#include "app/commands/CommandLine.h"
#include "app/commands/DiffCommand.h"
#include "app/commands/TableComparison.h"
#include "pages/categories/Categories.h"
#include "tables/CategoryTable.h"
#include "tables/TableLoader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A table of `columns` columns whose records are written as "name|cell 1|cell 2|...", missing cells empty;
// lines end with `lineEnd`.
QByteArray tableBytes(const QStringList& records, int columns, const QByteArray& lineEnd = "\r\n") {
    QByteArray bytes = QByteArray::number(records.size()) + lineEnd;
    QList<QStringList> cells;
    for (const QString& record : records) {
        // Empty parts are kept, so "Cage||10" puts 10 into column 2 and leaves column 1 empty.
        cells << record.split(u'|');
    }
    for (int column = 0; column < columns; ++column) {
        for (const QStringList& record : cells) {
            // value() gives an empty string past the end of a short record, so the table still
            // gets its full number of lines; one line too few would shift the cells that follow.
            bytes += record.value(column).toUtf8() + lineEnd;
        }
    }
    return bytes;
}

// Callers pass a temporary byte array and read the table after it is gone, so the table must not
// depend on these bytes once parseTable() has returned.
CategoryTable parsed(const QByteArray& bytes, int columns) {
    CategoryTable table;
    TableLoader::parseTable(std::string_view(bytes.constData(), std::size_t(bytes.size())), columns, table);
    return table;
}

// Two folders of tables, "base" and "other".
class Folders {
public:
    // Both folders exist from the start, but without tables: a test that writes a category into
    // one folder alone gets a missing file in the other.
    Folders() {
        QDir(m_root.path()).mkpath(QStringLiteral("base"));
        QDir(m_root.path()).mkpath(QStringLiteral("other"));
    }
    QString root() const { return m_root.path(); }
    QString base() const { return m_root.filePath(QStringLiteral("base")); }
    QString other() const { return m_root.filePath(QStringLiteral("other")); }

    // Writes the category's table into `folder` ("base" or "other").
    void write(const QString& folder, Category category, const QStringList& records) const {
        // The description gives both the file's name and its width, so a record may be written
        // short and is filled up to the columns the category has.
        const CategoryDescription& description = describe(category);
        QFile file(QDir(m_root.filePath(folder)).filePath(qtText(description.tableFile)));
        // A failed QVERIFY returns from this helper alone. The failure is recorded, but the
        // calling test goes on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(tableBytes(records, description.columns));
    }
    // Every table of both folders without records.
    void writeEmpty() const {
        // A table without records is still a file: its one line is the count 0. The report tells
        // this case ("no records") from a file that is missing.
        for (Category category : pageOrder()) {
            write(QStringLiteral("base"), category, {});
            write(QStringLiteral("other"), category, {});
        }
    }

private:
    // Removes the folders and all they hold on destruction, so a Folders object has to outlive
    // each run that reads its paths. It cannot be copied, which is why diff() takes it by
    // reference.
    QTemporaryDir m_root;
};

// What one run of the command gave. The status starts at -1, which none of the tests expects, so a
// status that was never set cannot pass for a result.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs the command inside the test process, without a shell or the argument parser. With
// `categories` left empty the command names none, and the report then goes through all of them, as
// textReport() expects.
Run diff(const Folders& folders, OutputFormat format = OutputFormat::Text, std::vector<Category> categories = {}) {
    Command command;
    command.kind = CommandKind::Diff;
    command.baseDir = folders.base();
    command.otherDir = folders.other();
    command.format = format;
    for (Category category : categories) {
        command.categories.push_back(&describe(category));
    }
    std::string out;
    std::string err;
    Run run;
    // No program folder: a settings file of the test machine must not come in.
    run.status = runDiff(command, QDir(folders.root()).filePath(QStringLiteral("no-program/")),
                         {[&](std::string_view text) { out += text; }, [&](std::string_view text) { err += text; }});
    // Converted once the run is over and not piece by piece, so a UTF-8 character split between
    // two writes still decodes.
    run.out = QString::fromStdString(out);
    run.err = QString::fromStdString(err);
    return run;
}

// What the comparison says of each record of the other table, in its order ("=" unchanged, "~" changed,
// "+" added), then "-" and the base's row of each removed record.
QString states(const TableComparison& comparison) {
    QString text;
    for (int row = 0; row < comparison.otherRecords(); ++row) {
        const RecordState state = comparison.state(row);
        // Any state other than Unchanged and Changed is shown as "+", so a state added to the enum
        // would pass for an added record here.
        text += state == RecordState::Unchanged ? u'=' : state == RecordState::Changed ? u'~' : u'+';
    }
    for (int row : comparison.removedRows()) {
        // The space belongs to each removed row, so a table that lost everything reads " -0 -1",
        // with a leading space. Rows count from 0 in the base table.
        text += QStringLiteral(" -%1").arg(row);
    }
    return text;
}

// A record of `category` with the given cells by column, every other cell empty, as tableBytes() takes it.
QString record(Category category, const QMap<int, QString>& cells) {
    // Starts with one empty string for each column, so the keys of `cells` must be smaller than
    // the category's column count.
    QStringList all(describe(category).columns);
    for (auto cell = cells.cbegin(); cell != cells.cend(); ++cell) {
        all[cell.key()] = cell.value();
    }
    // tableBytes() splits at the same character, so a cell that itself contained "|" would spill
    // into the next columns.
    return all.join(u'|');
}

// The lure of the issue's example, its weight and type given.
QString lure(const QString& name, const QString& weight, const QString& type) {
    // The parameters come in the order of the report, weight before type, while the columns are
    // the other way round: type in 1, weight in 2.
    return record(Category::Lures, {{0, name}, {1, type}, {2, weight}});
}

} // namespace

// Tests the comparison in three layers: TableComparison on parsed tables, then runDiff() with its
// output caught in strings, then the built program run by a shell. Each test makes its own folders
// and the class has no fields, so the tests can run alone and in any order.
class TestDiff : public QObject {
    Q_OBJECT

private slots:
    // Records matched by name, the n-th of a name with the n-th: each case a base and an other table of four
    // columns.
    void comparison_data() {
        QTest::addColumn<QStringList>("base");
        QTest::addColumn<QStringList>("other");
        QTest::addColumn<QString>("states");
        QTest::addColumn<bool>("reordered");
        QTest::addColumn<QList<int>>("changedColumns"); // of each changed record, bits by column

        QTest::newRow("same") << QStringList{"A|1", "B|2"} << QStringList{"A|1", "B|2"} << "==" << false
                              << QList<int>{};
        // The changed cell is in column 2, so bit 2 is set: 0b100.
        QTest::newRow("one cell changed")
            << QStringList{"A|1|x", "B|2"} << QStringList{"A|1|y", "B|2"} << "~=" << false << QList<int>{0b100};
        // B moves from row 1 to row 2 because of the insertion, yet this is no reordering: the
        // matched records A and B still follow each other as before.
        QTest::newRow("added in the middle")
            << QStringList{"A|1", "B|2"} << QStringList{"A|1", "N|9", "B|2"} << "=+=" << false << QList<int>{};
        QTest::newRow("removed") << QStringList{"A|1", "B|2", "C|3"} << QStringList{"A|1", "C|3"} << "== -1" << false
                                 << QList<int>{};
        // Each record finds its equal, so all three are unchanged; the new order is told by the
        // separate flag alone.
        QTest::newRow("same records, another order")
            << QStringList{"A|1", "B|2", "C|3"} << QStringList{"C|3", "A|1", "B|2"} << "===" << true << QList<int>{};
        // The first D meets the first D and is equal. The second D is row 2 in the base and row 1
        // in the other table, and its column 1 goes from 2 to 5, hence "~" and 0b10. X, the base's
        // row 1, has no partner.
        QTest::newRow("duplicate names, n-th with n-th")
            << QStringList{"D|1", "X|0", "D|2"} << QStringList{"D|1", "D|5"} << "=~ -1" << false << QList<int>{0b10};
        QTest::newRow("a third of a name removed")
            << QStringList{"D|1", "D|2", "D|3"} << QStringList{"D|1", "D|2"} << "== -2" << false << QList<int>{};
        // Matching goes by the position among equal names and not by the best fit: D|0 meets the
        // base's D|1 and counts as changed, and the second D counts as added although its cells
        // equal the base's record.
        QTest::newRow("a duplicate added before its first")
            << QStringList{"D|1"} << QStringList{"D|0", "D|1"} << "~+" << false << QList<int>{0b10};
        // Column 3 is the last of the four, so this row catches a comparison that stops one column
        // early.
        QTest::newRow("last column changed")
            << QStringList{"A|1|2|3"} << QStringList{"A|1|2|4"} << "~" << false << QList<int>{0b1000};
        // Names match exactly: "A" is added and "a", the base's row 0, is removed.
        QTest::newRow("names that differ in case")
            << QStringList{"a|1"} << QStringList{"A|1"} << "+ -0" << false << QList<int>{};
        QTest::newRow("everything added")
            << QStringList{} << QStringList{"A|1", "A|1"} << "++" << false << QList<int>{};
        QTest::newRow("everything removed")
            << QStringList{"A|1", "B"} << QStringList{} << " -0 -1" << false << QList<int>{};
    }
    void comparison() {
        QFETCH(QStringList, base);
        QFETCH(QStringList, other);
        QFETCH(QString, states);
        QFETCH(bool, reordered);
        QFETCH(QList<int>, changedColumns);
        constexpr int Columns = 4;
        const CategoryTable baseTable = parsed(tableBytes(base, Columns), Columns);
        const CategoryTable otherTable = parsed(tableBytes(other, Columns), Columns);
        const TableComparison comparison(baseTable, int(base.size()), otherTable, int(other.size()), Columns);
        // The fetched variable `states` hides the function of that name, so the call needs the
        // global scope.
        QCOMPARE(::states(comparison), states);
        QCOMPARE(comparison.reordered(), reordered);
        QList<int> changed;
        for (int row = 0; row < comparison.otherRecords(); ++row) {
            if (comparison.state(row) == RecordState::Changed) {
                // Collects one mask for each changed record, in the order of the other table; the
                // expected list has to follow that order.
                changed << int(comparison.changedColumns(row));
            }
        }
        QCOMPARE(changed, changedColumns);
        // The tables are the same when each other record is "=" and nothing follows. A removed
        // record lengthens the text, as in "== -1", and so breaks the equality; a new order is
        // invisible in the text and needs its own condition.
        QCOMPARE(comparison.same(), states == QString(other.size(), u'=') && !reordered);
    }

    // A long table with a change here and there, one file with CR LF and the other with LF line ends or
    // a stray CR: the cells are compared, not the bytes that hold them.
    void longTablesAndTheirLineEnds() {
        constexpr int Columns = 5;
        QStringList base;
        for (int i = 0; i < 5000; ++i) {
            base << QStringLiteral("R%1|%2|a|b|c").arg(i).arg(i % 7);
        }
        QStringList other = base;
        // 10 % 7 is 3, so column 1 keeps its value and only column 3 differs, "b" against "B": the
        // mask 0b1000 expected below.
        other[10] = QStringLiteral("R10|3|a|B|c");
        other.removeAt(2000);
        // The removal moved the records after R2000 up by one row, and this insertion moves those
        // from row 4000 on back down. R4998 is therefore at row 4998 again when the next line
        // replaces it.
        other.insert(4000, QStringLiteral("New|1"));
        // The same cells as before, with a stray CR after the last one. The record must count as
        // unchanged, whether its line then ends in CR CR LF or in CR LF.
        other[4998] = QStringLiteral("R4998|%1|a|b|c\r").arg(4998 % 7);
        for (const QByteArray& lineEnd : {QByteArray("\r\n"), QByteArray("\n")}) {
            const CategoryTable baseTable = parsed(tableBytes(base, Columns), Columns);
            const CategoryTable otherTable = parsed(tableBytes(other, Columns, lineEnd), Columns);
            const TableComparison comparison(baseTable, int(base.size()), otherTable, int(other.size()), Columns);
            QCOMPARE(comparison.count(RecordState::Changed), 1);
            QCOMPARE(comparison.changedColumns(10), std::uint64_t(0b1000));
            QCOMPARE(comparison.count(RecordState::Added), 1);
            QCOMPARE(comparison.state(4000), RecordState::Added);
            QCOMPARE(QList<int>(comparison.removedRows().begin(), comparison.removedRows().end()), QList<int>{2000});
            // Of the 5000 other records one is changed and one added, which leaves 4998, the one
            // with the stray CR among them.
            QCOMPARE(comparison.count(RecordState::Unchanged), 4998);
            QVERIFY(!comparison.reordered());
        }
    }

    // The report as text: the issue's example, a record added and one removed, a duplicate name, a hidden column
    // and a category one folder lacks, each category with its summary.
    void textReport() {
        Folders folders;
        folders.writeEmpty();
        // Opening for writing truncates the file, so this replaces the empty table written before.
        folders.write("base", Category::Lures,
                      {lure("Rusty Tin Minnow", "9", "2"), lure("Old Spoon", "5", "1"), lure("Twin", "1", "1"),
                       lure("Twin", "2", "1")});
        folders.write("other", Category::Lures,
                      {lure("Rusty Tin Minnow", "12", "3"), lure("Twin", "1", "1"), lure("Twin", "3", "1"),
                       lure("New Frog", "7", "2")});
        // The rod's note is a column that no field shows; its length has a unit and its type a code.
        folders.write("base", Category::Rods,
                      {record(Category::Rods, {{0, "Rod"}, {1, "1"}, {2, "3.5"}, {11, "note"}})});
        folders.write("other", Category::Rods,
                      {record(Category::Rods, {{0, "Rod"}, {1, "2"}, {2, "3.6"}, {11, "other note"}})});
        // With its file gone the other folder counts as having no hooks: the report gives the
        // message and then lists the base's hook as removed.
        QFile::remove(QDir(folders.other()).filePath(QStringLiteral("hooks.st3")));
        folders.write("base", Category::Hooks, {"Hook|fs2"});
        const Run run = diff(folders);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, QString());
        const QString other = folders.other();
        // Compared line by line, so a failure points to the first line that differs. The empty
        // last entry stands for the newline that ends the report. Of the two Twins the first is
        // equal and makes the "1 unchanged"; the second is named with its occurrence, #2.
        QCOMPARE(
            run.out.split(u'\n'),
            (QStringList{
                R"(lures: ~ "Rusty Tin Minnow": Weight in grams 9 -> 12; Type: Plug -> Jerkbait)",
                R"(lures: ~ "Twin" #2: Weight in grams 2 -> 3)",
                R"(lures: + "New Frog")",
                R"(lures: - "Old Spoon")",
                "lures: 1 unchanged, 2 changed, 1 added, 1 removed",
                "flies: no records",
                "hooks: " + other + "/hooks.st3: File not found.",
                R"(hooks: - "Hook")",
                "hooks: 0 unchanged, 0 changed, 0 added, 1 removed",
                "lines: no records",
                "floats: no records",
                "reels: no records",
                "feeders: no records",
                R"(rods: ~ "Rod": Rod type float rod -> ledger rod; length 3.5 m -> 3.6 m; column 11 note -> other note)",
                "rods: 0 unchanged, 1 changed, 0 added, 0 removed",
                "baits: no records",
                "gbaits: no records",
                "",
            }));
    }

    // The three formats of one change, one record added and one removed, and the order of a category said once.
    void formats_data() {
        QTest::addColumn<OutputFormat>("format");
        QTest::addColumn<QString>("expected");
        // An empty cell is written as "" so that the arrow has something on its left, while other
        // values stand without quotes, even one that contains quotes itself.
        QTest::newRow("text") << OutputFormat::Text
                              << "feeders: ~ \"Cage\": Weight 10 -> 12; Creator: \"\" -> Me, \"Inc\"\n"
                                 "feeders: + \"Bomb\"\n"
                                 "feeders: - \"Open\"\n"
                                 "feeders: 1 unchanged, 1 changed, 1 added, 1 removed; the records in another order\n";
        // A changed record takes one row for each changed field, so Cage appears twice. The value
        // with a comma and quotes is quoted as a whole, with its inner quotes doubled.
        QTest::newRow("csv") << OutputFormat::Csv
                             << "Category,Change,Name,Occurrence,Field,Old,New\r\n"
                                "feeders,changed,Cage,1,Weight,10,12\r\n"
                                "feeders,changed,Cage,1,Creator,,\"Me, \"\"Inc\"\"\"\r\n"
                                "feeders,added,Bomb,1,,,\r\n"
                                "feeders,removed,Open,1,,,\r\n"
                                "feeders,reordered,,,,,\r\n";
        // An old cell that was empty is "", while a field that does not apply is null: for added
        // and removed records the field and both values, for the reordering also the name and the
        // occurrence.
        QTest::newRow("json")
            << OutputFormat::Json
            << "[\n"
               R"({"category": "feeders", "change": "changed", "name": "Cage", "occurrence": 1, "field": "Weight", )"
               R"("old": "10", "new": "12"},)"
               "\n"
               R"({"category": "feeders", "change": "changed", "name": "Cage", "occurrence": 1, "field": "Creator", )"
               "\"old\": \"\", \"new\": \"Me, \\\"Inc\\\"\"},"
               "\n"
               R"({"category": "feeders", "change": "added", "name": "Bomb", "occurrence": 1, "field": null, )"
               R"("old": null, "new": null},)"
               "\n"
               R"({"category": "feeders", "change": "removed", "name": "Open", "occurrence": 1, "field": null, )"
               R"("old": null, "new": null},)"
               "\n"
               R"({"category": "feeders", "change": "reordered", "name": null, "occurrence": null, "field": null, )"
               R"("old": null, "new": null})"
               "\n]\n";
    }
    void formats() {
        QFETCH(OutputFormat, format);
        QFETCH(QString, expected);
        Folders folders;
        folders.write("base", Category::Feeders, {"Cage||10", "Open||1", "Flat||2"});
        // Cage changes in columns 2 and 6, Bomb is new and Open is gone. Flat is equal but now
        // stands before Cage, and this swap of two matched records is what makes the category
        // reordered.
        folders.write("other", Category::Feeders, {"Flat||2", "Cage||12||||Me, \"Inc\"", "Bomb||3"});
        const Run run = diff(folders, format, {Category::Feeders});
        QCOMPARE(run.out, expected);
        QCOMPARE(run.status, 1);
        // The text was compared with a literal above, which could itself be malformed; parsing
        // shows that what is expected really is JSON.
        if (format == OutputFormat::Json) {
            QJsonParseError error;
            QJsonDocument::fromJson(run.out.toUtf8(), &error);
            QCOMPARE(error.error, QJsonParseError::NoError);
        }
    }

    void exitStatus_data() {
        QTest::addColumn<QStringList>("base");  // feeders
        QTest::addColumn<QStringList>("other"); // feeders; null: the file is missing
        QTest::addColumn<int>("status");
        QTest::newRow("the same") << QStringList{"A|1"} << QStringList{"A|1"} << 0;
        QTest::newRow("a cell changed") << QStringList{"A|1"} << QStringList{"A|2"} << 1;
        // No record differs here, yet a new order alone already counts as a difference.
        QTest::newRow("same records, another order") << QStringList{"A", "B"} << QStringList{"B", "A"} << 1;
        QTest::newRow("a category missing") << QStringList{"A"} << QStringList() << 2;
    }
    void exitStatus() {
        QFETCH(QStringList, base);
        QFETCH(QStringList, other);
        QFETCH(int, status);
        Folders folders;
        folders.write("base", Category::Feeders, base);
        // An empty list means that no file is written, so this table of cases cannot express a
        // file with zero records.
        if (!other.isEmpty()) {
            folders.write("other", Category::Feeders, other);
        }
        QCOMPARE(diff(folders, OutputFormat::Text, {Category::Feeders}).status, status);
    }

    // A category missing in one folder is said in the report's text; with CSV and JSON, which hold records
    // alone, on the error output.
    void unreadableCategoryBesideData() {
        Folders folders;
        folders.write("base", Category::Feeders, {"A"});
        folders.write("base", Category::Rods, {"R"});
        folders.write("other", Category::Rods, {"R"});
        const Run run = diff(folders, OutputFormat::Csv, {Category::Feeders, Category::Rods});
        // The rods could be compared and feeders has a removed record, so the status is 1, unlike
        // the 2 that exitStatus() expects when the only category asked for lacks a file.
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QStringLiteral("Category,Change,Name,Occurrence,Field,Old,New\r\n"
                                         "feeders,removed,A,1,,,\r\n"));
        QCOMPARE(run.err, "brenk-rudida: feeders: " + folders.other() + "/feeders.st3: File not found.\n");
    }

    // Terminal controls in a cell are escaped in the text, as check escapes them.
    void terminalControlsEscaped() {
        Folders folders;
        // The name holds a raw escape character and is the same on both sides, so the records
        // match; only the weight differs, with a bell character at its end. Both must come out as
        // visible \x text.
        folders.write("base", Category::Feeders, {"A\x1b[2J||1"});
        folders.write("other", Category::Feeders, {"A\x1b[2J||2\x07"});
        const Run run = diff(folders, OutputFormat::Text, {Category::Feeders});
        QCOMPARE(run.out.section(u'\n', 0, 0), QStringLiteral("feeders: ~ \"A\\x1b[2J\": Weight 1 -> 2\\x07"));
    }

    // The program as a script runs it: its arguments, exit statuses and write errors.
    void shell_data() {
        QTest::addColumn<QString>("script"); // "$P" is the program, run where "base" and "other" are
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // a part of standard output
        QTest::addColumn<QString>("err"); // all of standard error
        QTest::newRow("differ") << R"("$P" diff base other feeders)" << 1 << "feeders: ~ \"Lure 0\": Weight 1 -> 2\n"
                                << "";
        // Each path names a table file, but its folder is what counts: the rods are compared
        // although the second path names the feeders.
        QTest::newRow("table files for folders")
            << R"("$P" diff base/rods.st3 other/feeders.st3 rods)" << 0 << "rods: the same 1 record\n"
            << "";
        QTest::newRow("json") << R"("$P" diff --format json base other rods)" << 0 << "[]\n"
                              << "";
        QTest::newRow("no such folder") << R"("$P" diff base nowhere)" << 2 << ""
                                        << "brenk-rudida: no such file or folder: nowhere\n"
                                           "Try 'brenk-rudida diff --help' for more information.\n";
        QTest::newRow("one folder only") << R"("$P" diff base)" << 2 << ""
                                         << "brenk-rudida: diff needs two tables folders: BASE and OTHER\n"
                                            "Try 'brenk-rudida diff --help' for more information.\n";
        QTest::newRow("unknown category") << R"("$P" diff base other worms)" << 2 << ""
                                          << "brenk-rudida: unknown category 'worms': lures, flies, hooks, lines, "
                                             "floats, reels, feeders, rods, baits, gbaits\n"
                                             "Try 'brenk-rudida diff --help' for more information.\n";
        QTest::newRow("bad format") << R"("$P" diff --format xml base other)" << 2 << ""
                                    << "brenk-rudida: unknown format 'xml': text or csv or json\n"
                                       "Try 'brenk-rudida diff --help' for more information.\n";
        // Neither folder has the table, so nothing was compared and the status is 2. The message
        // is part of the text report, so standard error stays empty.
        QTest::newRow("nothing to compare") << R"(mkdir -p none1 none2; "$P" diff none1 none2 feeders)" << 2
                                            << "feeders: none1/feeders.st3: File not found."
                                            << "";
        QTest::newRow("help") << R"("$P" help diff)" << 0 << "Usage: brenk-rudida diff [options] BASE OTHER"
                              << "";
        // On Linux each write to /dev/full fails for lack of space, so the program has to notice
        // the failed write and must not end with the status of the comparison.
        QTest::newRow("to a full disk") << R"("$P" diff base other >/dev/full)" << 2 << ""
                                        << "brenk-rudida: write error: No space left on device\n";
        QTest::newRow("output closed") << R"("$P" diff base other >&-)" << 2 << ""
                                       << "brenk-rudida: write error: Bad file descriptor\n";
        // head leaves after one byte, and the next write to the pipe kills the program with
        // SIGPIPE, signal 13, which the shell reports as 128 + 13 = 141. PIPESTATUS gives the
        // program's own status in place of head's.
        QTest::newRow("closed pipe") << R"("$P" diff base other | head -c 1 >/dev/null; exit ${PIPESTATUS[0]})"
                                     << 128 + 13 << ""
                                     << "";
        // An ignored signal stays ignored in the processes the shell starts, so here the write
        // fails with an error instead of killing the program, which then has to report it and end
        // with 2.
        QTest::newRow("closed pipe, SIGPIPE ignored") << R"(trap '' PIPE
                                                           "$P" diff base other | head -c 1 >/dev/null
                                                           exit ${PIPESTATUS[0]})"
                                                      << 2 << ""
                                                      << "brenk-rudida: write error: Broken pipe\n";
    }
    void shell() {
        QFETCH(QString, script);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        Folders folders;
        folders.writeEmpty();
        folders.write("base", Category::Rods, {"Rod|1"});
        folders.write("other", Category::Rods, {"Rod|1"});
        // More changes than any pipe's buffer holds.
        QStringList base;
        QStringList other;
        for (int i = 0; i < 5000; ++i) {
            // Each pair gives a report line of 35 to 38 bytes, together about 189,000. Linux pipes
            // usually hold 65,536, so the program is still writing when head has gone; with a few
            // records the closed pipe cases would end before the pipe breaks.
            base << QStringLiteral("Lure %1||1").arg(i);
            other << QStringLiteral("Lure %1||2").arg(i);
        }
        folders.write("base", Category::Feeders, base);
        folders.write("other", Category::Feeders, other);
        QProcess shell;
        // The scripts name "base" and "other" relative to this folder, and the expected messages
        // repeat the paths as given.
        shell.setWorkingDirectory(folders.root());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // BRENK_PROGRAM comes from the build and must be a string literal. Passed through the
        // environment and quoted as "$P", the path may contain spaces.
        environment.insert(QStringLiteral("P"), QStringLiteral(BRENK_PROGRAM));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folders.root());
        // The command has to work where there is no X display, as in a script on a server.
        environment.remove(QStringLiteral("DISPLAY"));
        shell.setProcessEnvironment(environment);
        // PIPESTATUS belongs to bash, so a plain sh would not do for the pipe cases.
        shell.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
        QVERIFY(shell.waitForFinished(60000));
        const QString shownOut = QString::fromUtf8(shell.readAllStandardOutput());
        // Only a part is looked for, so a case whose `out` is empty accepts any output. The
        // message is cut to 2000 characters because the full report is very long.
        QVERIFY2(shownOut.contains(out), qPrintable(shownOut.left(2000)));
        // Compared as a whole and before the status, so a failing run shows its error text first.
        QCOMPARE(QString::fromUtf8(shell.readAllStandardError()), err);
        QCOMPARE(shell.exitCode(), status);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDiff)
#include "tst_diff.moc"
