/*
 * Checks how the bytes of a table file become the cells of a CategoryTable, from the count on the
 * first line to files of several megabytes. Most cases build the bytes in memory and hand them to
 * parseTable, whose result then serves as the measure for the other ways in: the parser fed piece
 * by piece, the column readers, and the loader that reads from disk. The data rows of the file
 * shapes are passed on from one test to the next, so a shape added once is tried on the parser, on
 * the pieces and on the readers. The last cases write real files to a temporary folder and check
 * the error messages and what a failed load leaves behind.
 */
#include "HostileFiles.h"
#include "app/core/AppError.h"
#include "tables/TableLoader.h"
#include "tables/TableParser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TableLoader::parseCountToken;
using TableLoader::parseTable;

namespace {

// Latin-1 turns each byte into one character, so no byte of a cell is lost or merged before the
// comparison. A cell outside the table gives an empty view, which compares equal to QString().
QString cell(const CategoryTable& table, int column, int row) {
    const std::string_view text = table.cell(column, row);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The bytes of a table file: the count line, then one line per cell.
std::string tableFile(const std::string& countLine, const QStringList& lines, const char* lineEnd = "\r\n") {
    // The count line gets the same line end as the cells. Nothing checks that the count fits the
    // number of lines, so cases can make files that are too short or too long.
    std::string bytes = countLine + lineEnd;
    for (const QString& line : lines) {
        bytes += line.toStdString() + lineEnd;
    }
    return bytes;
}

} // namespace

// Each case makes its own table, so none depends on what another has loaded.
class TestTableLoader : public QObject {
    Q_OBJECT

private slots:
    void countToken_data() {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << QByteArray("25") << true << 25;
        QTest::newRow("plusSign") << QByteArray("+7") << true << 7;
        QTest::newRow("dollarHex") << QByteArray("$1F") << true << 31;
        QTest::newRow("zeroXHex") << QByteArray("0x1F") << true << 31;
        QTest::newRow("xHex") << QByteArray("X1f") << true << 31;
        // Hex digits fill the 32 bits as they stand, sign bit included, so eight F's are -1 and
        // not an overflow.
        QTest::newRow("hexHighBitNegative") << QByteArray("$FFFFFFFF") << true << -1;
        // This is 2 to the power of 32, one bit more than fits. The next row has even more digits
        // but is valid, as its leading zeros add nothing.
        QTest::newRow("hexNineDigits") << QByteArray("$100000000") << false << 0;
        QTest::newRow("hexLeadingZeros") << QByteArray("$000000001F") << true << 31;
        // Written as a long long because 2147483648 does not fit an int before the minus sign is
        // applied.
        QTest::newRow("minimum") << QByteArray("-2147483648") << true << int(-2147483648LL);
        QTest::newRow("maximum") << QByteArray("2147483647") << true << 2147483647;
        QTest::newRow("pastMaximum") << QByteArray("2147483648") << false << 0;
        QTest::newRow("digitsThenLetters") << QByteArray("12abc") << false << 0;
        QTest::newRow("decimalPoint") << QByteArray("1.5") << false << 0;
        QTest::newRow("signAlone") << QByteArray("-") << false << 0;
        QTest::newRow("dollarAlone") << QByteArray("$") << false << 0;
        // The literal is split because a hex escape takes every hex digit after it: written in one
        // piece, the 5 would become part of the last escape.
        QTest::newRow("byteOrderMark") << QByteArray("\xEF\xBB\xBF"
                                                     "5")
                                       << false << 0;
        QTest::newRow("twoSigns") << QByteArray("--5") << false << 0;
    }
    void countToken() {
        QFETCH(QByteArray, token);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const auto parsed = parseCountToken(std::string_view(token.constData(), std::size_t(token.size())));
        QCOMPARE(parsed.has_value(), valid);
        // The value is compared just for valid tokens; the 0 in the failing rows is not looked at.
        if (valid) {
            QCOMPARE(*parsed, value);
        }
    }

    void cellsAreReadColumnByColumn() {
        // Two reels of 14 columns: names first, then column 1 for both rows, ...
        QStringList lines;
        // 14 columns of 2 rows need 28 lines. The cell at a column and row is line column * 2 +
        // row + 1, so column 13, row 1 is 13 * 2 + 1 + 1 = 28, the last one.
        for (int i = 1; i <= 28; ++i) {
            lines << QStringLiteral("line%1").arg(i);
        }
        CategoryTable table;
        QCOMPARE(parseTable(tableFile("2", lines), 14, table), 2);
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(cell(table, 0, 0), QStringLiteral("line1"));
        QCOMPARE(cell(table, 0, 1), QStringLiteral("line2"));
        QCOMPARE(cell(table, 1, 0), QStringLiteral("line3"));
        QCOMPARE(cell(table, 1, 1), QStringLiteral("line4"));
        QCOMPARE(cell(table, 13, 1), QStringLiteral("line28"));
        // One column or one row past the end reads as empty and raises nothing.
        QCOMPARE(cell(table, 14, 0), QString());
        QCOMPARE(cell(table, 0, 2), QString());
    }

    void fileShapes_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        // The count ends at the first blank; the words after it belong to the count line and do
        // not become a cell.
        QTest::newRow("wordsAfterCount") << QByteArray("3 records here\r\na\r\nb\r\nc\r\n") << 1 << 3 << 3 << 0 << 2
                                         << "c";
        QTest::newRow("emptyLinesBeforeCount")
            << QByteArray("\r\n\r\n5\r\nfirst\r\n") << 2 << 5 << 5 << 0 << 0 << "first";
        QTest::newRow("lfLineEnds") << QByteArray("2\na\nb\nc\nd\n") << 2 << 2 << 2 << 1 << 1 << "d";
        // A CR that no LF follows is dropped and does not end the line, so "ab" and "c" are one
        // cell and "x" is the next.
        QTest::newRow("strayCr") << QByteArray("1\r\nab\rc\r\nx\r\n") << 2 << 1 << 1 << 0 << 0 << "abc";
        QTest::newRow("crBeforeCrLf") << QByteArray("1\r\nab\r\r\nx\r\n") << 2 << 1 << 1 << 0 << 0 << "ab";
        QTest::newRow("blanksKept") << QByteArray("1\r\n  spaced  \r\n") << 1 << 1 << 1 << 0 << 0 << "  spaced  ";
        QTest::newRow("lastLineWithoutEnd") << QByteArray("1\r\nname\r\nlast") << 2 << 1 << 1 << 1 << 0 << "last";
        // Without a count the result is 0, yet the table has one row: a table is not left without
        // rows.
        QTest::newRow("emptyFile") << QByteArray() << 3 << 0 << 1 << 0 << 0 << "";
        QTest::newRow("onlyBlanks") << QByteArray(" \r\n\t\r\n") << 3 << 0 << 1 << 0 << 0 << "";
        // The count returned is 0 as written, while the cells are laid out for one row: "n" is
        // column 0 and "v" column 1.
        QTest::newRow("countZeroFillsOneRow") << QByteArray("0\r\nn\r\nv\r\n") << 2 << 0 << 1 << 1 << 0 << "v";
        // A negative count is handed back unchanged, and the layout again falls to one row.
        QTest::newRow("negativeCount") << QByteArray("-3\r\nn\r\nv\r\n") << 2 << -3 << 1 << 1 << 0 << "v";
        // With 100 rows declared, the second line is row 1 of column 0, not column 1. What decides
        // is the count in the file, not how many lines follow it.
        QTest::newRow("shortFile") << QByteArray("100\r\na\r\nb\r\n") << 5 << 100 << 100 << 0 << 1 << "b";
        QTest::newRow("pastShortFile") << QByteArray("100\r\na\r\nb\r\n") << 5 << 100 << 100 << 0 << 2 << "";
        QTest::newRow("extraLinesIgnored") << QByteArray("1\r\na\r\nb\r\nextra\r\n") << 2 << 1 << 1 << 2 << 0 << "";
        // Ctrl-Z ends its cell but not the file: "cd" is dropped, and the next row reads the
        // following line as usual. The literal is split because c and d are hex digits.
        QTest::newRow("ctrlZCutsCell") << QByteArray("1\r\nab\x1A"
                                                     "cd\r\nnext\r\n")
                                       << 2 << 1 << 1 << 0 << 0 << "ab";
        QTest::newRow("ctrlZLinesAfterRead") << QByteArray("1\r\nab\x1A"
                                                           "cd\r\nnext\r\n")
                                             << 2 << 1 << 1 << 1 << 0 << "next";
        // Before the count, Ctrl-Z leaves nothing to read as a number, so the file counts as one
        // without a count, although a 5 follows.
        QTest::newRow("ctrlZBeforeCount") << QByteArray("\x1A"
                                                        "5\r\na\r\n")
                                          << 1 << 0 << 1 << 0 << 0 << "";
        // The eight cells end exactly at "h"; the line after them must neither replace it nor
        // shift it.
        QTest::newRow("lastLineOnCheckpoint")
            << QByteArray("8\na\nb\nc\nd\ne\nf\ng\nh\nignored\n") << 1 << 8 << 8 << 0 << 7 << "h";
        // Eleven columns of one row, so column 9 is the tenth cell line. The stray CR in it has to
        // go without moving the lines around it.
        QTest::newRow("strayCrPastCheckpoint")
            << QByteArray("1\n0\n1\n2\n3\n4\n5\n6\n7\n8\n9\rx\n10\n") << 11 << 1 << 1 << 9 << 0 << "9x";
        // The token is cut after 32 bytes, which end at the 7, so the three nines are not read and
        // the count is 7.
        QTest::newRow("tokenCutAt32Bytes")
            << QByteArray("00000000000000000000000000000007999\r\na\r\n") << 1 << 7 << 7 << 0 << 0 << "a";
    }
    void fileShapes() {
        QFETCH(QByteArray, file);
        QFETCH(int, columns);
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, expected);
        CategoryTable table;
        // The count returned and the rows of the table are compared apart, as they differ when the
        // count is zero or negative.
        QCOMPARE(parseTable(file.toStdString(), columns, table), count);
        QCOMPARE(table.rowCount(), rows);
        QCOMPARE(cell(table, column, row), expected);
    }

    // A file read a piece at a time, each piece parsed as it comes, gives the table that the whole
    // file gives, wherever the pieces end: inside the count line, between a CR and its LF, inside
    // the sixteen bytes compared at once.
    void piecesReadLikeTheWhole_data() {
        // Takes over all the shapes above. The rows added here must fill the same seven columns,
        // though the tests that use them fetch just the file and the number of columns.
        fileShapes_data();
        // 40 rows of 3 columns take exactly the 120 lines made here, so each odd line falls in a
        // cell that the comparison can reach.
        std::string mixed = "40\r\n";
        for (int line = 0; line < 120; ++line) {
            mixed += std::to_string(line);
            mixed += line % 7 == 3 ? "\r" : (line % 11 == 5 ? "\x1A" : "");
            mixed += line % 5 == 0 ? "\n" : "\r\n";
        }
        QTest::newRow("oddBytesEverywhere") << QByteArray::fromStdString(mixed) << 3 << 40 << 40 << 0 << 0 << "0";
        std::string lines = "100\r\n";
        // As 37 and 150 share no factor, the first 150 lines take each length from 0 to 149 once:
        // 0, 37, 74, 111, 148, 35 and so on. Long and short lines thus follow each other closely.
        for (int line = 0; line < 300; ++line) {
            // Lines of every length from none to well past sixty-four bytes, ending in CR LF or LF.
            lines += std::string(std::size_t((line * 37) % 150), char('a' + line % 26));
            lines += line % 4 == 0 ? "\n" : "\r\n";
        }
        QTest::newRow("longAndShortLines") << QByteArray::fromStdString(lines) << 3 << 100 << 100 << 0 << 0 << "";
        // The blank line is 70 bytes long, so in small pieces the count is found many feeds after
        // the start. The file also ends in a CR with no LF after it.
        QTest::newRow("blankCountLine") << QByteArray::fromStdString(std::string(70, ' ') + "\n\n  2  \r\nx\ry\r\nz\r")
                                        << 1 << 2 << 2 << 1 << 0 << "";
    }
    void piecesReadLikeTheWhole() {
        QFETCH(QByteArray, file);
        QFETCH(int, columns);
        CategoryTable whole;
        const std::int32_t count = parseTable(file.toStdString(), columns, whole);
        // Sizes of 1 to 3 bytes split every pair of CR and LF somewhere; 16, 17 and 33 end on, or
        // one past, a multiple of sixteen.
        for (const std::size_t piece : {1, 2, 3, 16, 17, 33}) {
            TableParser parser(columns);
            FileBytes bytes{std::string_view(file.constData(), std::size_t(file.size()))};
            // The second argument of feed is the number of bytes there are so far, not the size of
            // the new piece, and the pointer stays at the start of the file. With pieces of 16,
            // the calls say 16, 32, 48.
            for (std::size_t available = std::min(piece, bytes.size()); available < bytes.size(); available += piece) {
                parser.feed(bytes.data(), available);
            }
            // The loop stops short of the full size, so this call hands over the end of the file.
            // For an empty file it is the one call made.
            parser.feed(bytes.data(), bytes.size());
            CategoryTable pieces;
            // The bytes are moved into finish, so they must not be used after this line; the table
            // is filled here and not while feeding.
            QCOMPARE(parser.finish(std::move(bytes), pieces), count);
            QCOMPARE(pieces.lineCount(), whole.lineCount());
            QCOMPARE(pieces.cellsStart(), whole.cellsStart());
            // Goes one column past the last, and one row past it in small tables, so that the
            // empty cells outside are compared as well. The limit of 50 keeps files with large
            // counts quick.
            for (int column = 0; column <= columns; ++column) {
                for (int row = 0; row <= std::min(whole.rowCount(), 50); ++row) {
                    QVERIFY2(pieces.cell(column, row) == whole.cell(column, row),
                             qPrintable(QStringLiteral("piece %1, cell %2,%3").arg(piece).arg(column).arg(row)));
                }
            }
        }
    }

    // Export and check read whole columns: cell after cell, or a block of rows at once.
    void columnReadersGiveTheCells_data() { piecesReadLikeTheWhole_data(); }
    void columnReadersGiveTheCells() {
        QFETCH(QByteArray, file);
        QFETCH(int, columns);
        CategoryTable table;
        parseTable(file.toStdString(), columns, table);
        // Three rows more than the table has, or than the first 50, so the readers are also driven
        // past the end of small tables.
        const int rows = std::min(table.rowCount(), 50) + 3;
        // Starts at -1 and ends one past the last column: a reader for a column that does not
        // exist has to give empty cells.
        for (int column = -1; column <= columns; ++column) {
            CategoryTable::ColumnReader oneByOne = table.readColumn(column);
            CategoryTable::ColumnReader inBlocks = table.readColumn(column);
            // Room for four rows at two slots each. The blocks are written to every second slot,
            // as when two columns are filled side by side.
            std::vector<std::string_view> block(2 * 4);
            for (int first = 0; first < rows; first += 4) {
                const int count = std::min(4, rows - first);
                // The last argument is the step between the slots: the rows go to 0, 2, 4 and 6.
                // The last block may be shorter, so count is passed and not a fixed 4.
                inBlocks.read(count, block.data(), 2);
                for (int i = 0; i < count; ++i) {
                    const int row = first + i;
                    const std::string_view expected = row < table.rowCount() ? table.cell(column, row) : "";
                    const QByteArray where = QStringLiteral("cell %1,%2").arg(column).arg(row).toUtf8();
                    QVERIFY2(oneByOne.next() == expected, where.constData());
                    QVERIFY2(block[std::size_t(2 * i)] == expected, where.constData());
                }
            }
            // A reader may start at any row, as the threads of an export do.
            for (const int from : {1, 5, rows}) {
                // The start may lie past the table too: the last value of from is beyond the rows
                // of a small table, and the reader must then give empty cells from its first call.
                CategoryTable::ColumnReader fromRow = table.readColumn(column, from);
                for (int row = from; row < from + 3; ++row) {
                    const std::string_view expected = row < table.rowCount() ? table.cell(column, row) : "";
                    QVERIFY2(fromRow.next() == expected, qPrintable(QStringLiteral("cell %1,%2").arg(column).arg(row)));
                }
            }
        }
    }

    void longCellIsStoredWhole() {
        // 1000 characters, to show that a cell is not cut at some fixed length.
        const QString longLine(1000, u'x');
        CategoryTable table;
        parseTable(tableFile("1", {longLine, QStringLiteral("v")}), 2, table);
        QCOMPARE(cell(table, 0, 0), longLine);
    }

    void hugeDeclaredCountCostsNothing() {
        QStringList lines;
        for (int i = 0; i < 10; ++i) {
            lines << QStringLiteral("cell%1").arg(i);
        }
        CategoryTable table;
        const std::string file = tableFile("2147483647", lines);
        // The largest count an int can hold, times 53 columns, is over a hundred thousand million
        // cells. The place of a cell therefore has to be worked out in more than 32 bits.
        QCOMPARE(parseTable(file, 53, table), 2147483647);
        QCOMPARE(table.rowCount(), 2147483647);
        QCOMPARE(cell(table, 0, 9), QStringLiteral("cell9"));
        QCOMPARE(cell(table, 52, 2147483646), QString());
        // Under 4096 bytes for all those rows: memory goes by the ten lines in the file, not by
        // the count declared in it.
        QVERIFY(table.memoryUsage() < 4096);
        // A search down a column can stop where the file's lines end.
        QCOMPARE(table.rowsWithText(0), 10);
        QCOMPARE(table.rowsWithText(1), 0);
    }

    void badCountLeavesTableAsItWas() {
        CategoryTable table;
        parseTable(tableFile("1", {QStringLiteral("kept")}), 1, table);
        // The count is refused before anything in the table is replaced, so the record loaded
        // earlier is still there afterwards.
        QVERIFY_THROWS_EXCEPTION(AppError, parseTable(tableFile("1.5", {QStringLiteral("new")}), 1, table));
        QCOMPARE(cell(table, 0, 0), QStringLiteral("kept"));
    }

    void fileErrors_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("missingFile") << "none"
                                     << "File not found";
        QTest::newRow("folderOfThatName") << "folder"
                                          << "File access denied";
        // Opening a pipe that nobody writes to can wait without end, so the loader has to turn it
        // down instead of reading it.
        QTest::newRow("fifoWithoutWriter") << "fifo"
                                           << "File access denied";
        // Such a source has no end, so reading until the bytes run out would not return.
        QTest::newRow("symlinkToEndlessZeros") << "/dev/zero"
                                               << "File access denied";
        QTest::newRow("symlinkToRandomBytes") << "/dev/urandom"
                                              << "File access denied";
        QTest::newRow("badCount") << "badCount"
                                  << "Invalid numeric input";
        // The window's own messages for what the system reports by number.
        QTest::newRow("symlinkLoop") << "loop"
                                     << "I/O error 40";
        QTest::newRow("sparseFileOver4GiB") << "5 GiB"
                                            << "I/O error 27";
    }
    void fileErrors() {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The same path serves all the setups; each puts something different there, and "none"
        // leaves it empty.
        const QString path = dir.filePath(QStringLiteral("reels.st3"));
        if (setup == u"folder") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("reels.st3")));
        } else if (setup == u"badCount") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\xEF\xBB\xBF"
                       "2\r\n");
        } else if (setup == u"loop") {
#ifdef Q_OS_WIN
            QSKIP("Qt links files on Windows with shortcuts, which the system does not follow");
#endif
            // The link names itself, so following it leads back to the link again.
            QVERIFY(QFile::link(QStringLiteral("reels.st3"), path));
        } else if (setup == u"5 GiB") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("2\r\n");
            // Setting the size makes a file of 5 GiB without writing that much. The 64-bit type is
            // needed, as 5 << 30 does not fit an int.
            QVERIFY(file.resize(qint64(5) << 30));
        } else if (setup != u"none") {
            MAKE_HOSTILE_FILE(path, setup);
        }
        CategoryTable table;
        // 99 is a value that no setup could load, so finding it afterwards shows that the failed
        // load left the count alone.
        std::int32_t count = 99;
        try {
            TableLoader::LoadCategoryTable(path.toStdString(), 14, table, count);
            QFAIL("no error raised");
        } catch (const AppError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
        QCOMPARE(count, 99);
        // One row is what a new table has: nothing of the file reached it before the error.
        QCOMPARE(table.rowCount(), 1);
    }

    void loadsFromFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hooks.st3"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Three lines for 2 rows of 15 columns: the names fill column 0, "H1" is column 1, row 0,
        // and every cell after it is empty.
        file.write(tableFile("2", {QStringLiteral("Hook A"), QStringLiteral("Hook B"), QStringLiteral("H1")}).c_str());
        // Closed before loading, since bytes still held in the buffer of QFile would be missing
        // from the file on disk.
        file.close();
        CategoryTable table;
        std::int32_t count = 0;
        TableLoader::LoadCategoryTable(path.toStdString(), 15, table, count);
        QCOMPARE(count, 2);
        QCOMPARE(cell(table, 0, 1), QStringLiteral("Hook B"));
        QCOMPARE(cell(table, 1, 0), QStringLiteral("H1"));
        QCOMPARE(cell(table, 1, 1), QString());
    }

    // A large file is read on a thread of its own while the parse follows it: the table is the
    // same as from the bytes parsed whole, odd bytes, lines past the cells and all.
    void largeFileLoadsLikeItsBytes() {
        // 300000 rows of 2 columns use 600000 lines. At about 12 or 13 bytes a line, nine
        // megabytes hold some 750000, so the file goes on well past its last cell.
        std::string bytes = "300000\r\n";
        for (int line = 0; bytes.size() < 9 * 1024 * 1024; ++line) {
            bytes += "cell " + std::to_string(line);
            bytes += line % 100003 == 7 ? "\r" : (line % 200003 == 11 ? "\x1A" : "");
            bytes += line % 3 == 0 ? "\n" : "\r\n";
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lures.st3"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The number of bytes written is checked, as a full disk would otherwise show up later as
        // a difference between the tables.
        QCOMPARE(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
        file.close();
        CategoryTable loaded;
        std::int32_t count = 0;
        TableLoader::LoadCategoryTable(path.toStdString(), 2, loaded, count);
        CategoryTable parsed;
        QCOMPARE(count, parseTable(bytes, 2, parsed));
        QCOMPARE(loaded.lineCount(), parsed.lineCount());
        QVERIFY(loaded.fileBytes() == parsed.fileBytes());
        // Comparing every 997th line keeps the test quick; the line counts and the bytes as a
        // whole are compared above.
        for (std::size_t line = 0; line < parsed.lineCount(); line += 997) {
            QVERIFY2(loaded.line(line) == parsed.line(line), qPrintable(QString::number(line)));
        }
        for (int row : {7, 11, 299999}) {
            QVERIFY(loaded.cell(0, row) == parsed.cell(0, row));
            QVERIFY(loaded.cell(1, row) == parsed.cell(1, row));
        }
    }
};

// No application object is made: the cases here need no event loop and no window.
QTEST_APPLESS_MAIN(TestTableLoader)
#include "tst_tableloader.moc"
