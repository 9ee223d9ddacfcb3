/*
 * Feeds picture files built in memory to loadPicture() and checks whether each loads, at what
 * size, and with which colours at chosen pixels. The helpers assemble BMP, ICO, EMF and WMF files
 * byte by byte, or have Qt or libjpeg encode a picture; write() then stores the bytes in a
 * temporary directory that the tests share, and loadPicture() reads them back with a format and a
 * box size. File names are used again from row to row, so a test writes its file just before
 * loading it. Two further tests drive GdiObjectTable directly, for the order in which it hands out
 * slots and for the work its searches take.
 */
#include "HostileFiles.h"
#include "pages/pictures/GdiObjectTable.h"
#include "pages/pictures/PictureLoader.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <bit>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace {

// Little-endian byte building for hand-made picture files.
class Bytes {
public:
    // Keeps only the low eight bits. u16() can therefore pass its value unmasked, and a negative
    // number comes out in two's complement.
    Bytes& u8(int value) {
        data.append(char(value & 0xff));
        return *this;
    }
    // Low byte first: 0x0300 is written as 00 03.
    Bytes& u16(int value) { return u8(value).u8(value >> 8); }
    // Low half first: 0x9AC6CDD7 is written as D7 CD C6 9A. The mask and the shift leave 16 bits
    // each, so both halves fit an int.
    Bytes& u32(quint32 value) { return u16(int(value & 0xffff)).u16(int(value >> 16)); }
    Bytes& raw(const QByteArray& bytes) {
        data.append(bytes);
        return *this;
    }
    QByteArray data;
};

// A QRgb is 0xAARRGGBB, whereas the bitmap formats below store blue first, which is why their
// writers emit qBlue, qGreen, qRed in that order.
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Green = 0xff00ff00;
constexpr QRgb Blue = 0xff0000ff;
// What a metafile picture holds wherever nothing was drawn.
constexpr QRgb Transparent = 0x00000000;

// The default of 12 per channel allows for JPEG losses; the metafile tests pass 0 to ask for the
// exact colour. Alpha counts too, so a transparent pixel does not pass for black.
bool near(QRgb actual, QRgb expected, int tolerance = 12) {
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance && qAbs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           qAbs(qBlue(actual) - qBlue(expected)) <= tolerance && qAbs(qAlpha(actual) - qAlpha(expected)) <= tolerance;
}

// Padding to eight digits keeps the alpha visible: a transparent pixel prints as 00000000, not as
// 0.
QString describe(QRgb colour) {
    return QString::number(colour, 16).rightJustified(8, u'0');
}

// Left half `left`, right half `right`, so a crop taken from the wrong place shows.
QImage halves(int width, int height, QRgb left, QRgb right, int split) {
    QImage image(width, height, QImage::Format_RGB32);
    // The right colour fills everything first and the loop then paints the leftmost `split`
    // columns. The split need not be in the middle, and 0 leaves the whole picture in the right
    // colour.
    image.fill(right);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < split; ++x) {
            image.setPixel(x, y, left);
        }
    }
    return image;
}

QByteArray encoded(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Highest quality, so that flat colours stay within the tolerance of near().
    writer.setQuality(100);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A JPEG written through libjpeg itself, for what Qt's writer cannot make:
// CMYK pictures and progressive scan scripts of our choosing.
QByteArray libjpegFile(int width, int height, int components, J_COLOR_SPACE space, const std::vector<uchar>& pixel,
                       const std::vector<jpeg_scan_info>& scans = {}) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr error{};
    // The error manager has to be in place before jpeg_create_compress(), which may already report
    // through it. The standard one ends the process on an error, so an invalid scan script stops
    // the whole test run.
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates the output itself and leaves it to the caller to
    // free.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    // The defaults depend on in_color_space, so that is set first. They also reset the quality
    // tables and the scan script, so both of those come after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    if (!scans.empty()) {
        // libjpeg keeps this pointer instead of copying the script; `scans` outlives the
        // compression because it belongs to the caller.
        cinfo.scan_info = scans.data();
        cinfo.num_scans = int(scans.size());
    }
    jpeg_start_compress(&cinfo, TRUE);
    // One row is built by repeating the pixel and is then written for every line, so the picture
    // is flat. `pixel` must have exactly `components` values, or the row would not match what
    // libjpeg reads from it.
    std::vector<uchar> row;
    for (int x = 0; x < width; ++x) {
        row.insert(row.end(), pixel.begin(), pixel.end());
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    // Only after this call do `buffer` and `size` describe the complete file.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The QByteArray takes a copy, so libjpeg's buffer can be freed on the next line.
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

// A progressive grayscale script of 127 valid scans: DC, then each AC
// coefficient in two successive-approximation passes.
std::vector<jpeg_scan_info> manyScans() {
    std::vector<jpeg_scan_info> scans;
    // The DC scan covers coefficient 0 and has to come before the AC scans of the same component.
    scans.push_back({1, {0, 0, 0, 0}, 0, 0, 0, 0});
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 1; k < 64; ++k) {
            // The last four values are the first and last coefficient, then the previous and the
            // present bit position. Pass 0 gives (0, 1) and sends each coefficient without its
            // lowest bit; pass 1 gives (1, 0) and adds that bit. With the DC scan that makes 1 + 2
            // * 63 = 127.
            scans.push_back({1, {0, 0, 0, 0}, k, k, pass, 1 - pass});
        }
    }
    return scans;
}

// --- BMP and ICO --------------------------------------------------------------

// An 8-bit bitmap with a four-colour table, compressed or not: `pixels` are the
// stored rows, bottom row first.
QByteArray paletteBitmap(int width, int height, int compression, const QByteArray& pixels) {
    Bytes file;
    // File header, info header and four palette entries of 4 bytes: 14 + 40 + 16 = 70.
    const quint32 dataOffset = 14 + 40 + 4 * 4;
    file.u8('B').u8('M').u32(dataOffset + quint32(pixels.size())).u32(0).u32(dataOffset);
    // One plane and 8 bits per pixel. Stored rows are padded to a multiple of 4 bytes, which is up
    // to the caller; the tests use a width of 4 and need no padding.
    file.u32(40).u32(quint32(width)).u32(quint32(height)).u16(1).u16(8).u32(quint32(compression));
    file.u32(quint32(pixels.size())).u32(2835).u32(2835).u32(4).u32(0);
    // Palette indices: 0 black, 1 red, 2 green, 3 blue. The pixel bytes in the tests refer to
    // these.
    for (QRgb colour : {QRgb(0xff000000), Red, Green, Blue}) {
        file.u8(qBlue(colour)).u8(qGreen(colour)).u8(qRed(colour)).u8(0);
    }
    return file.raw(pixels).data;
}

// The image part of an icon: 40-byte header (height doubled for the mask),
// 32-bit rows bottom-up, then an all-opaque AND mask.
QByteArray iconImage(int size, QRgb colour) {
    Bytes image;
    image.u32(40).u32(quint32(size)).u32(quint32(size * 2)).u16(1).u16(32).u32(0).u32(0).u32(0).u32(0).u32(0).u32(0);
    // Rows of 32-bit pixels need no padding, and in a single colour their order does not matter.
    for (int i = 0; i < size * size; ++i) {
        image.u8(qBlue(colour)).u8(qGreen(colour)).u8(qRed(colour)).u8(255);
    }
    // Mask rows hold one bit per pixel, padded to 32 bits: for size 2 that is 33 / 32 * 4 = 4
    // bytes. The whole image of size 2 then takes 40 + 16 + 8 = 64 bytes.
    const int maskRow = (size + 31) / 32 * 4;
    image.raw(QByteArray(maskRow * size, '\0'));
    return image.data;
}

// `sizes` must have an entry for every image. Each goes into a single byte as both width and
// height, so icons are square here.
QByteArray icon(const QList<QByteArray>& images, const QList<int>& sizes) {
    Bytes file;
    file.u16(0).u16(1).u16(int(images.size()));
    // The images follow a 6-byte header and 16 bytes per entry. With two images the first starts
    // at 6 + 32 = 38 and, at 64 bytes long, puts the second at 102.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        file.u8(sizes[i]).u8(sizes[i]).u8(0).u8(0).u16(1).u16(32).u32(quint32(images[i].size())).u32(offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images) {
        file.raw(image);
    }
    return file.data;
}

// Overwrites four bytes in place, low byte first, to spoil or complete one field of a finished
// file. All four must lie inside the array. Other QByteArrays sharing the data are not changed, so
// a test can alter a copy and keep its source.
void putU32(QByteArray& bytes, int at, quint32 value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = char(value >> (8 * i));
    }
}

// --- EMF ------------------------------------------------------------------------

QByteArray emfRecord(quint32 type, const QList<qint32>& values) {
    Bytes record;
    // The size counts the type and size fields as well, 8 bytes, and is a multiple of 4 by
    // construction. Records with a wrong size are therefore built by hand in
    // emfBadRecordStopsPlayback_data().
    record.u32(type).u32(quint32(8 + 4 * values.size()));
    for (qint32 value : values) {
        record.u32(quint32(value));
    }
    return record.data;
}

QByteArray emfRecord16(quint32 type, const QList<int>& leading, const QList<QPoint>& points) {
    Bytes record;
    // The leading values take 4 bytes each and a point also takes 4, as two 16-bit halves.
    record.u32(type).u32(quint32(8 + 4 * leading.size() + 4 * points.size()));
    for (int value : leading) {
        record.u32(quint32(value));
    }
    for (const QPoint& p : points) {
        record.u16(p.x()).u16(p.y());
    }
    return record.data;
}

// A 96 x 96 pixel EMF whose reference device has 96 dots per inch, so that
// logical units, reference pixels and picture pixels coincide.
QByteArray emf(const QList<QByteArray>& records) {
    Bytes file;
    // The header is itself a record, type 1, and its 88 bytes end with the device sizes below.
    file.u32(1).u32(88);
    file.u32(0).u32(0).u32(95).u32(95);       // bounds
    file.u32(0).u32(0).u32(2540).u32(2540);   // frame, 0.01 mm
    file.u32(0x464D4520).u32(0x10000).u32(0); // signature, version, bytes
    // The count includes the header and the closing record, hence + 2.
    file.u32(quint32(records.size() + 2)).u16(8).u16(0).u32(0).u32(0).u32(0);
    // 960 pixels on 254 mm are 96 pixels per 25.4 mm. The frame of 2540 hundredths of a millimetre
    // is also 25.4 mm, which gives a picture 96 pixels wide and high.
    file.u32(960).u32(960).u32(254).u32(254); // device pixels and millimetres
    for (const QByteArray& record : records) {
        file.raw(record);
    }
    // The closing record; its last value repeats its own size, 8 + 3 * 4 = 20.
    file.raw(emfRecord(14, {0, 16, 20}));
    QByteArray bytes = file.data;
    // The total size is known only now. Its field is at 48: 8 bytes of type and size, 16 of
    // bounds, 16 of frame, then signature and version.
    putU32(bytes, 48, quint32(bytes.size()));
    return bytes;
}

QByteArray emfRedBrush() {
    // Creates a solid brush as object 1 and selects it, then selects the stock null pen so that
    // shapes get no outline. Colours here have red in the low byte, so 0x0000ff is red.
    return emfRecord(39, {1, 0, 0x0000ff, 0}) + emfRecord(37, {1}) + emfRecord(37, {qint32(0x80000008)});
}

// A packed 2 x 2 DIB, 32 bits, bottom-up: blue row below a green row.
QByteArray dib2x2() {
    Bytes dib;
    dib.u32(40).u32(2).u32(2).u16(1).u16(32).u32(0).u32(16).u32(0).u32(0).u32(0).u32(0);
    // The fourth byte of each pixel is 0, yet the tests expect opaque green and blue, so it must
    // not be taken for alpha.
    for (QRgb colour : {Blue, Blue, Green, Green}) {
        dib.u8(qBlue(colour)).u8(qGreen(colour)).u8(qRed(colour)).u8(0);
    }
    return dib.data;
}

// A packed run-length encoded DIB of 4096 x 4096 pixels in 52 bytes: 8 bits, two colours,
// and a stream that ends at once, which leaves every pixel colour 0, green.
QByteArray hugeRleDib() {
    Bytes dib;
    // Compression 1 is 8-bit run-length encoding. The stream is declared as 2 bytes and the
    // palette as two colours.
    dib.u32(40).u32(4096).u32(4096).u16(1).u16(8).u32(1).u32(2).u32(0).u32(0).u32(2).u32(0);
    // The palette is written as whole numbers with blue in the low byte, so 0x00ff00 is green and
    // 0x0000ff is blue. The stream 0, 1 means end of bitmap; two more zeros bring the total to 40
    // + 8 + 4 = 52 bytes.
    dib.u32(0x00ff00).u32(0x0000ff).u8(0).u8(1).u8(0).u8(0);
    return dib.data;
}

// STRETCHDIBITS of hugeRleDib() onto 40 x 40 pixels at `at`.
QByteArray emfHugeRleBitmap(QPoint at) {
    Bytes stretch;
    // 80 bytes of fixed fields and the 52 of the bitmap. The offsets below follow from this:
    // header and palette at 80 with 48 bytes, the stream at 128 with 4.
    stretch.u32(81).u32(80 + 52).u32(0).u32(0).u32(0).u32(0).u32(quint32(at.x())).u32(quint32(at.y()));
    stretch.u32(0).u32(0).u32(4096).u32(4096).u32(80).u32(48).u32(128).u32(4).u32(0).u32(0x00CC0020);
    stretch.u32(40).u32(40).raw(hugeRleDib());
    return stretch.data;
}

// --- WMF ------------------------------------------------------------------------

QByteArray wmfRecord(int function, const QList<int>& words) {
    Bytes record;
    // The size is counted in 16-bit words and includes its own two words and the function word,
    // hence 3.
    record.u32(quint32(3 + words.size())).u16(function);
    for (int word : words) {
        record.u16(word);
    }
    return record.data;
}

// A placeable WMF with a bounding box of 1440 x 1440 units at 1440 units per
// inch: 96 x 96 pixels, 15 units to the pixel.
QByteArray wmf(const QList<QByteArray>& records, bool goodChecksum = true, int objectSlots = 4) {
    Bytes placeable;
    // These fields make up 20 bytes: key, handle, box, units per inch and a reserved value. The
    // checksum is appended right behind them.
    placeable.u32(0x9AC6CDD7).u16(0).u16(0).u16(0).u16(1440).u16(1440).u16(1440).u32(0);
    int checksum = 0;
    // The checksum is the exclusive or of the ten 16-bit words before it. Flipping one bit of the
    // result gives the file that must be refused.
    for (int i = 0; i < 20; i += 2) {
        checksum ^= quint8(placeable.data[i]) | (quint8(placeable.data[i + 1]) << 8);
    }
    placeable.u16(goodChecksum ? checksum : checksum ^ 1);
    QByteArray body;
    for (const QByteArray& record : records) {
        body += record;
    }
    // Function 0 without parameters ends the playback.
    body += wmfRecord(0, {});
    Bytes header;
    // The size field counts words: the 9 of this header plus half the bytes of the body.
    // `objectSlots` sets how many objects the file may hold at a time.
    header.u16(1).u16(9).u16(0x300).u32(quint32(9 + body.size() / 2)).u16(objectSlots).u32(64).u16(0);
    return placeable.data + header.data + body;
}

QByteArray wmfRedBrush() {
    // A WMF creation record names no slot; the object goes into the lowest free one. Selecting 0
    // therefore works only while this brush is the first object created. The colour is split into
    // words, low one first, so 0x00ff there is red.
    return wmfRecord(0x02FC, {0, 0x00ff, 0x0000, 0}) + wmfRecord(0x012D, {0});
}

// STRETCHDIB of hugeRleDib() onto 40 x 40 pixels (600 units) at `at`, in units.
QByteArray wmfHugeRleBitmap(QPoint at) {
    // WMF parameters run from last to first: heights come before widths and y before x, and the
    // target position comes at the end. 600 units at 15 to the pixel are 40 pixels.
    QList<int> words = {0x0020, 0x00CC, 0, 4096, 4096, 0, 0, 600, 600, at.y(), at.x()};
    const QByteArray packed = hugeRleDib();
    // Joins the bytes in pairs into words, which needs an even length; the 52 bytes give 26 words.
    for (int i = 0; i < packed.size(); i += 2) {
        words << (quint8(packed[i]) | (quint8(packed[i + 1]) << 8));
    }
    return wmfRecord(0x0F43, words);
}

// 3.2 MB: a red brush in slot 0, then 200,000 green pens into a table of 65535 slots, which fill it and then
// fail; slot 100 is emptied and a blue brush created, which takes it; selected, it fills a rectangle.
QByteArray wmfFullObjectTable() {
    QList<QByteArray> records = {wmfRedBrush()};
    // 3 + 5 words, 16 bytes; 200,000 of them make the 3.2 MB.
    const QByteArray pen = wmfRecord(0x02FA, {0, 0, 0, 0xff00, 0});
    for (int i = 0; i < 200000; ++i) {
        records << pen;
    }
    // The red brush stays selected until slot 100 is, so the colour of the rectangle tells the
    // outcome: it turns blue only if the new brush really landed in the slot just emptied. The
    // rectangle covers pixels 10 to 40.
    records << wmfRecord(0x01F0, {100}) << wmfRecord(0x02FC, {0, 0x0000, 0x00ff, 0}) << wmfRecord(0x012D, {100})
            << wmfRecord(0x041B, {600, 600, 150, 150});
    return wmf(records, true, 65535);
}

} // namespace

// Picture loading: the extension rule, each decoder's acceptance and
// rejection, and that only the part the box shows is produced.
class TestPictures : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other tests and skips them if it fails.
    void initTestCase();
    void extensionRule_data();
    void extensionRule();
    void jpegColours_data();
    void jpegColours();
    void jpegCroppedToBox();
    void jpegFileEdgeCases();
    void jpegWithTooManyScansFails();
    void rejectedFiles_data();
    void rejectedFiles();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void bitmapLoads_data();
    void bitmapLoads();
    void rleSkipsShowColourZero();
    void iconShowsFirstImage();
    void metafileDrawing_data();
    void metafileDrawing();
    void metafileCroppedToBox();
    void objectTableTakesLowestFreeSlot();
    void objectTableSearchWorkStaysLinear();
    void emfBadRecordStopsPlayback_data();
    void emfBadRecordStopsPlayback();
    void metafileTextDraws();

private:
    // Returns the full path of the file, replacing whatever an earlier row stored under that name.
    QString write(const QString& name, const QByteArray& bytes);
    // Shared by all tests of the run, and removed with its contents when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

void TestPictures::initTestCase() {
    QVERIFY(m_dir.isValid());
}

QString TestPictures::write(const QString& name, const QByteArray& bytes) {
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // QVERIFY returns without a value and so cannot be used in a function that returns a path; a
    // failed write ends the run instead. The file is closed on return, before the caller loads it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

void TestPictures::extensionRule_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<PictureFormat>("format");

    QTest::newRow("jpg") << "c:\\game\\graphics\\lures\\a.jpg" << PictureFormat::Jpeg;
    QTest::newRow("capital JPG") << "c:\\game\\graphics\\lures\\A.JPG" << PictureFormat::Jpeg;
    QTest::newRow("jpeg") << "/game/graphics/x.jpeg" << PictureFormat::Jpeg;
    QTest::newRow("mixed-case bmp") << "x.BmP" << PictureFormat::Bitmap;
    QTest::newRow("ico") << "x.ico" << PictureFormat::Icon;
    QTest::newRow("emf") << "x.emf" << PictureFormat::Metafile;
    QTest::newRow("wmf") << "x.WMF" << PictureFormat::Metafile;
    QTest::newRow("png is not listed") << "x.png" << PictureFormat::None;
    QTest::newRow("gif is not listed") << "x.gif" << PictureFormat::None;
    // Also shows that an accepted extension earlier in the name does not help.
    QTest::newRow("only the last dot counts") << "x.jpg.txt" << PictureFormat::None;
    QTest::newRow("no extension") << "c:\\game\\graphics\\lures\\picture" << PictureFormat::None;
    // What is left when a folder is joined with an empty cell: there is no name after the last
    // separator.
    QTest::newRow("empty cell leaves a separator") << "c:\\game\\graphics\\lures\\" << PictureFormat::None;
    // The dot lies before the last separator, so it belongs to a folder. Backslash and slash must
    // both count as separators, whatever the platform.
    QTest::newRow("dot in a folder, backslash") << "c:\\game.jpg\\lures\\picture" << PictureFormat::None;
    QTest::newRow("dot in a folder, slash") << "/game.jpg/lures/picture" << PictureFormat::None;
    // A colon after the dot makes the extension "jpg:stream", or cuts it off; either way the
    // result is no format.
    QTest::newRow("dot before a colon") << "x.jpg:stream" << PictureFormat::None;
    QTest::newRow("name that is all extension") << "lures\\.jpg" << PictureFormat::Jpeg;
    QTest::newRow("trailing dot") << "x." << PictureFormat::None;
    QTest::newRow("longer extension that starts like one") << "x.jpegs" << PictureFormat::None;
    // '@' comes directly before 'A' in ASCII and must not be treated as a letter when case is
    // ignored.
    QTest::newRow("letters next to the capitals") << "x.@MF" << PictureFormat::None;
}

void TestPictures::extensionRule() {
    QFETCH(QString, path);
    QFETCH(PictureFormat, format);
    QCOMPARE(pictureFormatFor(path), format);
    // The check reads ASCII cells as their bytes.
    QCOMPARE(pictureFormatForAscii(path.toStdString()), format);
}

void TestPictures::jpegColours_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QRgb>("topLeft");

    QTest::newRow("baseline colour") << encoded(halves(64, 48, Red, Blue, 32), "jpeg") << Red;
    // Progressive, but with the scan script of Qt's own writer; this one has to load, unlike the
    // 127 scans in jpegWithTooManyScansFails().
    QTest::newRow("progressive colour") << encoded(halves(64, 48, Green, Red, 32), "jpeg", true) << Green;
    QImage gray(40, 40, QImage::Format_Grayscale8);
    gray.fill(200);
    QTest::newRow("grayscale") << encoded(gray, "jpeg") << qRgb(200, 200, 200);
    // libjpeg writes an Adobe marker with CMYK, whose readers take the values as inverted ink.
    QTest::newRow("cmyk with Adobe marker") << libjpegFile(16, 16, 4, JCS_CMYK, {255, 0, 0, 255}) << Red;
}

void TestPictures::jpegColours() {
    QFETCH(QByteArray, file);
    QFETCH(QRgb, topLeft);
    // The box is larger than each of these pictures, so cropping plays no part here.
    const Picture picture = loadPicture(write("colour.jpg", file), PictureFormat::Jpeg, QSize(200, 100));
    QVERIFY(picture.loaded);
    QVERIFY(!picture.image.isNull());
    const QRgb actual = picture.image.pixel(0, 0);
    QVERIFY2(near(actual, topLeft), qPrintable(describe(actual)));
}

void TestPictures::jpegCroppedToBox() {
    // Larger than the box both ways, with a colour change inside the box and
    // blocks that are not a multiple of the crop width.
    const QByteArray file = encoded(halves(1003, 777, Red, Blue, 150), "jpeg");
    const QString path = write("large.jpg", file);

    const Picture boxed = loadPicture(path, PictureFormat::Jpeg, QSize(200, 100));
    QVERIFY(boxed.loaded);
    QCOMPARE(boxed.image.size(), QSize(200, 100));
    QVERIFY(near(boxed.image.pixel(0, 0), Red));
    // The colour changes at column 150, so 140 is still red and 199 is blue. Had the picture been
    // scaled into the box, the change would lie near column 150 * 200 / 1003 = 30 and this pixel
    // would be blue.
    QVERIFY(near(boxed.image.pixel(140, 99), Red));
    QVERIFY(near(boxed.image.pixel(199, 99), Blue));

    // An empty QSize means no box, and the whole picture is produced.
    const Picture whole = loadPicture(path, PictureFormat::Jpeg, QSize());
    QCOMPARE(whole.image.size(), QSize(1003, 777));
    // A box larger than the picture shows the picture at its own size.
    QCOMPARE(loadPicture(path, PictureFormat::Jpeg, QSize(2000, 2000)).image.size(), QSize(1003, 777));
}

void TestPictures::jpegFileEdgeCases() {
    // A zero-length file is an empty picture, not a failure.
    const Picture empty = loadPicture(write("empty.jpg", QByteArray()), PictureFormat::Jpeg, QSize(200, 100));
    // loaded together with a null image is how an empty picture differs from a failure, where
    // loaded is false.
    QVERIFY(empty.loaded);
    QVERIFY(empty.image.isNull());

    // A file cut short after its header still loads; libjpeg fills in the rest.
    // Noise below the red top rows makes the scan data, not the header, most of the file.
    QImage picture = halves(128, 128, Red, Red, 0);
    for (int y = 32; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            picture.setPixel(x, y, qRgb((x * 97 + y * 31) % 256, (x * y) % 256, (x ^ y) * 2 % 256));
        }
    }
    const QByteArray full = encoded(picture, "jpeg");
    // Half the file ends within the noise. A baseline JPEG stores its rows from the top down, so
    // the red rows come before the cut, while the image still has its full height.
    const Picture cut = loadPicture(write("cut.jpg", full.left(full.size() / 2)), PictureFormat::Jpeg, QSize());
    QVERIFY(cut.loaded);
    QCOMPARE(cut.image.size(), QSize(128, 128));
    QVERIFY(near(cut.image.pixel(0, 0), Red));

    QVERIFY(!loadPicture(m_dir.filePath("missing.jpg"), PictureFormat::Jpeg, QSize(200, 100)).loaded);
    // The path of a directory has to fail just like that of a missing file.
    QVERIFY(!loadPicture(m_dir.path(), PictureFormat::Jpeg, QSize(200, 100)).loaded);
}

void TestPictures::jpegWithTooManyScansFails() {
    // The script describes a single component, which is why the picture is grayscale. Every scan
    // is valid, so it is their number that has to cause the failure.
    const QByteArray file = libjpegFile(16, 16, 1, JCS_GRAYSCALE, {128}, manyScans());
    QVERIFY(!loadPicture(write("scans.jpg", file), PictureFormat::Jpeg, QSize(200, 100)).loaded);
}

void TestPictures::rejectedFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<PictureFormat>("format");

    const QByteArray bitmap = encoded(halves(20, 10, Red, Blue, 10), "bmp");
    const QByteArray jpeg = encoded(halves(20, 10, Red, Blue, 10), "jpeg");
    QTest::newRow("bitmap named .jpg") << bitmap << PictureFormat::Jpeg;
    QTest::newRow("jpeg named .bmp") << jpeg << PictureFormat::Bitmap;
    QTest::newRow("garbage named .jpg") << QByteArray(300, 'x') << PictureFormat::Jpeg;
    // Two bytes are only the marker that starts a JPEG, with no frame behind it.
    QTest::newRow("jpeg header only") << jpeg.left(2) << PictureFormat::Jpeg;
    QTest::newRow("unlisted extension") << jpeg << PictureFormat::None;

    QTest::newRow("bitmap pixels cut short") << bitmap.left(bitmap.size() - 1) << PictureFormat::Bitmap;
    QByteArray farOffset = bitmap;
    // Offset 10 holds the position of the pixels. Set to the file size, it leaves not one byte for
    // them.
    putU32(farOffset, 10, quint32(bitmap.size()));
    QTest::newRow("bitmap pixel offset past the data") << farOffset << PictureFormat::Bitmap;
    QByteArray hugeWidth = bitmap;
    // Offset 18 holds the width; the data stays that of 20 columns.
    putU32(hugeWidth, 18, 100000);
    QTest::newRow("bitmap wider than the cap") << hugeWidth << PictureFormat::Bitmap;
    QByteArray oddHeader = bitmap;
    // Offset 14 holds the size of the info header, which is 40 in this file.
    putU32(oddHeader, 14, 52);
    QTest::newRow("bitmap header size Qt misreads") << oddHeader << PictureFormat::Bitmap;
    // Cut after two of the four colours the header announces.
    QTest::newRow("bitmap colour table past the end")
        << paletteBitmap(4, 1, 0, QByteArray(4, '\1')).left(14 + 40 + 8) << PictureFormat::Bitmap;
    // Unlike a zero-length JPEG, which loads as an empty picture.
    QTest::newRow("empty bitmap") << QByteArray() << PictureFormat::Bitmap;

    const QByteArray two = icon({iconImage(2, Red), iconImage(4, Blue)}, {2, 4});
    // The missing byte belongs to the second image. The file is refused all the same, although
    // only the first image would be shown.
    QTest::newRow("icon image cut short") << two.left(two.size() - 1) << PictureFormat::Icon;
    QByteArray shortEntry = icon({iconImage(2, Red)}, {2});
    // The first entry starts at 6 and has its byte count 8 further on. 48 bytes cover the header
    // and half the pixels of an image that takes 64.
    putU32(shortEntry, 6 + 8, 48); // declares fewer bytes than the image needs
    QTest::newRow("icon entry smaller than its image") << shortEntry << PictureFormat::Icon;
    QTest::newRow("bitmap named .ico") << bitmap << PictureFormat::Icon;

    QByteArray notEmf = emf({});
    // Offset 40 holds the signature, here replaced by four blanks.
    putU32(notEmf, 40, 0x20202020);
    QTest::newRow("emf without signature") << notEmf << PictureFormat::Metafile;
    QTest::newRow("wmf with a wrong checksum") << wmf({wmfRedBrush()}, false) << PictureFormat::Metafile;
    QTest::newRow("bitmap named .wmf") << bitmap << PictureFormat::Metafile;
}

void TestPictures::rejectedFiles() {
    QFETCH(QByteArray, file);
    QFETCH(PictureFormat, format);
    // The name has no extension: the format passed in decides which decoder runs.
    QVERIFY(!loadPicture(write("rejected", file), format, QSize(200, 100)).loaded);
}

void TestPictures::onlyRegularFilesAreRead_data() {
    QTest::addColumn<PictureFormat>("format");
    QTest::addColumn<QString>("kind");

    const QList<std::pair<const char*, PictureFormat>> formats = {{"jpeg", PictureFormat::Jpeg},
                                                                  {"bitmap", PictureFormat::Bitmap},
                                                                  {"icon", PictureFormat::Icon},
                                                                  {"metafile", PictureFormat::Metafile}};
    for (const auto& [name, format] : formats) {
        // Opening a fifo for reading normally waits until someone writes to it, so a loader that
        // just opened the path would hang here.
        QTest::addRow("%s, fifo without writer", name) << format << "fifo";
        // /dev/zero never reports an end, so reading it to the end would not finish.
        QTest::addRow("%s, symlink to endless zeros", name) << format << "/dev/zero";
    }
}

void TestPictures::onlyRegularFilesAreRead() {
    QFETCH(PictureFormat, format);
    QFETCH(QString, kind);
    const QString path = m_dir.filePath("hostile");
    // Clears what the previous row left, since the name must be free for a new fifo or link.
    // Removing a symlink removes the link and not its target.
    QFile::remove(path);
    MAKE_HOSTILE_FILE(path, kind);
    QVERIFY(!loadPicture(path, format, QSize(200, 100)).loaded);
}

void TestPictures::bitmapLoads_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("topLeft");
    QTest::addColumn<QRgb>("bottomRight");

    QTest::newRow("24-bit") << encoded(halves(30, 20, Red, Blue, 15), "bmp") << QSize(30, 20) << Red << Blue;
    // Converted to indexed colours so that the writer stores a palette and one byte per pixel.
    QImage indexed = halves(30, 20, Green, Blue, 15).convertToFormat(QImage::Format_Indexed8);
    QTest::newRow("8-bit colour table") << encoded(indexed, "bmp") << QSize(30, 20) << Green << Blue;
    // Rows stored bottom first: the bottom row is red, the top row blue.
    const QByteArray rows = QByteArray("\1\1\1\1") + QByteArray("\3\3\3\3");
    // The row of index 1 comes first in the file and is therefore the bottom one: blue is expected
    // at the top left and red at the bottom right.
    QTest::newRow("uncompressed 8-bit by hand") << paletteBitmap(4, 2, 0, rows) << QSize(4, 2) << Blue << Red;
    // The crop keeps columns 0 to 199 of 300, and the split at 150 lies within it, so both colours
    // show.
    QTest::newRow("cropped to the box") << encoded(halves(300, 300, Red, Blue, 150), "bmp") << QSize(200, 100) << Red
                                        << Blue;
}

void TestPictures::bitmapLoads() {
    QFETCH(QByteArray, file);
    QFETCH(QSize, size);
    QFETCH(QRgb, topLeft);
    QFETCH(QRgb, bottomRight);
    const Picture picture = loadPicture(write("valid.bmp", file), PictureFormat::Bitmap, QSize(200, 100));
    QVERIFY(picture.loaded);
    QCOMPARE(picture.image.size(), size);
    // Bitmaps lose nothing, so the colours are compared exactly.
    QCOMPARE(picture.image.pixel(0, 0), topLeft);
    QCOMPARE(picture.image.pixel(size.width() - 1, size.height() - 1), bottomRight);
}

// The stream reads: 02 01, two pixels of index 1; 00 02 01 01, move right 1 and up 1; 00 01, end.
// The run ends at column 2 of the bottom row and the move leads to column 3 of the top row, where
// nothing is painted. The length is given because the stream contains zero bytes.
void TestPictures::rleSkipsShowColourZero() {
    // Bottom row: two red pixels, then a move right by one and up by one,
    // then end of bitmap: every other pixel keeps colour 0 (black).
    const QByteArray stream("\x02\x01\x00\x02\x01\x01\x00\x01", 8);
    const Picture picture =
        loadPicture(write("rle.bmp", paletteBitmap(4, 2, 1, stream)), PictureFormat::Bitmap, QSize(200, 100));
    QVERIFY(picture.loaded);
    QCOMPARE(picture.image.size(), QSize(4, 2));
    QCOMPARE(picture.image.pixel(0, 1), Red);
    QCOMPARE(picture.image.pixel(1, 1), Red);
    QCOMPARE(picture.image.pixel(2, 1), qRgb(0, 0, 0));
    QCOMPARE(picture.image.pixel(3, 0), qRgb(0, 0, 0));
}

// The second image is the larger one, so a loader that chose by size instead of position would
// return 4 x 4 blue pixels.
void TestPictures::iconShowsFirstImage() {
    const QByteArray file = icon({iconImage(2, Red), iconImage(4, Blue)}, {2, 4});
    const Picture picture = loadPicture(write("two.ico", file), PictureFormat::Icon, QSize(200, 100));
    QVERIFY(picture.loaded);
    QCOMPARE(picture.image.size(), QSize(2, 2));
    QCOMPARE(picture.image.pixel(1, 1), Red);
}

void TestPictures::metafileDrawing_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QPoint>("outside");

    const QByteArray brush = emfRedBrush();
    QTest::newRow("emf rectangle") << emf({brush, emfRecord(43, {10, 10, 40, 40})}) << QPoint(20, 20) << Red
                                   << QPoint(50, 50);
    // The four zeros are the bounds, then come the count and the corners (10, 10), (60, 10), (10,
    // 60). The point (55, 55) lies in the triangle's bounding box but beyond its slanted side,
    // where x + y is 70, so a filled box would fail.
    QTest::newRow("emf polygon, 32-bit points") << emf({brush, emfRecord(3, {0, 0, 0, 0, 3, 10, 10, 60, 10, 10, 60})})
                                                << QPoint(15, 15) << Red << QPoint(55, 55);
    QTest::newRow("emf polygon, 16-bit points")
        << emf({brush, emfRecord16(86, {0, 0, 0, 0, 3}, {{10, 10}, {60, 10}, {10, 60}})}) << QPoint(15, 15) << Red
        << QPoint(55, 55);
    // Two polygons with 6 points in all and 3 in each; (30, 30) lies between them and would be hit
    // if the points were joined into one shape.
    QTest::newRow("emf polypolygon, 16-bit points")
        << emf({brush,
                emfRecord16(91, {0, 0, 0, 0, 2, 6, 3, 3}, {{0, 0}, {20, 0}, {0, 20}, {50, 50}, {90, 50}, {50, 90}})})
        << QPoint(55, 55) << Red << QPoint(30, 30);
    // 0x80000004 is the stock black brush; it needs no creation record.
    QTest::newRow("emf stock brush") << emf({emfRecord(37, {qint32(0x80000004)}), emfRecord(42, {10, 10, 50, 50})})
                                     << QPoint(30, 30) << qRgb(0, 0, 0) << QPoint(60, 60);
    // Anisotropic mapping: window 10 x 10 units onto a 96-pixel viewport.
    QTest::newRow("emf window and viewport")
        << emf({brush, emfRecord(17, {8}), emfRecord(9, {10, 10}), emfRecord(11, {96, 96}), emfRecord(10, {5, 5}),
                emfRecord(43, {5, 5, 7, 7})})
        << QPoint(10, 10) << Red << QPoint(25, 25);
    // Record 40 deletes object 1 while it is selected; the drawing must go on with it.
    QTest::newRow("emf deleted brush stays selected")
        << emf({brush, emfRecord(40, {1}), emfRecord(43, {10, 10, 40, 40})}) << QPoint(20, 20) << Red << QPoint(50, 50);
    // STRETCHDIBITS of a 2 x 2 DIB onto 40 x 40 pixels: green top row, blue bottom row.
    const QByteArray dib = dib2x2();
    Bytes stretch;
    // 80 bytes of fixed fields come first, so the bitmap header is at 80 and, 40 bytes later, its
    // 16 bytes of pixels at 120.
    stretch.u32(81).u32(quint32(80 + dib.size())).u32(0).u32(0).u32(0).u32(0);
    stretch.u32(10).u32(10).u32(0).u32(0).u32(2).u32(2).u32(80).u32(40).u32(120).u32(16).u32(0).u32(0x00CC0020);
    stretch.u32(40).u32(40).raw(dib);
    // The target covers rows 10 to 50, so each bitmap row becomes a band 20 pixels high: row 15
    // falls into the upper one and row 45, in the next case, into the lower.
    QTest::newRow("emf stretched bitmap, top row") << emf({stretch.data}) << QPoint(20, 15) << Green << QPoint(60, 60);
    QTest::newRow("emf stretched bitmap, bottom row") << emf({stretch.data}) << QPoint(20, 45) << Blue << QPoint(5, 5);

    // BITBLT copies at 1:1: a 20 x 20 target shows the 2 x 2 bitmap once, unscaled.
    Bytes bitBlt;
    // The fixed part has 100 bytes here, which puts the bitmap header at 100 and the pixels at
    // 140.
    bitBlt.u32(76).u32(quint32(100 + dib.size())).u32(0).u32(0).u32(0).u32(0);
    bitBlt.u32(50).u32(50).u32(20).u32(20).u32(0x00CC0020).u32(0).u32(0);
    // The identity transform, stored as the bit patterns of its six floats.
    for (float value : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}) {
        bitBlt.u32(std::bit_cast<quint32>(value));
    }
    bitBlt.u32(0).u32(0).u32(100).u32(40).u32(140).u32(16).raw(dib);
    // At 1:1 the bitmap covers only pixels 50 and 51 both ways, so (51, 51) is in its lower, blue
    // row and (55, 55) stays empty inside the target. Stretched to 20 x 20, it would cover both
    // points.
    QTest::newRow("emf bitblt keeps the bitmap's scale")
        << emf({bitBlt.data}) << QPoint(51, 51) << Blue << QPoint(55, 55);

    const QByteArray wmfBrush = wmfRedBrush();
    // Bottom, right, top, left in units; at 15 to the pixel the rectangle covers 10 to 40.
    QTest::newRow("wmf rectangle") << wmf({wmfBrush, wmfRecord(0x041B, {600, 600, 150, 150})}) << QPoint(20, 20) << Red
                                   << QPoint(50, 50);
    QTest::newRow("wmf polygon") << wmf({wmfBrush, wmfRecord(0x0324, {3, 150, 150, 900, 150, 150, 900})})
                                 << QPoint(15, 15) << Red << QPoint(55, 55);
    // The file's own window maps 100 units onto 96 pixels, so 10 to 40 units become about 10 to 38
    // pixels. With the 15 units per pixel of the bounding box the rectangle would end before pixel
    // 3.
    QTest::newRow("wmf window set by the file")
        << wmf({wmfBrush, wmfRecord(0x020B, {0, 0}), wmfRecord(0x020C, {100, 100}),
                wmfRecord(0x041B, {40, 40, 10, 10})})
        << QPoint(20, 20) << Red << QPoint(45, 45);
    // A palette takes slot 0, so the brush lands in slot 1.
    QTest::newRow("wmf object slots count palettes")
        << wmf({wmfRecord(0x00F7, {0x300, 0}), wmfRecord(0x02FC, {0, 0xff00, 0, 0}), wmfRecord(0x012D, {1}),
                wmfRecord(0x0418, {900, 900, 150, 150})})
        << QPoint(30, 30) << Green << QPoint(80, 80);
    // Source height and width, source y and x, then target height, width, y and x: 600 units at
    // 150 cover pixels 10 to 50.
    QList<int> blit = {0x0020, 0x00CC, 2, 2, 0, 0, 600, 600, 150, 150};
    const QByteArray packed = dib2x2();
    for (int i = 0; i < packed.size(); i += 2) {
        blit << (quint8(packed[i]) | (quint8(packed[i + 1]) << 8));
    }
    QTest::newRow("wmf stretched bitmap")
        << wmf({wmfRecord(0x0B41, blit)}) << QPoint(20, 15) << Green << QPoint(60, 60);
    // Decoded, each takes 16 million pixels: as many as one metafile of a few hundred bytes may decode.
    QTest::newRow("emf bitmaps past the file's share of pixels left out")
        << emf({emfHugeRleBitmap({0, 0}), emfHugeRleBitmap({50, 50})}) << QPoint(20, 20) << Green << QPoint(70, 70);
    // 750 units are pixel 50, so (70, 70) lies within the second bitmap and stays transparent only
    // if that one is not drawn.
    QTest::newRow("wmf bitmaps past the file's share of pixels left out")
        << wmf({wmfHugeRleBitmap({0, 0}), wmfHugeRleBitmap({750, 750})}) << QPoint(20, 20) << Green << QPoint(70, 70);
    QTest::newRow("wmf full object table, 200000 creations")
        << wmfFullObjectTable() << QPoint(20, 20) << Blue << QPoint(50, 50);
}

void TestPictures::metafileDrawing() {
    QFETCH(QByteArray, file);
    QFETCH(QPoint, inside);
    QFETCH(QRgb, colour);
    QFETCH(QPoint, outside);
    // WMF files go under this .emf name too, since the format passed in covers both and the
    // contents have to tell them apart.
    const Picture picture = loadPicture(write("drawing.emf", file), PictureFormat::Metafile, QSize(200, 100));
    QVERIFY(picture.loaded);
    QCOMPARE(picture.image.size(), QSize(96, 96));
    const QRgb actual = picture.image.pixel(inside);
    // Solid fills have to match exactly, unlike JPEG colours.
    QVERIFY2(near(actual, colour, 0), qPrintable(describe(actual)));
    QCOMPARE(picture.image.pixel(outside), Transparent);
}

void TestPictures::metafileCroppedToBox() {
    // The rectangle fills the whole 96 x 96 picture, so the last pixel of the crop must be red.
    const QByteArray file = emf({emfRedBrush(), emfRecord(43, {0, 0, 96, 96})});
    const Picture picture = loadPicture(write("crop.emf", file), PictureFormat::Metafile, QSize(50, 40));
    QVERIFY(picture.loaded);
    QCOMPARE(picture.image.size(), QSize(50, 40));
    QCOMPARE(picture.image.pixel(49, 39), Red);
}

void TestPictures::objectTableTakesLowestFreeSlot() {
    GdiObjectTable table(8);
    // An EMF names its slots: the ones passed over stay free, lowest first.
    table.store(5, GdiPen{});
    table.store(1, GdiPen{});
    QList<std::optional<std::size_t>> taken;
    for (int i = 0; i < 7; ++i) {
        // Asks without reserving: a slot counts as taken only after store(), so each answer is
        // stored before the next question.
        taken << table.lowestFreeSlot();
        if (taken.back()) {
            table.store(*taken.back(), GdiBrush{});
        }
        if (i == 3) {
            table.remove(1);
            table.remove(1); // emptying an empty slot changes nothing
            // Slot 6 has never been filled. Emptying it must not list it twice, or the search
            // would return it again after it is taken.
            table.remove(6);
        }
    }
    // Slots 1 and 5 are in use at first, so 0, 2, 3, 4 come out. Then slot 1 is emptied and
    // returns ahead of the higher ones, and 6 and 7 follow, with 5 still occupied.
    const QList<std::optional<std::size_t>> expected = {0, 2, 3, 4, 1, 6, 7};
    QCOMPARE(taken, expected);
    QCOMPARE(table.lowestFreeSlot(), std::nullopt);
    QVERIFY(std::holds_alternative<GdiPen>(*table.find(5)));
    // Slot 1 held a pen until it was emptied, and now holds the brush stored in the loop.
    QVERIFY(std::holds_alternative<GdiBrush>(*table.find(1)));
    // The table has slots 0 to 7, so 8 is just past the end and gives null.
    QCOMPARE(table.find(8), nullptr);
}

void TestPictures::objectTableSearchWorkStaysLinear() {
    // The creations of wmfFullObjectTable(): a search for every one, most of them in a full table.
    GdiObjectTable table(65535);
    std::uint64_t searches = 0;
    // The first 65535 rounds fill the table; the other 134465 searches find nothing, and they too
    // have to be cheap.
    for (int i = 0; i < 200000; ++i) {
        ++searches;
        if (const auto slot = table.lowestFreeSlot()) {
            table.store(*slot, GdiPen{});
        }
    }
    // Frees every even slot from 65534 down to 2, so that the lowest is freed last. The searches
    // must still give them back in ascending order, not in the order of freeing.
    for (std::size_t slot = 65534; slot > 0; slot -= 2) {
        table.remove(slot);
    }
    for (std::size_t expected = 2; expected < 65535; expected += 2) {
        ++searches;
        QCOMPARE(table.lowestFreeSlot(), std::optional<std::size_t>(expected));
        table.store(expected, GdiPen{});
    }
    // A search that walked the table would look at billions of slots.
    QVERIFY2(table.slotsExamined() <= 2 * searches, qPrintable(QString::number(table.slotsExamined())));
}

void TestPictures::emfBadRecordStopsPlayback_data() {
    QTest::addColumn<QByteArray>("badRecord");

    Bytes pastEnd;
    pastEnd.u32(43).u32(0x10000).u32(0).u32(0);
    QTest::newRow("size past the end") << pastEnd.data;
    Bytes zero;
    // A reader that moved on by this size would stay on the same record for ever.
    zero.u32(43).u32(0).u32(0).u32(0);
    QTest::newRow("size zero") << zero.data;
    Bytes odd;
    // Long enough for the two header fields, yet 10 is no multiple of 4.
    odd.u32(43).u32(10).u32(0).u32(0);
    QTest::newRow("size not a multiple of 4") << odd.data;
}

void TestPictures::emfBadRecordStopsPlayback() {
    QFETCH(QByteArray, badRecord);
    // The rectangle before the bad record must be drawn and the one after it must not. The file
    // still loads, with what was drawn up to that point.
    const QByteArray file =
        emf({emfRedBrush(), emfRecord(43, {0, 0, 20, 20}), badRecord, emfRecord(43, {50, 50, 90, 90})});
    const Picture picture = loadPicture(write("bad.emf", file), PictureFormat::Metafile, QSize(200, 100));
    QVERIFY(picture.loaded);
    QCOMPARE(picture.image.pixel(10, 10), Red);
    QCOMPARE(picture.image.pixel(70, 70), Transparent);
}

void TestPictures::metafileTextDraws() {
    // EXTTEXTOUTW "HHHH" in black, 40 units high, top-left aligned at (5, 5).
    const QString text = QStringLiteral("HHHH");
    Bytes font;
    // Creates a font as object 2; its description has 20 bytes of numbers, 8 single bytes and 64
    // for the name, 92 in all. The negative height asks for characters 40 units high, and 700 is
    // bold.
    font.u32(82).u32(8 + 4 + 92).u32(2).u32(quint32(-40)).u32(0).u32(0).u32(0).u32(700);
    font.u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).raw(QByteArray(64, '\0'));
    Bytes out;
    // 76 bytes of fixed fields, then four UTF-16 characters of 2 bytes each; the 76 further on is
    // the offset of the string.
    out.u32(84).u32(76 + 8).u32(0).u32(0).u32(0).u32(0).u32(1).u32(0).u32(0);
    out.u32(5).u32(5).u32(quint32(text.size())).u32(76).u32(0).u32(0).u32(0).u32(0).u32(0).u32(0);
    for (QChar c : text) {
        out.u16(c.unicode());
    }
    // Record 18 makes the text background transparent. Otherwise the box behind the letters could
    // be filled and would be counted below.
    const QByteArray file = emf({emfRecord(18, {1}), font.data, emfRecord(37, {2}), out.data});
    const Picture picture = loadPicture(write("text.emf", file), PictureFormat::Metafile, QSize(200, 100));
    QVERIFY(picture.loaded);
    int dark = 0;
    for (int y = 5; y < 45; ++y) {
        for (int x = 5; x < 90; ++x) {
            // Counts covered pixels by their alpha, as the background is transparent and edges may
            // be smoothed.
            dark += qAlpha(picture.image.pixel(x, y)) > 128 ? 1 : 0;
        }
    }
    // The area has 40 * 85 = 3400 pixels. The limit is low because the letter shapes depend on the
    // fonts installed.
    QVERIFY2(dark > 100, qPrintable(QString::number(dark)));
    QCOMPARE(picture.image.pixel(5, 90), Transparent);
}

// QTEST_MAIN creates the Qt application object before any test runs, which Qt needs for the fonts
// in metafileTextDraws().
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
