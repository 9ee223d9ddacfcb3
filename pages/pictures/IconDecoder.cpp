/*
 * Turns the bytes of an icon file into a picture by checking its structure first and only then
 * handing the whole file to Qt. The directory must be well formed and each entry's bytes must lie
 * inside the file; then the first image is checked as either a PNG or an embedded bitmap. A bitmap
 * check also yields the size that Qt's result must have. Failing any step gives a picture that is
 * not loaded, and a good result is cut to the visible box last.
 */
#include "pages/pictures/IconDecoder.h"

#include "pages/pictures/BitmapDecoder.h"
#include "pages/pictures/ByteReader.h"
#include "pages/pictures/PictureLimits.h"

#include <QBuffer>
#include <QImageReader>
#include <cstdint>

namespace {

constexpr std::size_t DirectorySize = 6;
constexpr std::size_t EntrySize = 16;
constexpr std::size_t InfoHeaderSize = 40;

// One image's line in the icon directory.
struct IconEntry {
    int width = 0;  // 0 stands for 256, or for the image's own width
    int height = 0; // likewise
    int bitCount = 0;
    std::uint32_t bytes = 0;
    // Counted from the start of the file, not from the end of the directory.
    std::uint32_t offset = 0;
};

// Entries follow the directory header back to back, so entry 1 starts at 6 + 16 = 22. The caller
// must first have checked that the directory holds `index`.
IconEntry readEntry(ByteReader& file, int index) {
    const std::size_t at = DirectorySize + std::size_t(index) * EntrySize;
    IconEntry entry;
    entry.width = file.u8(at);
    entry.height = file.u8(at + 1);
    entry.bitCount = file.u16(at + 6);
    entry.bytes = file.u32(at + 8);
    entry.offset = file.u32(at + 12);
    return entry;
}

bool isPng(ByteReader image) {
    static const uchar signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    for (std::size_t i = 0; i < sizeof signature; ++i) {
        if (image.u8(i) != signature[i]) {
            return false;
        }
    }
    return image.ok();
}

bool pngFits(ByteReader image) {
    // The IHDR chunk comes first; its width and height are big-endian.
    auto bigEndian = [&](std::size_t at) {
        // The top byte is widened before the shift, so 128 there gives 2147483648, which the
        // limits reject, rather than a negative number.
        return (std::int64_t(image.u8(at)) << 24) | (image.u8(at + 1) << 16) | (image.u8(at + 2) << 8) |
               image.u8(at + 3);
    };
    const std::int64_t width = bigEndian(16);
    const std::int64_t height = bigEndian(20);
    return image.ok() && PictureLimits::fits(width, height);
}

// Checks an embedded bitmap the way Qt's icon reader will read it: its size
// comes from the directory entry unless that says 0, and the colour table,
// pixels and transparency mask must all lie inside the entry's bytes.
bool bitmapFits(ByteReader image, const IconEntry& entry, QSize& size) {
    const std::uint32_t infoSize = image.u32(0);
    const std::int32_t infoWidth = image.i32(4);
    const std::int32_t infoHeight = image.i32(8);
    const int bitCount = image.u16(14) != 0 ? image.u16(14) : entry.bitCount;
    const std::uint32_t compression = image.u32(16);
    const std::uint32_t coloursUsed = image.u32(32);
    // Qt's reader expects the 40-byte header and uncompressed pixels, and reads nothing for other depths.
    if (!image.ok() || infoSize != InfoHeaderSize || compression != 0) {
        return false;
    }
    const std::int64_t width = entry.width != 0 ? entry.width : std::int64_t(infoWidth);
    // The header's height counts the colour rows and the mask rows together, so 64 means an image
    // 32 high.
    const std::int64_t height = entry.height != 0 ? entry.height : std::int64_t(infoHeight) / 2;
    if (!PictureLimits::fits(width, height)) {
        return false;
    }
    std::int64_t colours = 0;
    std::int64_t rowBytes = 0;
    switch (bitCount) {
    case 1:
        rowBytes = (width + 31) / 32 * 4;
        break;
    case 4:
        rowBytes = (width + 7) / 8 * 4;
        break;
    case 8:
        rowBytes = (width + 3) / 4 * 4;
        break;
    case 24:
        // Rows are padded to four bytes: 33 pixels take 792 bits, or 99 bytes, stored as 100.
        rowBytes = (width * 24 + 31) / 32 * 4;
        break;
    case 32:
        rowBytes = width * 4;
        break;
    default:
        return false;
    }
    if (bitCount <= 8) {
        colours = coloursUsed != 0 ? std::int64_t(coloursUsed) : (std::int64_t(1) << bitCount);
        // A two-colour bitmap with another table size would be read with the wrong row length.
        if (colours > 256 || (bitCount == 1 && colours != 2)) {
            return false;
        }
    }
    const std::int64_t maskRowBytes = (width + 31) / 32 * 4;
    // A 32 by 32 image of 4 bits with a full table needs 40 + 16 * 4 + (16 + 4) * 32 = 744 bytes.
    const std::int64_t needed = std::int64_t(InfoHeaderSize) + colours * 4 + (rowBytes + maskRowBytes) * height;
    if (needed > std::int64_t(image.size())) {
        return false;
    }
    size = QSize(static_cast<int>(width), static_cast<int>(height));
    return true;
}

QImage readWithQt(const QByteArray& file) {
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) {
        return {};
    }
    QImageReader reader(&buffer, "ico");
    // With both kinds of detection off, content that looks like another format cannot bring in a
    // different reader.
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (!reader.read(&image)) {
        return {};
    }
    return image;
}

} // namespace

Picture decodeIcon(const QByteArray& file, QSize visible) {
    ByteReader reader(reinterpret_cast<const uchar*>(file.constData()), std::size_t(file.size()));
    const int reserved = reader.u16(0);
    const int type = reader.u16(2);
    const int count = reader.u16(4);
    if (!reader.ok() || reserved != 0 || (type != 1 && type != 2) || count < 1 ||
        !reader.has(DirectorySize, std::size_t(count) * EntrySize)) {
        return {};
    }
    // Qt receives the whole file, so one entry out of range rejects it even though only the first
    // image is shown.
    for (int i = 0; i < count; ++i) {
        const IconEntry entry = readEntry(reader, i);
        if (!reader.has(entry.offset, entry.bytes)) {
            return {};
        }
    }
    const IconEntry first = readEntry(reader, 0);
    const ByteReader image = reader.sub(first.offset, first.bytes);
    QSize expected;
    if (isPng(image)) {
        if (!pngFits(image)) {
            return {};
        }
    } else if (!bitmapFits(image, first, expected)) {
        return {};
    }
    QImage decoded = readWithQt(file);
    // A PNG leaves `expected` invalid, which skips the size comparison; for a bitmap, a different
    // size means Qt did not read the image that was checked.
    if (decoded.isNull() || (expected.isValid() && decoded.size() != expected)) {
        return {};
    }
    padColourTable(decoded);
    return {true, PictureLimits::clipped(decoded, visible)};
}
