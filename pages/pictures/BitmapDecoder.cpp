/*
 * Decodes BMP files and bare DIBs into images, checking the headers before pixels are read.
 * parseBitmap turns the headers into a layout or refuses the file; run-length data is then
 * expanded here, and the other kinds go to Qt. A DIB gets a file header put in front and takes the
 * same path. For DIBs the caller passes a pixel budget that successive calls draw down. Failures
 * come back as a null image, an empty Picture or a size of 0.
 */
#include "pages/pictures/BitmapDecoder.h"

#include "pages/pictures/PictureLimits.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

namespace {

// The file header holds "BM", the file size at 2 and the pixel offset at 10. The info header
// follows directly, so its fields are read below at their own offset plus 14.
constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t RgbCompression = 0;
constexpr std::uint32_t Rle8Compression = 1;
constexpr std::uint32_t Rle4Compression = 2;
constexpr std::uint32_t BitfieldsCompression = 3;

// What the headers of a BMP file say, as far as decoding needs it.
struct BitmapLayout {
    std::int64_t width = 0;
    std::int64_t height = 0; // rows, whichever way they run
    bool bottomUp = true;
    int bitCount = 0;
    std::uint32_t compression = 0;
    // Offsets count from the start of the file, not from the info header.
    std::size_t paletteStart = 0;
    // Stays 0 above 8 bits, where the pixels hold colours and not indexes.
    int paletteEntries = 0;
    int paletteEntrySize = 4;
    std::size_t dataStart = 0;
    std::uint64_t dataBytes = 0;
};

bool isKnownInfoSize(std::uint32_t size) {
    // Qt reads any other size as the old 12-byte header, which would misplace every field.
    return size == 12 || size == 40 || size == 64 || size == 108 || size == 124;
}

// Parses the headers of `file` (a whole BMP file) and checks that the colour
// table and pixel data lie inside it.
std::optional<BitmapLayout> parseBitmap(ByteReader file) {
    if (file.u8(0) != 'B' || file.u8(1) != 'M') {
        return std::nullopt;
    }
    const std::uint32_t dataOffset = file.u32(10);
    const std::uint32_t infoSize = file.u32(14);
    // The whole info header must be present before its fields are read.
    if (!file.ok() || !isKnownInfoSize(infoSize) || !file.has(FileHeaderSize, infoSize)) {
        return std::nullopt;
    }
    BitmapLayout layout;
    std::int64_t signedHeight = 0;
    int planes = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t imageSize = 0;
    // The 12-byte header has 16-bit sizes, three-byte colours and no compression or colour count,
    // so those two keep their zeros: uncompressed, with a full colour table.
    if (infoSize == 12) {
        layout.width = file.i16(18);
        signedHeight = file.i16(20);
        planes = file.u16(22);
        layout.bitCount = file.u16(24);
        layout.paletteEntrySize = 3;
    } else {
        layout.width = file.i32(18);
        signedHeight = file.i32(22);
        planes = file.u16(26);
        layout.bitCount = file.u16(28);
        layout.compression = file.u32(30);
        imageSize = file.u32(34);
        coloursUsed = file.u32(46);
    }
    const int bits = layout.bitCount;
    const std::uint32_t compression = layout.compression;
    if (!file.ok() || planes != 1) {
        return std::nullopt;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        return std::nullopt;
    }
    const bool compressionFits = compression == RgbCompression || (bits == 8 && compression == Rle8Compression) ||
                                 (bits == 4 && compression == Rle4Compression) ||
                                 ((bits == 16 || bits == 32) && compression == BitfieldsCompression);
    // INT_MIN has no positive counterpart in 32 bits, so it can't be turned into a row count.
    if (!compressionFits || signedHeight == 0 || signedHeight == INT_MIN) {
        return std::nullopt;
    }
    // A negative height means that the rows run from the top: -100 gives 100 rows with bottomUp
    // false.
    layout.bottomUp = signedHeight > 0;
    layout.height = signedHeight > 0 ? signedHeight : -signedHeight;
    const bool rle = compression == Rle8Compression || compression == Rle4Compression;
    // Run-length data must run from the bottom, as expandRle counts its rows from there.
    if (!PictureLimits::fits(layout.width, layout.height) || (rle && !layout.bottomUp)) {
        return std::nullopt;
    }
    if (bits <= 8) {
        // A count of 0 stands for the full table: 16 entries at 4 bits, 256 at 8.
        const std::int64_t entries = coloursUsed != 0 ? std::int64_t(coloursUsed) : (std::int64_t(1) << bits);
        if (entries < 1 || entries > 256) {
            return std::nullopt;
        }
        layout.paletteEntries = static_cast<int>(entries);
    }
    // Headers shorter than 108 bytes keep the three 32-bit colour masks behind them; the longer
    // ones contain them.
    const std::size_t masks = (compression == BitfieldsCompression && infoSize < 108) ? 12 : 0;
    layout.paletteStart = FileHeaderSize + infoSize + masks;
    const std::uint64_t paletteEnd =
        layout.paletteStart + std::uint64_t(layout.paletteEntries) * std::uint64_t(layout.paletteEntrySize);
    // Qt reads the pixels from the stated offset, or straight after the colour
    // table when the offset points back into it.
    const std::uint64_t dataStart = std::max<std::uint64_t>(dataOffset, paletteEnd);
    // The length of run-length data can't be worked out from the picture's size, so the header has
    // to state it, and a stated 0 is refused below.
    if (rle) {
        layout.dataBytes = imageSize;
    } else {
        // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
        // words, so 16 bytes.
        const std::uint64_t rowBytes = (std::uint64_t(layout.width) * std::uint64_t(bits) + 31) / 32 * 4;
        layout.dataBytes = rowBytes * std::uint64_t(layout.height);
    }
    // The start is compared first so that the subtraction can't wrap around, and subtracting
    // avoids a sum that could overflow.
    if (layout.dataBytes == 0 || dataStart > file.size() || layout.dataBytes > file.size() - dataStart) {
        return std::nullopt;
    }
    layout.dataStart = static_cast<std::size_t>(dataStart);
    return layout;
}

QList<QRgb> readPalette(ByteReader file, const BitmapLayout& layout) {
    // All 256 entries exist, black by default, so a pixel byte beyond the file's own table still
    // has a colour.
    QList<QRgb> palette(256, qRgb(0, 0, 0));
    for (int i = 0; i < layout.paletteEntries; ++i) {
        const std::size_t at = layout.paletteStart + std::size_t(i) * std::size_t(layout.paletteEntrySize);
        // The file stores blue, green, red; the fourth byte of a longer entry is ignored.
        palette[i] = qRgb(file.u8(at + 2), file.u8(at + 1), file.u8(at));
    }
    return palette;
}

// Expands RLE8 or RLE4 pixel data. Pixels that the stream skips or never
// reaches take colour 0, as they do where Windows draws such a bitmap.
QImage expandRle(ByteReader file, const BitmapLayout& layout) {
    const int width = static_cast<int>(layout.width);
    const int height = static_cast<int>(layout.height);
    QImage image(width, height, QImage::Format_Indexed8);
    if (image.isNull()) {
        return {};
    }
    // A new QImage has undefined contents, and the stream may skip pixels.
    image.fill(0);
    image.setColorTable(readPalette(file, layout));
    const bool rle4 = layout.compression == Rle4Compression;
    // Limits reading to the pixel data, so `at` counts from its first byte.
    ByteReader data = file.sub(layout.dataStart, static_cast<std::size_t>(layout.dataBytes));
    std::size_t at = 0;
    int x = 0;
    int y = 0; // counted from the bottom row
    // Pixels outside the image are dropped, but x still moves on.
    auto put = [&](int value) {
        if (x < width && y < height) {
            image.scanLine(height - 1 - y)[x] = static_cast<uchar>(value);
        }
        ++x;
    };
    // Commands are byte pairs. If the data ends early, the image keeps what was drawn so far.
    while (y < height && data.has(at, 2)) {
        const int count = data.u8(at);
        const int value = data.u8(at + 1);
        at += 2;
        if (count > 0) {
            // A run stops at the right edge and does not wrap. In RLE4 the two halves of the byte
            // alternate: count 5 with 0x12 gives 1, 2, 1, 2, 1.
            for (int i = 0; i < count && x < width; ++i) {
                put(rle4 ? ((i % 2 == 0) ? value >> 4 : value & 0x0f) : value);
            }
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap
            break;
        } else if (value == 2) { // move right and up
            if (!data.has(at, 2)) {
                break;
            }
            // The two bytes are distances from the current position, so 3 and 2 move three pixels
            // right and two rows up. A move past the top row ends the loop.
            x += data.u8(at);
            y += data.u8(at + 1);
            at += 2;
        } else { // a run of literal pixels, padded to a 16-bit boundary
            // RLE4 packs two pixels in a byte, rounded up: 5 pixels take 3 bytes, and with the
            // padding the stream moves on by 4.
            const std::size_t bytes = rle4 ? std::size_t(value + 1) / 2 : std::size_t(value);
            if (!data.has(at, bytes)) {
                break;
            }
            for (int i = 0; i < value && x < width; ++i) {
                const int byte = data.u8(at + std::size_t(rle4 ? i / 2 : i));
                put(rle4 ? ((i % 2 == 0) ? byte >> 4 : byte & 0x0f) : byte);
            }
            // Moves past the whole run even when the right edge cut it short, or the next command
            // would be read from the middle of the pixels.
            at += bytes + (bytes % 2);
        }
    }
    return image;
}

QImage readWithQt(const QByteArray& file, const char* format) {
    // QBuffer wants a non-const array. The copy shares its data with `file`, so no bytes are
    // duplicated.
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) {
        return {};
    }
    QImageReader reader(&buffer, format);
    // With both kinds of detection off, only the named format is tried, whatever the contents look
    // like.
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (!reader.read(&image)) {
        return {};
    }
    return image;
}

// `pixelsLeft`, when given, must cover the bitmap's pixels and is reduced by them.
QImage decodeBitmapImage(const QByteArray& file, std::int64_t* pixelsLeft = nullptr) {
    ByteReader reader(reinterpret_cast<const uchar*>(file.constData()), std::size_t(file.size()));
    const std::optional<BitmapLayout> layout = parseBitmap(reader);
    if (!layout) {
        return {};
    }
    // A bitmap over the budget is refused and leaves it unchanged. The budget is charged before
    // decoding, so a picture that fails later has still used its share.
    if (pixelsLeft != nullptr) {
        const std::int64_t pixels = layout->width * layout->height;
        if (pixels > *pixelsLeft) {
            return {};
        }
        *pixelsLeft -= pixels;
    }
    QImage image;
    if (layout->compression == Rle8Compression || layout->compression == Rle4Compression) {
        image = expandRle(reader, *layout);
    } else {
        image = readWithQt(file, "bmp");
    }
    // A size other than the headers' means Qt read the file differently from the checks above.
    if (image.isNull() || image.width() != layout->width || image.height() != layout->height) {
        return {};
    }
    padColourTable(image);
    return image;
}

} // namespace

// Fills a short colour table with black up to the number of values a pixel can take: a table of 16
// colours in an Indexed8 image gains 240 entries. Formats without a table are left alone.
void padColourTable(QImage& image) {
    const int needed = image.format() == QImage::Format_Indexed8                                             ? 256
                       : (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB) ? 2
                                                                                                             : 0;
    if (needed > 0 && image.colorCount() < needed) {
        QList<QRgb> table = image.colorTable();
        table.resize(needed, qRgb(0, 0, 0));
        image.setColorTable(table);
    }
}

// The whole bitmap is decoded before it is clipped to the visible size; no pixel budget applies
// here.
Picture decodeBitmap(const QByteArray& file, QSize visible) {
    const QImage image = decodeBitmapImage(file);
    if (image.isNull()) {
        return {};
    }
    return {true, PictureLimits::clipped(image, visible)};
}

// Gives the length of header, masks and colour table together, which is where the pixels of a
// packed DIB begin, or 0 if the header can't be used. A 40-byte header at 8 bits with no colour
// count gives 40 + 256 * 4 = 1064.
std::size_t dibInfoSize(ByteReader dib) {
    const std::uint32_t infoSize = dib.u32(0);
    if (!dib.ok() || !isKnownInfoSize(infoSize) || !dib.has(0, infoSize)) {
        return 0;
    }
    int bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    int entrySize = 4;
    if (infoSize == 12) {
        bits = dib.u16(10);
        entrySize = 3;
    } else {
        bits = dib.u16(14);
        compression = dib.u32(16);
        coloursUsed = dib.u32(32);
    }
    // Above 8 bits a colour table is optional, yet it still stands between header and pixels.
    std::uint64_t entries = coloursUsed;
    if (bits <= 8 && entries == 0) {
        entries = std::uint64_t(1) << (bits & 15);
    }
    // The limit of 256 also keeps the size calculation below small.
    if (!dib.ok() || entries > 256) {
        return 0;
    }
    const std::size_t masks = (compression == BitfieldsCompression && infoSize < 108) ? 12 : 0;
    const std::size_t total = infoSize + masks + static_cast<std::size_t>(entries) * std::size_t(entrySize);
    return dib.has(0, total) ? total : 0;
}

// `info` must hold the header, masks and colour table and nothing more, because the pixel offset
// is set to the end of it.
QImage decodeDib(ByteReader info, ByteReader bits, std::int64_t& pixelsLeft) {
    if (!info.ok() || !bits.ok() || info.size() == 0) {
        return {};
    }
    const std::uint64_t total = FileHeaderSize + std::uint64_t(info.size()) + bits.size();
    // Checked before the copy is allocated.
    if (total > std::uint64_t(PictureLimits::MaxFileBytes)) {
        return {};
    }
    // A file header in front turns the DIB into a BMP file for the checks and decoders above.
    QByteArray file(static_cast<qsizetype>(total), '\0');
    auto* out = reinterpret_cast<uchar*>(file.data());
    const std::uint32_t dataOffset = static_cast<std::uint32_t>(FileHeaderSize + info.size());
    out[0] = 'B';
    out[1] = 'M';
    for (int i = 0; i < 4; ++i) {
        // Written byte by byte, lowest first, so the result does not depend on the machine's byte
        // order: an offset of 1078 becomes 36 04 00 00 in hex.
        out[2 + i] = static_cast<uchar>(std::uint32_t(total) >> (8 * i));
        out[10 + i] = static_cast<uchar>(dataOffset >> (8 * i));
    }
    std::copy_n(info.data(), info.size(), out + FileHeaderSize);
    // Without pixel bytes there is nothing to copy, and parseBitmap then refuses the file.
    if (bits.size() > 0) {
        std::copy_n(bits.data(), bits.size(), out + dataOffset);
    }
    return decodeBitmapImage(file, &pixelsLeft);
}
