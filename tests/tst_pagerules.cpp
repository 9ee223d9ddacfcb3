// The rules every tackle page shares (title, swatches, pictures, placeholders),
// tried through the real pages, mostly the Lines page.
#include "TestData.h"
#include "TestSupport.h"
#include "pages/TImage.h"
#include "pages/TLabel.h"
#include "pages/TShape.h"
#include "tables/CellText.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Width of one lines.st3 record. lineRecord() writes up to index 10, the last cell, so a smaller
// value would put its picture cell out of range.
constexpr int kLineColumns = 11;

// JPEG keeps a flat colour within a few steps.
bool nearColour(const QColor& shown, const QColor& wanted) {
    // The limit of 8 holds for each channel on its own: (247, 8, 0) passes for red, (246, 0, 0)
    // does not. Alpha is not compared. An invalid QColor reads as (0, 0, 0), so callers that may
    // get one check isValid() first or compare with a bright colour.
    return std::abs(shown.red() - wanted.red()) <= 8 && std::abs(shown.green() - wanted.green()) <= 8 &&
           std::abs(shown.blue() - wanted.blue()) <= 8;
}

// An invalid colour stands for "the box holds no picture", which pictureCases() relies on. The
// sample at (5, 5) needs a picture of at least 6 x 6 pixels, as pixelColor() also returns an
// invalid colour outside the image.
QColor pictureColour(const TImage* box) {
    return box->picture().isNull() ? QColor() : box->picture().pixelColor(5, 5);
}

// A Lines record with its name, colour cells and picture cell; the other cells empty.
QStringList lineRecord(const QString& name, const QString& picture, const QStringList& colour = {"0", "0", "0"}) {
    QStringList record(kLineColumns);
    record[0] = name;
    // value() gives an empty string past the end of the list, so a caller may pass fewer than
    // three components and the remaining colour cells stay empty.
    record[3] = colour.value(0);
    record[4] = colour.value(1);
    record[5] = colour.value(2);
    record[10] = picture;
    return record;
}

// A figure of this process's memory from /proc/self/status ("VmRSS", "VmHWM"), in bytes.
qint64 memoryFigure(const char* name) {
    // Returns -1 both when the file cannot be opened, as on systems without /proc, and when no
    // line starts with the name.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name)) {
            // The callers pass the name with its colon, so the extra 1 skips the tab behind it.
            // The kernel gives kilobytes: "VmRSS:", a tab and "  12345 kB" is trimmed to "12345
            // kB", split at the blank, and 12345 * 1024 gives 12641280 bytes.
            return line.mid(qsizetype(std::strlen(name)) + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
    }
    return -1;
}

// Starts the peak of resident memory afresh from what the process holds now.
bool resetMemoryPeak() {
    // Writing "5" asks the kernel to set VmHWM back to the present resident size. Without it the
    // peak would still include the warm-up window. The file is closed when this function returns,
    // so the request has gone out before the caller reads any figure.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}
} // namespace

// Each test builds its own ProgramFixture, so no window or table carries over from one to the
// next. A slot ending in _data supplies the rows for the test of the same name, which runs once
// per row; the names given to QFETCH must match those given to addColumn.
class TestPageRules : public QObject {
    Q_OBJECT

private slots:
    // Each page with a title, swatches and a picture box, as the layout leaves them and as
    // a pick of the one empty row of an empty list leaves them.
    void emptyListThenRowWithoutRecord_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("swatches");
        QTest::addColumn<QString>("picture");
        // Streaming a const char* into a test row stores a QString, which is the type the columns
        // declare. The swatch list is empty for pages that have none, and the loops in the test
        // then do nothing.
        const auto row = [](const char* name, const char* list, const char* title, const QStringList& swatches,
                            const char* picture) { QTest::newRow(name) << list << title << swatches << picture; };
        row("lines", "BrenkStringGrid12", "Label470", {"Shape8"}, "Image12");
        row("floats", "StringGridFloat", "Label481", {"Shape2", "Shape7", "Shape11"}, "Image5");
        row("reels", "BrenkStringGrid14", "Label496", {}, "Image13");
        row("feeders", "StringGridFeeder", "Label515", {}, "Image6");
        row("rods", "BrenkStringGrid15", "Label539", {}, "Image14");
    }
    void emptyListThenRowWithoutRecord() {
        QFETCH(QString, list);
        QFETCH(QString, title);
        QFETCH(QStringList, swatches);
        QFETCH(QString, picture);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.installGame();
        auto window = fixture.createMainWindow();
        auto* box = control<TImage>(window.get(), picture);

        // "Нет данных" is Russian for "No data". With no record to show, the page keeps this
        // placeholder, white swatches and a picture box that is visible but empty.
        QCOMPARE(control<TLabel>(window.get(), title)->displayText(), QStringLiteral("Нет данных"));
        for (const QString& swatch : swatches) {
            QCOMPARE(control<TShape>(window.get(), swatch)->brushColour(), QColor(Qt::white));
        }
        QVERIFY(!box->isHidden());
        QVERIFY(box->picture().isNull());

        // The pick changes all three: the title becomes empty, the swatches turn black as for
        // empty colour cells, and the box is hidden. The checks before and after must therefore
        // stay on their own sides of this call.
        pick(window.get(), list, 0);
        QCOMPARE(control<TLabel>(window.get(), title)->displayText(), QString());
        for (const QString& swatch : swatches) {
            QCOMPARE(control<TShape>(window.get(), swatch)->brushColour(), QColor(Qt::black));
        }
        QVERIFY(box->isHidden());
    }

    void titleAndSwatchAfterPick_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("colour");
        QTest::addColumn<QColor>("swatch");
        QTest::newRow("components in order") << "Line" << QStringList{"255", "0", "128"} << QColor(255, 0, 128);
        // The low eight bits of -1 are all set, which gives 255.
        QTest::newRow("minus one wraps to 255") << "Line" << QStringList{"-1", "0", "0"} << QColor(255, 0, 0);
        // 300 is 256 + 44, so 44 is left; 256 leaves 0.
        QTest::newRow("low eight bits kept") << "Line" << QStringList{"0", "300", "256"} << QColor(0, 44, 0);
        QTest::newRow("empty cells are black") << "Line" << QStringList{"", "", ""} << QColor(0, 0, 0);
        // The blank after -7 already counts as text after the number, so the result is 7, whereas
        // the bare "-1" above keeps its sign. "12abc" stops at 12 and "255.9" at 255.
        QTest::newRow("text after number drops sign")
            << "Line" << QStringList{"-7 ", "12abc", "255.9"} << QColor(7, 12, 255);
        // The prefixes $, x and 0x are read alike: 1F is 1 * 16 + 15 = 31.
        QTest::newRow("hexadecimal forms") << "Line" << QStringList{"$1F", "x1F", "0x1F"} << QColor(31, 31, 31);
        QTest::newRow("title keeps blanks") << "  Line  " << QStringList{"1", "2", "3"} << QColor(1, 2, 3);
        QTest::newRow("title shows ampersands") << "Tom & Jerry && Co" << QStringList{"1", "2", "3"} << QColor(1, 2, 3);
        QTest::newRow("empty title") << "" << QStringList{"1", "2", "3"} << QColor(1, 2, 3);
    }
    void titleAndSwatchAfterPick() {
        QFETCH(QString, name);
        QFETCH(QStringList, colour);
        QFETCH(QColor, swatch);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.installGame();
        // The record under test is second, behind one coloured (9, 9, 9). No row expects that
        // colour, so a pick that left the first record on the page would fail.
        fixture.writeRecords("lines.st3", kLineColumns,
                             {lineRecord("first", "", {"9", "9", "9"}), lineRecord(name, "", colour)});
        auto window = fixture.createMainWindow();
        pick(window.get(), "BrenkStringGrid12", 1);
        QCOMPARE(shownText(window.get(), "Label470"), name);
        QCOMPARE(control<TShape>(window.get(), "Shape8")->brushColour(), swatch);
    }

    // Only the title and the creator show ampersands as typed.
    void ampersands_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, int column, const char* label, const char* cell, const char* shown) {
            QTest::newRow(name) << column << label << cell << shown;
        };
        row("creator shows it", 7, "Label467", "A&B", "A&B");
        row("add-on hides single", 8, "Label469", "A&B", "AB");
        row("add-on shows double as one", 8, "Label469", "A&&B", "A&B");
        // The ampersand goes and the unit is added: "1&2" becomes "12" and then "12 kg".
        row("unit field hides single", 2, "Label476", "1&2", "12 kg");
    }
    void ampersands() {
        QFETCH(int, column);
        QFETCH(QString, label);
        QFETCH(QString, cell);
        QFETCH(QString, shown);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        QStringList record = lineRecord("Line", "");
        // Only this cell is replaced; apart from it the record has a name and black colour cells,
        // so the text in the label can come from nowhere else in the record.
        record[column] = cell;
        fixture.writeRecords("lines.st3", kLineColumns, {record});
        auto window = fixture.createMainWindow();
        QCOMPARE(shownText(window.get(), qPrintable(label)), shown);
    }

    // Row 0 loads a red picture and row 1 names a missing one; the case under test, in row 2,
    // is picked after each, so it must both show and hide the box itself.
    void pictureCases_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QColor>("colour"); // invalid: the box shows no picture
        const QColor blue(0, 0, 255);
        const QByteArray jpeg = pictureBytes(blue, "JPG");
        const QByteArray bitmap = pictureBytes(blue, "BMP");
        // An empty {} passed as the colour makes an invalid QColor, the mark for "no picture".
        const auto row = [](const char* name, const char* cell, const char* file, const QByteArray& bytes, bool shown,
                            const QColor& colour) { QTest::newRow(name) << cell << file << bytes << shown << colour; };
        row("jpeg", "a.jpg", "a.jpg", jpeg, true, blue);
        row("capital extension", "a.JPG", "a.JPG", jpeg, true, blue);
        row("jpeg extension", "a.jpeg", "a.jpeg", jpeg, true, blue);
        row("bitmap", "a.bmp", "a.bmp", bitmap, true, blue);
        // The folder does hold a.jpg here, so the box is hidden because of the empty cell and not
        // for want of a file.
        row("empty cell", "", "a.jpg", jpeg, false, {});
        row("png not loaded", "a.png", "a.png", pictureBytes(blue, "PNG"), false, {});
        // The length is given because the bytes contain zeros; without it the array would end at
        // the first one, after 7 of the 10 bytes.
        row("gif not loaded", "a.gif", "a.gif", QByteArray("GIF89a\x01\x00\x01\x00", 10), false, {});
        row("bitmap named jpg", "a.jpg", "a.jpg", bitmap, false, {});
        row("jpeg named bmp", "a.bmp", "a.bmp", jpeg, false, {});
        // The one case where the box is visible and yet holds nothing, which is why "shown" and
        // "colour" are separate columns.
        row("zero-length jpg shows nothing", "a.jpg", "a.jpg", QByteArray(), true, {});
        row("case differs on disk", "Pic.Jpg", "PIC.jpg", jpeg, true, blue);
        row("backslash is a separator", "sub\\a.jpg", "sub/a.jpg", jpeg, true, blue);
        row("folder case differs", "SUB\\a.jpg", "sub/a.jpg", jpeg, true, blue);
        row("missing file", "b.jpg", "a.jpg", jpeg, false, {});
        // From graphics/lines the path goes up to graphics and down into lines again, so it never
        // leaves the game folder.
        row("dot-dot within the game folder", "..\\lines\\a.jpg", "a.jpg", jpeg, true, blue);
        // Three steps up from graphics/lines end one level above the game folder. The file is
        // really written there, so a hidden box cannot be put down to a missing file.
        row("climbs out of the game folder", "..\\..\\..\\a.jpg", "../../../a.jpg", jpeg, false, {});
        // The path leads back into graphics/lines, but by way of the folder above the game folder,
        // and that alone is expected to hide the box.
        row("climbs out and back in", "..\\..\\..\\game\\graphics\\lines\\a.jpg", "a.jpg", jpeg, false, {});
    }
    void pictureCases() {
        QFETCH(QString, cell);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, shown);
        QFETCH(QColor, colour);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.installGame();
        // The files and the table are written before the window is made, because the window shows
        // row 0 as soon as it exists: the checks below find the red picture without any pick.
        fixture.writeGameFile("graphics/lines/red.jpg", pictureBytes(Qt::red, "JPG"));
        fixture.writeGameFile("graphics/lines/" + file, bytes);
        fixture.writeRecords(
            "lines.st3", kLineColumns,
            {lineRecord("red", "red.jpg"), lineRecord("missing", "missing.jpg"), lineRecord("case", cell)});
        auto window = fixture.createMainWindow();
        auto* box = control<TImage>(window.get(), "Image12");
        QVERIFY(!box->isHidden());
        QVERIFY(nearColour(pictureColour(box), Qt::red));

        // Starting from row 0 the box is visible with a red picture, starting from row 1 it is
        // hidden. A case that merely left the box as it was would pass after one of them and fail
        // after the other.
        for (int before : {0, 1}) {
            pick(window.get(), "BrenkStringGrid12", before);
            QCOMPARE(box->isHidden(), before == 1);
            pick(window.get(), "BrenkStringGrid12", 2);
            QCOMPARE(!box->isHidden(), shown);
            if (shown) {
                // Validity is compared first: for the zero-length file both colours are invalid
                // and the colour check below is skipped, as an invalid colour would read as black.
                QCOMPARE(pictureColour(box).isValid(), colour.isValid());
                QVERIFY2(!colour.isValid() || nearColour(pictureColour(box), colour),
                         qPrintable(pictureColour(box).name()));
            }
        }
    }

    // A record of 4 MB cells: every label lays out and draws what the window can show, no wider
    // than the window, and a screen reader is given the same; the table keeps every byte.
    void longCellsCostWhatTheWindowShows() {
#ifdef Q_OS_WIN
        QSKIP("The memory figures come from glibc's allocator");
#endif
        // 4 * 2^20 = 4194304 bytes per long cell.
        constexpr qsizetype cellBytes = qsizetype(4) << 20;
        const int columns = describe(Category::Lures).columns;
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.installGame();
        {
            // The fonts, the pages and their controls made once, before what is measured.
            auto warmUp = fixture.createMainWindow();
            // The warm-up window is destroyed at the end of this block, so it is gone before
            // memory is measured.
            pick(warmUp.get(), "StringGrid1", 0);
        }
        QByteArray longCell;
        longCell.reserve(cellBytes);
        while (longCell.size() < cellBytes) {
            longCell += "Long text ";
        }
        // "Long text " has 10 bytes, so the loop ends at 4194310 and this cuts the last 6.
        longCell.truncate(cellBytes);
        {
            QFile table(QDir(fixture.tablesDir()).filePath(QStringLiteral("lures.st3")));
            QVERIFY(table.open(QIODevice::WriteOnly));
            // The file starts with the number of records and then goes column by column: for each
            // column first the cell of record 0, then that of record 1. So row 0 is long in every
            // column and row 1 is short.
            table.write("2\r\n");
            for (int column = 0; column < columns; ++column) {
                table.write(longCell + "\r\nshort\r\n");
            }
        }
        // Taken after the block above has closed the file, when everything written has reached it.
        const qint64 tableSize = QFileInfo(QDir(fixture.tablesDir()).filePath(QStringLiteral("lures.st3"))).size();

        // The order matters: reset the peak, read the present size, then build the window.
        // Otherwise the difference below would include memory used before the measurement.
        QVERIFY(resetMemoryPeak());
        const qint64 before = memoryFigure("VmRSS:");
        auto window = fixture.createMainWindow();
        // Row 1 goes first so that picking row 0 really changes the page from short cells to long
        // ones.
        pick(window.get(), "StringGrid1", 1);
        pick(window.get(), "StringGrid1", 0);
        // repaint() draws at once, whereas update() would wait for the event loop, so the cost of
        // drawing is included in the peak.
        window->repaint();
        const qint64 peak = memoryFigure("VmHWM:") - before;
        // A sanitizer adds memory of its own, so the limit means nothing under one. Otherwise the
        // growth may be 1.2 times the table: room for one copy and a fifth more. A second copy of
        // the cells, or all of them as UTF-16 at two bytes a character, would exceed it.
        if (!UnderSanitizer) {
            QVERIFY2(
                peak <= tableSize * 12 / 10,
                qPrintable(QStringLiteral("peak %1 MB for a table of %2 MB").arg(peak >> 20).arg(tableSize >> 20)));
        }

        // The cell is plain ASCII, so its first MaxShownCharacters bytes are as many characters.
        const QString shown = QString::fromLatin1(longCell.left(MaxShownCharacters));
        QCOMPARE(control<TLabel>(window.get(), "Label177")->displayText(), shown);
        for (TLabel* label : window->page(Category::Lures)->findChildren<TLabel*>()) {
            QVERIFY2(label->width() <= window->width(), qPrintable(label->objectName()));
            QVERIFY2(label->displayText().size() <= MaxShownCharacters, qPrintable(label->objectName()));
            QAccessibleInterface* readOut = QAccessible::queryAccessibleInterface(label);
            QCOMPARE(readOut->text(QAccessible::Name), label->displayText());
        }
        // The list gives out the shortened text, while the cell store behind it still has the full
        // 4194304 bytes.
        QCOMPARE(window->list(Category::Lures)->cellText(0, 0), shown);
        QCOMPARE(window->list(Category::Lures)->cells().cell(0, 0).size(), std::size_t(cellBytes));
    }

    // A label that is a window of its own still takes the width of its text.
    void labelOnItsOwnTakesTheWidthOfItsText() {
        TLabel label;
        label.setText(QStringLiteral("a"));
        // Applies style and font before the first measurement, so that the two widths differ by
        // the text alone.
        label.ensurePolished();
        const int narrow = label.width();
        // 38 characters against one; asking for only five times the width leaves room for narrow
        // letters and for any fixed margin.
        label.setText(QStringLiteral("a text many times as wide as the first"));
        QVERIFY2(label.width() > 5 * narrow, qPrintable(QStringLiteral("%1 after %2").arg(label.width()).arg(narrow)));
    }

    // Pictures are read afresh on every pick, also of the row already selected.
    void pictureReplacedOnDisk() {
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        fixture.installGame();
        fixture.writeGameFile("graphics/lines/a.jpg", pictureBytes(Qt::red, "JPG"));
        fixture.writeRecords("lines.st3", kLineColumns, {lineRecord("only", "a.jpg")});
        auto window = fixture.createMainWindow();
        auto* box = control<TImage>(window.get(), "Image12");
        QVERIFY(nearColour(pictureColour(box), Qt::red));

        // The name and the selected row stay the same and only the file's contents change. A
        // picture kept from the first load, or a pick ignored because row 0 is already selected,
        // would leave the box red.
        fixture.writeGameFile("graphics/lines/a.jpg", pictureBytes(Qt::blue, "JPG"));
        pick(window.get(), "BrenkStringGrid12", 0);
        QVERIFY(nearColour(pictureColour(box), Qt::blue));
    }

    // Without the game folder every page is filled and every picture box ends hidden.
    void missingGameFolderHidesEveryPicture_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("chooser cancelled") << true;
        QTest::newRow("chosen folder does not exist") << false;
    }
    void missingGameFolderHidesEveryPicture() {
        QFETCH(bool, cancel);
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        // An empty answer stands for a cancelled chooser; the other case names a folder that is
        // never made. The answer must be set before the window is created.
        fixture.fakes.folderChooser.answer = cancel ? QString() : fixture.gameDir() + "/gone";
        const QByteArray jpeg = pictureBytes(Qt::red, "JPG");
        struct PageCase {
            const char* table;
            int columns;
            int pictureColumn;
            const char* folder;
            const char* title;
            const char* picture;
        };
        // The cell holding the picture name differs by page: the last one for lines, reels and
        // rods, but 17 of 21 for floats and 1 of 8 for feeders. The feeders' pictures lie in a
        // folder called "bombs", not one named after the table.
        const PageCase pages[] = {
            {"lines.st3", 11, 10, "lines", "Label470", "Image12"},
            {"floats.st3", 21, 17, "floats", "Label481", "Image5"},
            {"reels.st3", 14, 13, "reels", "Label496", "Image13"},
            {"feeders.st3", 8, 1, "bombs", "Label515", "Image6"},
            {"rods.st3", 14, 13, "rods", "Label539", "Image14"},
        };
        for (const PageCase& page : pages) {
            // The pictures lie in the game folder that the program was not given.
            fixture.writeGameFile(QStringLiteral("graphics/%1/a.jpg").arg(page.folder), jpeg);
            QStringList record(page.columns);
            record[0] = QStringLiteral("named");
            record[page.pictureColumn] = QStringLiteral("a.jpg");
            fixture.writeRecords(page.table, page.columns, {record});
        }
        auto window = fixture.createMainWindow();
        for (const PageCase& page : pages) {
            // The title shows that the page was filled from its record, so the hidden box below is
            // not just that of a page left blank.
            QCOMPARE(shownText(window.get(), page.title), QStringLiteral("named"));
            QVERIFY2(control<TImage>(window.get(), page.picture)->isHidden(), page.picture);
        }
    }
};

// The class with Q_OBJECT is defined in a source file rather than a header, so its moc output has
// to be included here, after the class.
QTEST_MAIN(TestPageRules)
#include "tst_pagerules.moc"
