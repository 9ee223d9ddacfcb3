// The export says what the pages show: every record of every category, exported as CSV and as
// JSON and read back, equals the page's fields for that record.
#include "TestSupport.h"
#include "app/commands/Commands.h"
#include "app/commands/RecordExport.h"
#include "pages/TImage.h"
#include "pages/TLabel.h"
#include "pages/TShape.h"
#include "pages/categories/Fields.h"
#include "pages/categories/RecordText.h"
#include "tables/CellText.h"
#include "tables/TableLoader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Reads CSV as RFC 4180 writes it: fields split by commas, records by CR LF, a quoted field
// may hold commas, line breaks and doubled quotes. Anything else is an error.
QList<QStringList> readCsv(const QString& text, QString& error) {
    // Two flags carry the parser's state. `quoted` is true between the quotes; `wasQuoted` stays
    // true from the opening quote to the end of that field, so that after the closing quote only a
    // comma or CR LF is accepted.
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, and the second is skipped: "a""b"
            // reads as a"b. This has to be tried before the closing quote, or the field would end
            // at the first of the pair.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        // A quote opens a field only as its first character; in ab"c it falls through to the error
        // below.
        if (c == u'"' && field.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == u',') {
            // The field is added even when empty, so a,,b gives three fields and a comma right
            // before CR LF leaves an empty last one.
            record << field;
            field.clear();
            wasQuoted = false;
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            record << field;
            records << record;
            record.clear();
            field.clear();
            wasQuoted = false;
            // Steps over the LF, which would otherwise be read as a stray character and reported
            // as an error.
            ++i;
        } else if (c == u'"' || c == u'\r' || c == u'\n' || wasQuoted) {
            // Also catches text after a closing quote: "a"b stops with b at position 3. The
            // records read so far are dropped.
            error = QStringLiteral("unexpected %1 at %2").arg(c).arg(i);
            return {};
        } else {
            field += c;
        }
    }
    // A CR LF leaves both the field and the record empty, so anything left here was cut short: a,b
    // without a line end leaves b in the field and a in the record. The finished records are still
    // returned, so callers check `error` before they use them. Empty text gives no records and no
    // error.
    if (quoted || !field.isEmpty() || !record.isEmpty()) {
        error = QStringLiteral("the last record does not end with CR LF");
    }
    return records;
}

// Cells that exercise each rule: listed codes, numbers for units and swatches, text with
// ampersands, commas, quotes and letters beyond ASCII.
QStringList recordCells(const CategoryDescription& category, int row) {
    // Each cell starts with a value made of its own column and row, such as v3.1, so that a value
    // taken from the wrong place differs. The loops below then replace the cells whose rules need
    // something else.
    QStringList cells(category.columns);
    for (int column = 0; column < category.columns; ++column) {
        cells[column] = QStringLiteral("v%1.%2").arg(column).arg(row);
    }
    // Row 0 has a comma and quotes, which CSV must quote, and row 1 has letters that take more
    // than one byte in UTF-8.
    cells[0] = row == 0 ? QStringLiteral("Blade & Co, \"best\"") : QStringLiteral("Второй");
    for (const FieldDesign& field : fieldsOf(category)) {
        switch (field.rule.kind) {
        case RuleKind::Code: {
            // The comparison counts as 1 for a catch-all, which leaves the last entry out of the
            // choice. With four codes and a catch-all, three are listed: row 0 takes index 1 and
            // row 1 takes index 2. The remainder keeps the index in range, and needs at least one
            // listed code.
            const std::size_t listed = field.rule.codes.size() - (field.rule.unlisted == UnlistedCode::CatchAll);
            cells[field.column] = qtText(field.rule.codes[std::size_t(row + 1) % listed].code);
            break;
        }
        case RuleKind::Unit:
        case RuleKind::UnitUnlessZero:
        case RuleKind::UnitWhenSet:
            // Gives 10.5 and 11.5, neither empty nor zero, so the rules that depend on the cell
            // being set or nonzero have a number to show.
            cells[field.column] = QStringLiteral("1%1.5").arg(row);
            break;
        case RuleKind::Swatch:
            // A swatch takes three neighbouring cells, starting at the field's column. Column 4 in
            // row 1 gives 118, 158 and 198; the steps of 40 make a swapped pair visible.
            for (int i = 0; i < 3; ++i) {
                cells[field.column + i] = QString::number(row * 90 + field.column * 7 + i * 40);
            }
            break;
        case RuleKind::Text:
            if (field.value.ampersands == Ampersands::AsTyped) {
                cells[field.column] = QStringLiteral("Tackle && Co. Мастер");
            } else if (field.column % 3 == 0) {
                // Every third column mixes doubled and single ampersands with a comma, so one cell
                // tries both the ampersand handling and the CSV quoting. The other text columns
                // keep their v values.
                cells[field.column] = QStringLiteral("a&&b &c, d");
            }
            break;
        default:
            break;
        }
    }
    // Runs after the fields so that a number replaces whatever their rules put in the same cell:
    // 2.25 and 3.25 for real numbers, 2 and 3 for the others.
    for (const NumberCell& number : category.numbers) {
        cells[number.column] = QString::number(row + 2) + (number.rule == NumberRule::Real ? ".25" : "");
    }
    if (category.picture.column != NoColumn) {
        // The case differs from the files the test writes, pic0.jpg and pic1.jpg.
        cells[category.picture.column] = QStringLiteral("Pic%1.JPG").arg(row);
    }
    return cells;
}

// What the page shows in the control of the column named `name`, in the export's terms.
QString shownOnPage(QWidget* window, const CategoryDescription& category, const QString& name) {
    if (name == u"Name") {
        return control<TLabel>(window, qtText(category.title.name))->text();
    }
    if (name == u"Picture") {
        auto* picture = control<TImage>(window, qtText(category.picture.name));
        // Visibility is asked relative to the parent, so the answer does not depend on the window
        // itself being on screen. A visible control without a picture counts as not shown.
        return picture->isVisibleTo(picture->parentWidget()) && !picture->picture().isNull() ? QStringLiteral("shown")
                                                                                             : QString();
    }
    for (const FieldDesign& field : fieldsOf(category)) {
        // Fields are matched by the same name the export gives them; those that show nothing of
        // the record are passed over.
        if (!showsRecord(field) || fieldName(field) != name) {
            continue;
        }
        if (field.swatch.exists()) {
            // A swatch has no text, so its colour is compared as #rrggbb: 118, 158, 198 would be
            // #769ec6.
            return control<TShape>(window, qtText(field.swatch.name))->brushColour().name();
        }
        QString shown = control<TLabel>(window, qtText(field.value.name))->displayText();
        // The page writes worked-out numbers with the user's decimal separator, the export with a point.
        if (field.rule.kind == RuleKind::BaitSize) {
            shown.replace(QLocale::system().decimalPoint(), QStringLiteral("."));
        }
        return shown;
    }
    // Names the missing field instead of returning an empty string, which could pass for an empty
    // exported value.
    return QStringLiteral("<no field %1>").arg(name);
}

// The rods' length, shown with its unit " m".
constexpr int LengthColumn = 2;

// The export's name of the field that shows `column`.
QString exportColumnOf(const CategoryDescription& category, int column) {
    // Returns the first field that fits, or an empty name if no shown field uses the column.
    for (const FieldDesign& field : fieldsOf(category)) {
        if (showsRecord(field) && field.column == column) {
            return fieldName(field);
        }
    }
    return {};
}

// Runs the export command within the test and returns all it wrote. A failure comes back as text
// with the status and the error output; that text is not valid JSON, so the JSON callers get an
// empty array and fail on its size.
QString exported(const ProgramFixture& fixture, const CategoryDescription& category, OutputFormat format) {
    Command command;
    command.kind = CommandKind::Export;
    command.category = &category;
    command.format = format;
    command.tablesDir = fixture.tablesDir();
    command.gameDir = fixture.gameDir();
    // Bytes are collected first and converted once at the end, so a UTF-8 character split between
    // two writes still decodes.
    std::string out;
    std::string err;
    const int status =
        runExport(command, fixture.programDir(),
                  {[&](std::string_view text) { out += text; }, [&](std::string_view text) { err += text; }});
    if (status != 0) {
        return QStringLiteral("<status %1: %2>").arg(status).arg(QString::fromStdString(err));
    }
    return QString::fromStdString(out);
}

} // namespace

// Lets a test's data column hold a Category. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Category)

class TestExport : public QObject {
    Q_OBJECT

private slots:
    void exportShowsWhatThePageShows_data() {
        QTest::addColumn<Category>("category");
        // Each category is a row of its own, so a failure names the category and the others still
        // run.
        for (Category category : pageOrder()) {
            QTest::newRow(describe(category).key.data()) << category;
        }
    }
    void exportShowsWhatThePageShows() {
        QFETCH(Category, category);
        const CategoryDescription& description = describe(category);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.installGame();
        const QList<QStringList> records{recordCells(description, 0), recordCells(description, 1)};
        fixture.writeRecords(qtText(description.tableFile), description.columns, records);
        // Takes the third part of the folder's backslash-separated path: a\b\c\d gives c. A
        // leading backslash would count as an empty first part.
        const QString folder = QStringLiteral("graphics/") + qtText(description.picture.folder).section(u'\\', 2, 2);
        fixture.writeGameFile(folder + QStringLiteral("/pic0.jpg"), pictureBytes(Qt::red, "JPG"));
        fixture.writeGameFile(folder + QStringLiteral("/pic1.jpg"), pictureBytes(Qt::blue, "JPG"));

        QString error;
        const QList<QStringList> csv = readCsv(exported(fixture, description, OutputFormat::Csv), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QJsonArray json =
            QJsonDocument::fromJson(exported(fixture, description, OutputFormat::Json).toUtf8()).array();
        const QStringList columns = exportColumns(description);
        // One more than the records, for the header.
        QCOMPARE(csv.size(), 1 + records.size());
        QCOMPARE(csv.first(), columns);
        QCOMPARE(json.size(), records.size());
        // Column names must differ: a JSON object keeps one value per key, and the page is looked
        // up by name as well.
        QCOMPARE(QSet<QString>(columns.begin(), columns.end()).size(), columns.size());

        auto window = fixture.createMainWindow();
        for (int row = 0; row < records.size(); ++row) {
            // The controls show the picked record, so the choice comes before anything is read
            // from the page.
            pick(window.get(), qtText(description.list.name), row);
            const QJsonObject object = json[row].toObject();
            // A missing key reads as an empty string below and would match an empty CSV field; the
            // count rules that out.
            QCOMPARE(object.keys().size(), columns.size());
            for (qsizetype column = 0; column < columns.size(); ++column) {
                const QString& name = columns[column];
                // The header is record 0, so row 0 of the table is csv[1]. value() gives an empty
                // string if the record is too short.
                const QString value = csv[row + 1].value(column);
                QCOMPARE(object.value(name).toString(), value);
                if (name == u"Picture") {
                    // The export gives a file's path and the page an image, so the two cannot be
                    // compared as text. The path must lead to a file, and the page must show a
                    // picture.
                    QVERIFY2(QFileInfo(value).isFile(), qPrintable(value));
                    QCOMPARE(shownOnPage(window.get(), description, name), QStringLiteral("shown"));
                    continue;
                }
                QVERIFY2(shownOnPage(window.get(), description, name) == value,
                         qPrintable(QStringLiteral("%1: page \"%2\", export \"%3\"")
                                        .arg(name, shownOnPage(window.get(), description, name), value)));
            }
        }
    }

    void aCodeThatKeepsItsFieldExportsEmpty() {
        const CategoryDescription& lures = describe(Category::Lures);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        QStringList lure(lures.columns);
        lure[0] = QStringLiteral("Odd");
        // The cell is not empty, yet Type is expected to be: the export leaves the field blank
        // rather than passing on the bare code.
        lure[1] = QStringLiteral("7");
        fixture.writeRecords(QStringLiteral("lures.st3"), lures.columns, {lure});
        const QJsonArray json = QJsonDocument::fromJson(exported(fixture, lures, OutputFormat::Json).toUtf8()).array();
        QCOMPARE(json.size(), 1);
        QCOMPARE(json[0].toObject()["Type"].toString(), QString());
        QCOMPARE(json[0].toObject()["Picture"].toString(), QString());
    }

    // A name longer than any label shows: the page shows its beginning, the export all of it.
    void longCellExportsWhole() {
        const CategoryDescription& rods = describe(Category::Rods);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        QString name;
        // Adds ten characters a round, so the name ends at exactly 100000.
        while (name.size() < 100000) {
            name += QStringLiteral("Long name ");
        }
        QStringList rod(rods.columns);
        rod[0] = name;
        fixture.writeRecords(QStringLiteral("rods.st3"), rods.columns, {rod});
        auto window = fixture.createMainWindow();
        pick(window.get(), qtText(rods.list.name), 0);
        // The page's half of the check: the label holds only the first MaxShownCharacters of the
        // name.
        QCOMPARE(shownText(window.get(), "Label539"), name.left(MaxShownCharacters));
        const QJsonArray json = QJsonDocument::fromJson(exported(fixture, rods, OutputFormat::Json).toUtf8()).array();
        QCOMPARE(json.size(), 1);
        QCOMPARE(json[0].toObject()["Name"].toString(), name);
    }

    // Records are read a block of them at a time: every record keeps its own cells across the
    // blocks' edges, in CSV and in JSON, and a value that asks for quotes gets them whatever its
    // block holds besides.
    void manyRecordsKeepTheirCells_data() {
        // The counts fall on both sides of the edges: 63, 64 and 65 around one block, 4095 and
        // 4097 around one chunk. 700 is ten blocks and 60 records more, and the last is three
        // whole chunks and five records.
        QTest::addColumn<int>("records");
        // Blocks of 64 records, chunks of 4096 written by threads side by side.
        for (int records : {63, 64, 65, 700, 4095, 4097, 3 * 4096 + 5}) {
            QTest::newRow(qPrintable(QString::number(records))) << records;
        }
    }
    void manyRecordsKeepTheirCells() {
        QFETCH(int, records);
        const CategoryDescription& rods = describe(Category::Rods);
        QList<int> textColumns;
        for (const FieldDesign& field : fieldsOf(rods)) {
            if (field.rule.kind == RuleKind::Text && field.column != NoColumn) {
                textColumns << field.column;
            }
        }
        // Without a text column the checks of the cells below would pass without comparing
        // anything.
        QVERIFY(!textColumns.isEmpty());
        QList<QStringList> rodRecords;
        for (int row = 0; row < records; ++row) {
            QStringList rod(rods.columns);
            rod[0] = QStringLiteral("Rod %1").arg(row);
            rod[LengthColumn] = QString::number(row);
            // Now and then a value that is quoted among values that are not, in the same block.
            for (int column : textColumns) {
                // Rows 5, 102, 199 and so on get a comma and quotes. They are 97 apart, so a block
                // of 64 has at most one of them, and even the shortest run includes row 5. Column
                // and row are part of the value: c3r64 can only belong to column 3 of row 64.
                rod[column] = QString::fromLatin1(row % 97 == 5 ? "c%1r%2,\"q\"" : "c%1r%2").arg(column).arg(row);
            }
            rodRecords << rod;
        }
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.writeRecords(QStringLiteral("rods.st3"), rods.columns, rodRecords);

        QString error;
        const QList<QStringList> csv = readCsv(exported(fixture, rods, OutputFormat::Csv), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QJsonArray json = QJsonDocument::fromJson(exported(fixture, rods, OutputFormat::Json).toUtf8()).array();
        QCOMPARE(csv.size(), 1 + records);
        QCOMPARE(json.size(), records);
        const QStringList columns = exportColumns(rods);
        for (int row = 0; row < records; ++row) {
            const QJsonObject object = json[row].toObject();
            for (qsizetype column = 0; column < columns.size(); ++column) {
                // Compares the two formats with each other; the lines after the loop compare the
                // JSON with the cells that were written, so an error common to both formats shows
                // too.
                QCOMPARE(object.value(columns[column]).toString(), csv[row + 1].value(column));
            }
            QCOMPARE(object.value(QStringLiteral("Name")).toString(), rodRecords[row][0]);
            QCOMPARE(object.value(exportColumnOf(rods, LengthColumn)).toString(), QStringLiteral("%1 m").arg(row));
            for (int column : textColumns) {
                QCOMPARE(object.value(exportColumnOf(rods, column)).toString(), rodRecords[row][column]);
            }
        }
    }

    // However many threads write a long table, the output is what one writes, and a failed write
    // ends the export with its error.
    void workersWriteWhatOneWrites() {
        const CategoryDescription& lures = describe(Category::Lures);
        // 8292 records: two full chunks and a short third, so that three workers have a chunk each
        // to write.
        constexpr int records = 2 * 4096 + 100;
        // The table file starts with the number of records; after it comes one cell a line, record
        // after record.
        std::string file = std::to_string(records) + "\r\n";
        for (int line = 0; line < records * lures.columns; ++line) {
            // Every fifth cell needs quotes in CSV and escapes in JSON, and the numbers between
            // vary in length, so the records differ in size.
            file += line % 5 == 0 ? "a,\"b\"" : std::to_string(line % 97);
            file += "\r\n";
        }
        CategoryTable table;
        QCOMPARE(TableLoader::parseTable(file, lures.columns, table), records);
        for (const OutputFormat format : {OutputFormat::Csv, OutputFormat::Json}) {
            std::string alone;
            std::string together;
            BufferedOutput oneWorker([&](std::string_view text) { alone += text; });
            // The last argument is the number of workers, the only thing that differs from the
            // second export.
            exportRecords(lures, table, records, QString(), format, oneWorker, 1);
            BufferedOutput threeWorkers([&](std::string_view text) { together += text; });
            exportRecords(lures, table, records, QString(), format, threeWorkers, 3);
            // Asks for more than 829200 bytes, so that two outputs that are equal because both are
            // empty or cut short do not pass.
            QVERIFY(alone.size() > std::size_t(records) * 100);
            QVERIFY(alone == together);
        }
        int writes = 0;
        BufferedOutput failing([&](std::string_view) {
            // The first two writes succeed, so the failure comes in the middle of the export, and
            // the exception has to reach the caller although several workers are running.
            if (++writes == 3) {
                throw std::runtime_error("disk full");
            }
        });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 exportRecords(lures, table, records, QString(), OutputFormat::Csv, failing, 3));
        // Nothing may be written after the failed write.
        QCOMPARE(writes, 3);
    }

    // Values that CSV quotes or JSON escapes, in a field that shows its cell and in one that adds
    // a unit to it, read back as they were.
    void valuesThatAreQuotedOrEscapedReadBack_data() {
        QTest::addColumn<QString>("cell");
        QTest::newRow("plain") << QStringLiteral("abc");
        QTest::newRow("comma") << QStringLiteral("a,b");
        QTest::newRow("quotes") << QStringLiteral("say \"hi\"");
        // The last backslash stands right before JSON's closing quote and would escape it if it
        // were not doubled.
        QTest::newRow("backslash") << QStringLiteral("C:\\rods\\");
        // JSON does not allow control characters as they are inside a string, so both have to be
        // escaped.
        QTest::newRow("tab and escape") << QStringLiteral("a\tb\x1b");
        QTest::newRow("beyond ASCII, with a comma") << QStringLiteral("Мастер, 2");
        // The length is still expected to carry its unit, so the empty cell exports as " m".
        QTest::newRow("empty") << QString();
    }
    void valuesThatAreQuotedOrEscapedReadBack() {
        QFETCH(QString, cell);
        const CategoryDescription& rods = describe(Category::Rods);
        QStringList rod(rods.columns);
        rod[0] = cell;
        rod[LengthColumn] = cell;
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        // The same record twice, so that what follows a quoted or escaped value is checked as
        // well.
        fixture.writeRecords(QStringLiteral("rods.st3"), rods.columns, {rod, rod});

        QString error;
        const QList<QStringList> csv = readCsv(exported(fixture, rods, OutputFormat::Csv), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QJsonArray json = QJsonDocument::fromJson(exported(fixture, rods, OutputFormat::Json).toUtf8()).array();
        QCOMPARE(csv.size(), 3);
        QCOMPARE(json.size(), 2);
        const QString length = exportColumnOf(rods, LengthColumn);
        // If the name were not found the index would be -1, for which value() gives an empty
        // string, and the comparison with the unit would fail.
        const qsizetype lengthIndex = exportColumns(rods).indexOf(length);
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(csv[row + 1].value(0), cell);
            QCOMPARE(csv[row + 1].value(lengthIndex), cell + QStringLiteral(" m"));
            QCOMPARE(json[row].toObject().value(QStringLiteral("Name")).toString(), cell);
            QCOMPARE(json[row].toObject().value(length).toString(), cell + QStringLiteral(" m"));
        }
    }

    void noRecordsGiveTheHeaderAlone() {
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        const CategoryDescription& rods = describe(Category::Rods);
        // The single CR LF is the one that ends the header; JSON has no header and gives an empty
        // array.
        QCOMPARE(exported(fixture, rods, OutputFormat::Csv).count(QStringLiteral("\r\n")), 1);
        QCOMPARE(exported(fixture, rods, OutputFormat::Json), QStringLiteral("[]\n"));
    }
};

// Supplies main() with the application object that the windows made by these tests need.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
