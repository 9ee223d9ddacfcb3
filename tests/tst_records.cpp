// The records as rows: their columns, the filter language, and filtering and sorting over a table.
// The table of lures below is small and read as the loader reads a file; each case names the fault
// it catches.
#include "pages/categories/Categories.h"
#include "pages/records/RecordQuery.h"
#include "tables/CategoryTable.h"
#include "tables/TableLoader.h"

#include <QCollator>
#include <QSet>
#include <QTest>
#include <cmath>
#include <numeric>

namespace {

// Six lures, cell by cell: name, type code, weight, what they imitate, the number of hooks.
struct Lure {
    // The row of a lure in this array is its row number in every expected list below, so a lure
    // added, dropped or moved shifts those lists.
    const char* name;
    const char* type;
    // The weights differ in form on purpose: whole, with a comma, with a point, empty, and with a
    // unit. The number filters and the sort by weight rely on this mix.
    const char* weight;
    // "Bleak" and "bleak" differ in case alone, so they tie under caseBlindCollator, and the empty
    // cell of Tiny shows where a sort puts rows without text.
    const char* imitate;
    const char* hooks;
};
const Lure Lures[] = {
    {"Silver Minnow", "1", "7", "Bleak", "2"},
    {"Red Devil", "2", "12,5", "Roach", "1"},
    {"Bleak Jerk", "3", "9.5", "bleak", "2"},
    {"Deep Diver", "2", "", "Perch", "1"},
    {"Tiny", "1", "3 g", "", "2"},
    {"Big Spoon", "9", "20", "Roach", "1"},
};
// Taken from the array, so the count line of the table and the row lists grow with it.
constexpr int LureCount = int(std::size(Lures));

// The lures as a table file, loaded as the program loads one: the other columns empty.
const CategoryTable& lureTable() {
    // Built on the first call and shared from then on: the cases get a const reference to one
    // table, so none can change what the next one sees.
    static const CategoryTable table = [] {
        const int columns = describe(Category::Lures).columns;
        std::string bytes = std::to_string(LureCount) + "\r\n";
        // Columns outside, lures inside: a table file holds all the names first, then the whole
        // second column, and so on. With the loops swapped, the cells would land in the wrong
        // columns.
        for (int column = 0; column < columns; ++column) {
            for (const Lure& lure : Lures) {
                const char* cells[] = {lure.name, lure.type, lure.weight, lure.imitate, lure.hooks};
                // The lures fill the first five columns; the test on column keeps cells from being
                // read past its end. The later columns still need a line each, though an empty
                // one, to keep the file's shape.
                bytes += column < 5 ? cells[column] : "";
                bytes += "\r\n";
            }
        }
        CategoryTable loaded;
        TableLoader::parseTable(std::move(bytes), columns, loaded);
        return loaded;
    }();
    return table;
}

const CategoryDescription& lures() {
    return describe(Category::Lures);
}

const std::vector<RecordColumn>& lureColumns() {
    return recordColumns(lures());
}

// The result is used as an index without a check, so the name given must be one that the lures
// have.
int columnNamed(const QString& shortName) {
    return findColumn(lureColumns(), shortName).column;
}

// A collator that holds "Bleak" and "bleak" equal, so that ties show.
QCollator caseBlindCollator() {
    // The locale is fixed to English, so the expected orders do not hang on the locale of the
    // machine that runs the tests.
    QCollator collator{QLocale(QLocale::English)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// The data tables hold their expected rows as QList<int>, so results are turned into the same type
// for QCOMPARE.
QList<int> toList(const std::vector<int>& rows) {
    return QList<int>(rows.begin(), rows.end());
}

} // namespace

// Qt Test calls each slot named with _data first, then runs the slot of the same name once for
// every row it added. The cases share nothing but the lure table, so they can run alone or in any
// order.
class TestRecords : public QObject {
    Q_OBJECT

private slots:
    // The columns are export's: the name, each field by its caption, the picture; the short
    // names are the captions folded, one field each.
    void columnsAreExportsAndNamedOnce() {
        const std::vector<RecordColumn>& columns = lureColumns();
        QCOMPARE(columns.front().caption, QStringLiteral("Name"));
        QCOMPARE(columns.back().caption, QStringLiteral("Picture"));
        QCOMPARE(columns[std::size_t(columnNamed(QStringLiteral("imitate")))].caption, QStringLiteral("Imitate"));
        const RecordColumn& colour = columns[std::size_t(columnNamed(QStringLiteral("color")))];
        // One field may span several cells of the table: the colour is a single column here, but
        // is read from table columns 6, 7 and 8.
        QCOMPARE(colour.cells, (std::vector<int>{6, 7, 8}));
        // Checked for every category, not just the lures: a name that is empty or used twice
        // within one category could not pick out its column in a filter or a sort.
        for (Category category : pageOrder()) {
            QSet<QString> names;
            for (const RecordColumn& column : recordColumns(describe(category))) {
                QVERIFY2(!column.shortName.isEmpty(), qPrintable(column.caption));
                QVERIFY2(!names.contains(column.shortName), qPrintable(column.shortName));
                names.insert(column.shortName);
            }
        }
        // Folding drops the comma and the blank as well as the capital, so a caption can be typed
        // as one word.
        QCOMPARE(foldedName(u"Drag, max"), QStringLiteral("dragmax"));
    }

    void texts() {
        // Row 3 is Deep Diver, with type code 2 and its colour cells empty. The text of a column
        // is what the user reads, not the raw cell: the code comes out as "Plug", and three empty
        // colour cells as black.
        const RecordText record(lureTable(), 3, QLatin1Char('.'));
        const auto text = [&](const char* name) {
            return lureColumns()[std::size_t(columnNamed(QString::fromLatin1(name)))].text(record);
        };
        QCOMPARE(text("name"), QStringLiteral("Deep Diver"));
        QCOMPARE(text("type"), QStringLiteral("Plug"));
        QCOMPARE(text("color"), QStringLiteral("#000000"));
    }

    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number"); // NaN: none
        // NaN marks the rows where no number is to be read. It equals nothing, itself included, so
        // the test asks std::isnan rather than comparing.
        const double none = std::nan("");
        QTest::newRow("whole") << "12" << 12.0;
        QTest::newRow("unitAside") << "12 g" << 12.0;
        QTest::newRow("comma") << "-0,5 kg" << -0.5;
        QTest::newRow("point") << " 3.25" << 3.25;
        QTest::newRow("plus") << "+7" << 7.0;
        QTest::newRow("separatorAtEnd") << "5." << 5.0;
        // Reading stops at the "e" as it would at any unit, so this is 1 and not 100000.
        QTest::newRow("exponentIsAUnit") << "1e5" << 1.0;
        QTest::newRow("word") << "Roach" << none;
        QTest::newRow("empty") << "" << none;
        // A blank between the sign and the digit leaves the sign without a number, although blanks
        // before a number are skipped, as the row "point" shows.
        QTest::newRow("signAlone") << "- 3" << none;
        QTest::newRow("separatorAlone") << "." << none;
        // 500 nines lie past the largest double, about 1.8e308. The text still counts as a number,
        // read as infinity, not as none.
        QTest::newRow("pastDouble") << QString(500, u'9') << HUGE_VAL;
        // The length of the digits alone must not decide that a number is too large: 500 zeros
        // before a 7 still make 7.
        QTest::newRow("leadingZeros") << QString(500, u'0') + u'7' << 7.0;
        // A one in the 501st decimal place is below the smallest double, so the value becomes 0
        // and is still a number.
        QTest::newRow("tinyFraction") << QStringLiteral("0.") + QString(500, u'0') + u'1' << 0.0;
    }

    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, number);
        // The leading colons are needed: inside this class the plain name means the test slot,
        // which hides the free function.
        const std::optional<double> read = ::leadingNumber(text);
        QCOMPARE(read.has_value(), !std::isnan(number));
        if (read) {
            QCOMPARE(*read, number);
        }
        // The bytes read alike.
        QVERIFY(::leadingNumber(std::string_view(text.toStdString())) == read);
    }

    void filter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("blank") << " " << QList<int>{0, 1, 2, 3, 4, 5};
        // Words without a field are sought in the name alone: Silver Minnow imitates a Bleak, yet
        // row 0 is not expected.
        QTest::newRow("nameAnyPartAnyCase") << "BLEAK" << QList<int>{2};
        // Each word may stand anywhere in the name: "Silver Minnow", "Red Devil" and "Deep Diver"
        // hold both an e and an i, while "Bleak Jerk" has no i and "Tiny" no e.
        QTest::newRow("wordsAnded") << "e i" << QList<int>{0, 1, 3};
        QTest::newRow("fieldWords") << "imitate:bleak" << QList<int>{0, 2};
        QTest::newRow("decodedWord") << "type:plug" << QList<int>{1, 3};
        // Quotes keep the blank as part of the text sought: "r m" is found across the two words of
        // "Silver Minnow".
        QTest::newRow("quotedWords") << "name:\"r m\"" << QList<int>{0};
        // Deep Diver has no weight and is left out, so an empty cell is not taken for 0.
        QTest::newRow("less") << "weight<9.5" << QList<int>{0, 4};
        QTest::newRow("lessOrEqualComma") << "weight<=9,5" << QList<int>{0, 2, 4};
        QTest::newRow("greater") << "weight>9.5" << QList<int>{1, 5};
        QTest::newRow("greaterOrEqual") << "weight>=20" << QList<int>{5};
        QTest::newRow("equalToComma") << "weight=12.5" << QList<int>{1};
        // Even "not equal" needs a number in the cell: row 3 is empty and does not pass, though it
        // surely does not hold 7.
        QTest::newRow("notEqualSkipsEmpty") << "weight!=7" << QList<int>{1, 2, 4, 5};
        QTest::newRow("unitInNumber") << "weight<5g" << QList<int>{4};
        QTest::newRow("prefix") << "wei<8" << QList<int>{0, 4};
        QTest::newRow("quotedCaption") << "\"Weight in grams\">=20" << QList<int>{5};
        // The caption is folded before it is compared, so capitals and a comma that the real
        // caption lacks make no difference.
        QTest::newRow("captionAsWritten") << "\"WEIGHT, in grams\"<4" << QList<int>{4};
        QTest::newRow("and") << "type:plug weight>10" << QList<int>{1};
        QTest::newRow("or") << "weight>15 or imitate:perch" << QList<int>{3, 5};
        // Read as (type:plug and weight>10) or tiny, which gives Red Devil and Tiny. Were "or" to
        // bind first, Tiny would have to be a plug too, and row 1 alone would be left.
        QTest::newRow("andBeforeOr") << "type:plug weight>10 OR tiny" << QList<int>{1, 4};
        // In quotes, "or" is a word to look for in the name, and no lure's name holds it.
        QTest::newRow("quotedOrIsAWord") << "\"or\"" << QList<int>{};
        // The comparison reads the decoded text, such as "Plug", which starts with no number. Were
        // the codes compared, rows 0 to 4 would pass.
        QTest::newRow("noNumberNoPass") << "type<5" << QList<int>{};
    }

    void filter() {
        QFETCH(QString, filter);
        QFETCH(QList<int>, rows);
        const ParsedFilter parsed = parseFilter(filter, lureColumns());
        // The error is tested again inside the message because it is empty when the filter parses,
        // and reading through it then would be undefined.
        QVERIFY2(!parsed.error, qPrintable(parsed.error ? parsed.error->message : QString()));
        const auto passing = filterRows(lures(), lureTable(), LureCount, parsed.filter);
        QVERIFY(passing);
        QCOMPARE(toList(*passing), rows);
    }

    void filterErrors_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("position");
        // The position counts from 0 and the message from 1: "wieght" starts at index 6, so the
        // text says 7. The same holds for the rows below.
        QTest::newRow("unknownField") << "lures"
                                      << "bleak wieght<3"
                                      << "unknown field \"wieght\" at 7" << 6;
        QTest::newRow("ambiguousPrefix")
            << "reels"
            << "drag>=8"
            << "\"drag\" at 1 could mean \"Drag, min\", \"Drag, max\" or \"Drag, adjustments\"" << 0;
        // Nine fields begin with "eff"; the message names five and counts the other four, so it
        // stays short however many fit.
        QTest::newRow("manyFieldsFit") << "lures"
                                       << "eff>1"
                                       << "\"eff\" at 1 could mean \"Effectiveness, when reeled quickly\", "
                                          "\"Effectiveness, when reeled slowl\", \"Effectiveness, when sinking\", "
                                          "\"Effectiveness, when sitting still\", \"Effectiveness, top\" or 4 more"
                                       << 0;
        QTest::newRow("notANumber") << "lures"
                                    << "weight<abc"
                                    << "\"abc\" at 8 is not a number" << 7;
        QTest::newRow("twoSeparators") << "lures"
                                       << "weight<1,5,3"
                                       << "\"1,5,3\" at 8 is not a number" << 7;
        // The position is that of the blank after "<", index 7, where the number should have
        // begun. In "noWords" below it is that of the colon itself.
        QTest::newRow("noNumber") << "lures"
                                  << "weight< bleak"
                                  << "a number must follow \"<\" at 8" << 7;
        // 400 nines are past the range of a double. The message quotes the first 40 characters and
        // an ellipsis instead of the whole number.
        QTest::newRow("pastDouble") << "lures"
                                    << "weight<" + QString(400, u'9')
                                    << "\"" + QString(40, u'9') + "…\" at 8 is too large a number" << 7;
        QTest::newRow("unbalancedQuote") << "lures"
                                         << "bleak \"Weight in grams<3"
                                         << "unbalanced quote: the quote at 7 is not closed" << 6;
        QTest::newRow("unbalancedValueQuote") << "lures"
                                              << "imitate:\"bleak"
                                              << "unbalanced quote: the quote at 9 is not closed" << 8;
        QTest::newRow("quoteInsideWord") << "lures"
                                         << "ble\"ak\""
                                         << "a quote at 4 stands inside a word" << 3;
        QTest::newRow("orFirst") << "lures"
                                 << "or bleak"
                                 << "\"or\" at 1 needs a term before it" << 0;
        QTest::newRow("orTwice") << "lures"
                                 << "roach or or bleak"
                                 << "\"or\" at 10 needs a term before it" << 9;
        QTest::newRow("orLast") << "lures"
                                << "bleak or "
                                << "\"or\" at 7 needs a term after it" << 6;
        QTest::newRow("bang") << "lures"
                              << "weight!3"
                              << "\"!\" at 7 must be followed by \"=\"" << 6;
        QTest::newRow("noFieldName") << "lures"
                                     << ":bleak"
                                     << "a field name must come before the operator at 1" << 0;
        QTest::newRow("noWords") << "lures"
                                 << "imitate: bleak"
                                 << "words to look for must follow \":\" at 8" << 7;
        // A control character typed in a filter is shown as U+FFFD, so the message can be printed
        // on any terminal or label.
        QTest::newRow("controlCharacters") << "lures"
                                           << "x\x01<3"
                                           << "unknown field \"x\uFFFD\" at 1" << 0;
        QString many;
        // The loop runs once more than MaxTerms, to make the first filter that is too long. Each
        // term takes two characters, so with 64 terms allowed the extra one starts at index 128.
        for (int i = 0; i <= RecordFilter::MaxTerms; ++i) {
            many += QStringLiteral("a ");
        }
        QTest::newRow("tooManyTerms") << "lures" << many << "too many terms: a filter holds at most 64"
                                      << 2 * RecordFilter::MaxTerms;
    }

    void filterErrors() {
        QFETCH(QString, category);
        QFETCH(QString, filter);
        QFETCH(QString, message);
        QFETCH(int, position);
        // The category is used without a check, so the first column of each data row must hold a
        // name that findCategory knows.
        const ParsedFilter parsed = parseFilter(filter, recordColumns(*findCategory(category.toStdString())));
        QVERIFY(parsed.error);
        QCOMPARE(parsed.error->message, message);
        QCOMPARE(parsed.error->position, position);
        // After an error the filter is left empty and lets all rows pass, rather than holding the
        // terms read before the fault.
        QVERIFY(parsed.filter.passesAll());
    }

    void ambiguousNamesItsFields() {
        const ParsedFilter parsed = parseFilter(u"drag>=8", recordColumns(describe(Category::Reels)));
        QVERIFY(parsed.error);
        QCOMPARE(parsed.error->candidates, (QStringList{"Drag, min", "Drag, max", "Drag, adjustments"}));
    }

    // A megabyte of filter is read in one pass and its message stays short.
    void megabyteFilter() {
        // The letters stand where a number belongs, so this takes the path of the error message;
        // the second filter below is one plain word and takes the path of a valid term.
        const QString filter = QStringLiteral("weight<") + QString(1 << 20, u'x');
        const ParsedFilter parsed = parseFilter(filter, lureColumns());
        QVERIFY(parsed.error);
        QVERIFY(parsed.error->message.size() < 100);
        const ParsedFilter word = parseFilter(QString(1 << 20, u'x'), lureColumns());
        QVERIFY(!word.error);
        // A word longer than any name is no error; it simply matches no lure.
        QCOMPARE(toList(*filterRows(lures(), lureTable(), LureCount, word.filter)), QList<int>{});
    }

    void sort_data() {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QList<int>>("rows");
        // By number the order is 3, 7, 9.5, 12.5, 20, with the empty cell of row 3 last. Compared
        // as text, "12,5" would come before "3 g".
        QTest::newRow("numbersWithUnitsEmptyLast") << "weight" << QList<int>{4, 0, 2, 1, 5, 3};
        QTest::newRow("descendingEmptyStillLast") << "weight:desc" << QList<int>{5, 1, 2, 0, 4, 3};
        QTest::newRow("tiesInTableOrder") << "numofhooks" << QList<int>{1, 3, 5, 0, 2, 4};
        // Descending swaps the groups but not the rows within them: two hooks come first, still as
        // 0, 2, 4. Reversing the ascending list would give 4, 2, 0.
        QTest::newRow("tiesInTableOrderDescending") << "numofhooks:desc" << QList<int>{0, 2, 4, 1, 3, 5};
        QTest::newRow("wordsCollatedTiesKept") << "imitate" << QList<int>{0, 2, 3, 1, 5, 4};
        QTest::newRow("wordsDescending") << "imitate:desc" << QList<int>{1, 5, 3, 0, 2, 4};
        // Types sort by their decoded words, so row 2 with code 3 comes before the plugs. The
        // direction belongs to weight alone: among the plugs 12.5 comes before the empty cell, and
        // then 7 before 3.
        QTest::newRow("twoFields") << "type,weight:desc" << QList<int>{2, 1, 3, 0, 4, 5};
        // The colon inside the quotes is part of the caption; the one after them starts the
        // direction, which may be in capitals.
        QTest::newRow("prefixAndQuotedCaption") << "\"Imitate: \":DESC,wei" << QList<int>{1, 5, 3, 0, 2, 4};
    }

    void sort() {
        QFETCH(QString, fields);
        QFETCH(QList<int>, rows);
        // Just the orders by "imitate" depend on "Bleak" and "bleak" being equal. Where the sort
        // keys of the system tell them apart, those rows are skipped and the others still run.
        if (fields.contains(u"mitate", Qt::CaseInsensitive) &&
            caseBlindCollator()
                    .sortKey(QStringLiteral("Bleak"))
                    .compare(caseBlindCollator().sortKey(QStringLiteral("bleak"))) != 0) {
            QSKIP("This system's collation keys tell letter cases apart even when asked not to (Wine's do)");
        }
        const ParsedSort parsed = parseSortFields(fields, lureColumns());
        QVERIFY2(!parsed.error, qPrintable(parsed.error ? parsed.error->message : QString()));
        std::vector<int> all(LureCount);
        // Rows 0 to 5 in table order, which is the order that ties keep.
        std::iota(all.begin(), all.end(), 0);
        const auto sorted = sortRows(lures(), lureTable(), all, parsed.keys, caseBlindCollator());
        QVERIFY(sorted);
        QCOMPARE(toList(*sorted), rows);
    }

    // Rows given out of table order are read one by one, and their ties keep the order given.
    void sortRowsInAnyOrder() {
        const auto sorted = sortRows(lures(), lureTable(), {5, 4, 3, 2, 1, 0},
                                     SortKey{.column = columnNamed(QStringLiteral("numofhooks"))}, caseBlindCollator());
        // One hook: 5, 3, 1; two hooks: 4, 2, 0. Each group keeps the reversed order handed in,
        // not the order of the table.
        QCOMPARE(toList(*sorted), (QList<int>{5, 3, 1, 4, 2, 0}));
    }

    void sortFieldErrors_data() {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown") << "weight,colour"
                                 << "unknown field \"colour\" at 8";
        QTest::newRow("direction") << "weight:down"
                                   << "\"down\" at 8 is no direction: desc or asc";
        // The missing field is reported just past the end of the text: "weight," has seven
        // characters, so the place is 8.
        QTest::newRow("missing") << "weight,"
                                 << "a field to sort by is missing at 8";
    }

    void sortFieldErrors() {
        QFETCH(QString, fields);
        QFETCH(QString, message);
        const ParsedSort parsed = parseSortFields(fields, lureColumns());
        QVERIFY(parsed.error);
        QCOMPARE(parsed.error->message, message);
        // No keys are returned with an error, not even for "weight", which was read well before
        // the fault.
        QVERIFY(parsed.keys.empty());
    }

    // A long pass stops with nothing when it is cancelled.
    void cancelled() {
        CategoryTable table;
        // The rows hold no text; what counts is that there are enough of them for a pass to ask
        // more than once whether to stop.
        table.setRowCount(100000);
        const ParsedFilter parsed = parseFilter(u"weight<3", lureColumns());
        int asked = 0;
        // Says no the first time and yes the second. The count of exactly 2 then shows that the
        // filter asks again while it works and stops asking once told to stop.
        const auto stop = [&] { return ++asked >= 2; };
        QVERIFY(!filterRows(lures(), table, 100000, parsed.filter, QLatin1Char('.'), stop));
        QCOMPARE(asked, 2);
        std::vector<int> rows(100000);
        std::iota(rows.begin(), rows.end(), 0);
        // Here the answer is yes from the first question, so the sort must give up without
        // returning a part of its rows.
        QVERIFY(!sortRows(lures(), table, rows, SortKey{}, caseBlindCollator(), QLatin1Char('.'), [] { return true; }));
    }
};

// Runs with a core application and no windows, so the tests need no display.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
