#include "pages/pictures/WmfPlayer.h"

#include "pages/pictures/BitmapDecoder.h"
#include "pages/pictures/GdiCanvas.h"
#include "pages/pictures/MetafileRecordTable.h"
#include "pages/pictures/PictureLimits.h"

#include <cstdint>
#include <functional>

namespace {

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr std::size_t PlaceableSize = 22;
constexpr std::size_t MetaHeaderSize = 18;

// Record functions.
enum : std::uint16_t {
    MetaEof = 0x0000,
    MetaSaveDc = 0x001E,
    MetaSetBkMode = 0x0102,
    MetaSetMapMode = 0x0103,
    MetaSetPolyFillMode = 0x0106,
    MetaRestoreDc = 0x0127,
    MetaSelectObject = 0x012D,
    MetaSetTextAlign = 0x012E,
    MetaDibCreatePatternBrush = 0x0142,
    MetaDeleteObject = 0x01F0,
    MetaCreatePatternBrush = 0x01F9,
    MetaSetBkColor = 0x0201,
    MetaSetTextColor = 0x0209,
    MetaSetWindowOrg = 0x020B,
    MetaSetWindowExt = 0x020C,
    MetaSetViewportOrg = 0x020D,
    MetaSetViewportExt = 0x020E,
    MetaLineTo = 0x0213,
    MetaMoveTo = 0x0214,
    MetaCreatePalette = 0x00F7,
    MetaCreatePenIndirect = 0x02FA,
    MetaCreateFontIndirect = 0x02FB,
    MetaCreateBrushIndirect = 0x02FC,
    MetaPolygon = 0x0324,
    MetaPolyline = 0x0325,
    MetaIntersectClipRect = 0x0416,
    MetaEllipse = 0x0418,
    MetaRectangle = 0x041B,
    MetaSetPixel = 0x041F,
    MetaTextOut = 0x0521,
    MetaPolyPolygon = 0x0538,
    MetaRoundRect = 0x061C,
    MetaCreateRegion = 0x06FF,
    MetaArc = 0x0817,
    MetaPie = 0x081A,
    MetaChord = 0x0830,
    MetaDibBitBlt = 0x0940,
    MetaExtTextOut = 0x0A32,
    MetaDibStretchBlt = 0x0B41,
    MetaStretchDib = 0x0F43,
};

constexpr int IsotropicMapMode = 7;
constexpr int AnisotropicMapMode = 8;
constexpr std::uint16_t EtoOpaque = 2;
constexpr std::uint16_t EtoClipped = 4;

// One record's parameters (after its size and function), read through bounds-checked accessors.
class Record {
public:
    // `bitmapPixelsLeft`: what the file's bitmaps may still decode, shared by all its records.
    Record(ByteReader parameters, std::int64_t& bitmapPixelsLeft)
        : r(parameters)
        , m_bitmapPixelsLeft(bitmapPixelsLeft) {}

    double word(std::size_t index) { return r.i16(2 * index); }
    // A rectangle stored, as WMF stores them, bottom first: bottom, right, top, left.
    QRectF reversedBox(std::size_t index) {
        const double bottom = word(index);
        const double right = word(index + 1);
        const double top = word(index + 2);
        const double left = word(index + 3);
        return QRectF(QPointF(left, top), QPointF(right, bottom));
    }
    QPolygonF points(std::size_t at, std::size_t count) {
        if (!r.has(at, count * 4)) {
            failed = true;
            return {};
        }
        QPolygonF result;
        result.reserve(static_cast<qsizetype>(count));
        for (std::size_t i = 0; i < count; ++i) {
            result << QPointF(r.i16(at + 4 * i), r.i16(at + 4 * i + 2));
        }
        return result;
    }
    // The points of a POLYGON or POLYLINE: a count, then that many points.
    QPolygonF pointList() {
        const std::int16_t count = r.i16(0);
        return points(2, count > 0 ? std::size_t(count) : 0);
    }
    // The polygons of a POLYPOLYGON: their number, each one's count, then all their points.
    QList<QPolygonF> polygons() {
        const std::size_t polygonCount = r.u16(0);
        QList<QPolygonF> result;
        std::size_t at = 2 + 2 * polygonCount;
        for (std::size_t i = 0; i < polygonCount && ok(); ++i) {
            const std::size_t count = r.u16(2 + 2 * i);
            result << points(at, count);
            at += 4 * count;
        }
        return result;
    }
    // A packed DIB from `at` to the end of the record.
    QImage dib(std::size_t at) {
        const ByteReader packed = r.sub(at, r.size() >= at ? r.size() - at : 0);
        const std::size_t infoSize = dibInfoSize(packed);
        if (infoSize == 0) {
            return {};
        }
        return decodeDib(packed.sub(0, infoSize), packed.sub(infoSize, packed.size() - infoSize), m_bitmapPixelsLeft);
    }
    QByteArray bytes(std::size_t at, std::size_t count) {
        if (!r.has(at, count)) {
            failed = true;
            return {};
        }
        return QByteArray(reinterpret_cast<const char*>(r.data() + at), static_cast<qsizetype>(count));
    }
    bool ok() const { return r.ok() && !failed; }

    ByteReader r;
    bool failed = false;

private:
    std::int64_t& m_bitmapPixelsLeft;
};

void createObject(GdiCanvas& canvas, GdiObject object) {
    // WMF objects take the lowest free slot; when none is free the creation fails, as in GDI.
    if (const auto slot = canvas.lowestFreeSlot()) {
        canvas.storeObject(*slot, std::move(object));
    }
}

GdiFont readFont(Record& record) {
    GdiFont font;
    font.height = record.r.i16(0);
    font.escapement = record.r.i16(4);
    font.weight = record.r.i16(8);
    font.italic = record.r.u8(10) != 0;
    font.underline = record.r.u8(11) != 0;
    font.strikeOut = record.r.u8(12) != 0;
    font.charSet = record.r.u8(13);
    QByteArray face;
    for (std::size_t i = 18; i < 18 + 32 && record.r.has(i, 1); ++i) {
        const char c = static_cast<char>(record.r.u8(i));
        if (c == 0) {
            break;
        }
        face.append(c);
    }
    font.face = QString::fromLatin1(face);
    return font;
}

// A block transfer: with a bitmap it draws the bitmap, without one it fills
// the target by its raster operation. The form without a bitmap has one more,
// unused, parameter word, and as many parameter words as the function's high byte says.
void blit(GdiCanvas& canvas, Record& record, std::uint16_t function, bool stretched) {
    const std::size_t words = record.r.size() / 2;
    const std::uint32_t rop = record.r.u32(0);
    if (words == std::size_t(function >> 8)) {
        const std::size_t target = stretched ? 7 : 5;
        const QSizeF size(record.word(target + 1), record.word(target));
        const QPointF at(record.word(target + 3), record.word(target + 2));
        if (record.ok()) {
            canvas.patternBlit(QRectF(at, size), rop);
        }
        return;
    }
    // Both forms: raster operation, [source height, source width,] source y, x,
    // target height, width, target y, x, then the bitmap.
    std::size_t next = 2;
    QSizeF sourceSize;
    if (stretched) {
        sourceSize = QSizeF(record.word(next + 1), record.word(next));
        next += 2;
    }
    const QPointF sourceAt(record.word(next + 1), record.word(next));
    const QSizeF targetSize(record.word(next + 3), record.word(next + 2));
    const QPointF targetAt(record.word(next + 5), record.word(next + 4));
    next += 6;
    if (!stretched) {
        sourceSize = targetSize;
    }
    const QImage image = record.dib(2 * next);
    if (record.ok()) {
        canvas.image(QRectF(targetAt, targetSize), image, QRectF(sourceAt, sourceSize));
    }
}

void stretchDib(GdiCanvas& canvas, Record& record) {
    const QSizeF sourceSize(record.word(4), record.word(3));
    const QPointF sourceAt(record.word(6), record.word(5));
    const QSizeF targetSize(record.word(8), record.word(7));
    const QPointF targetAt(record.word(10), record.word(9));
    const QImage image = record.dib(22);
    if (!record.ok() || image.isNull()) {
        return;
    }
    // The source's y counts from the bitmap's bottom row.
    const QRectF source(sourceAt.x(), image.height() - sourceAt.y() - sourceSize.height(), sourceSize.width(),
                        sourceSize.height());
    canvas.image(QRectF(targetAt, targetSize), image, source);
}

void textOut(GdiCanvas& canvas, Record& record) {
    const std::int16_t length = record.r.i16(0);
    if (!record.ok() || length <= 0) {
        return;
    }
    const std::size_t padded = (std::size_t(length) + 1) / 2 * 2;
    const QByteArray text = record.bytes(2, std::size_t(length));
    const double y = record.r.i16(2 + padded);
    const double x = record.r.i16(4 + padded);
    if (record.ok()) {
        canvas.text(QPointF(x, y), canvas.decodeAnsi(text), std::nullopt);
    }
}

void extTextOut(GdiCanvas& canvas, Record& record) {
    const QPointF at(record.word(1), record.word(0));
    const std::int16_t length = record.r.i16(4);
    const std::uint16_t options = record.r.u16(6);
    std::size_t next = 8;
    std::optional<QRectF> opaque;
    if ((options & (EtoOpaque | EtoClipped)) != 0) {
        const QRectF box(QPointF(record.word(4), record.word(5)), QPointF(record.word(6), record.word(7)));
        if ((options & EtoOpaque) != 0) {
            opaque = box;
        }
        next += 8;
    }
    if (!record.ok() || length < 0) {
        return;
    }
    const QByteArray text = record.bytes(next, std::size_t(length));
    if (record.ok()) {
        canvas.text(at, canvas.decodeAnsi(text), opaque);
    }
}

// The functions that play one kind of record each, or one shape of record with what differs as template
// parameters. Each reads its fields first and acts only when every read stayed inside the record.

using PlayRecord = void (*)(GdiCanvas&, Record&);

// POLYGON, POLYLINE and POLYPOLYGON: their points, one list or several, then one drawing call.
template <auto read, auto draw> void drawPoints(GdiCanvas& canvas, Record& record) {
    const auto points = std::invoke(read, record);
    if (record.ok()) {
        std::invoke(draw, canvas, points);
    }
}

// Records without parameters.
template <auto act> void withoutParameters(GdiCanvas& canvas, Record&) {
    std::invoke(act, canvas);
}

// Records of one 16-bit mode or alignment.
template <auto set> void setMode(GdiCanvas& canvas, Record& record) {
    const int value = record.r.u16(0);
    if (record.ok()) {
        std::invoke(set, canvas, value);
    }
}

void setMapMode(GdiCanvas& canvas, Record& record) {
    const int value = record.r.u16(0);
    if (record.ok()) {
        // The placeable header fixes the scale; only the isotropic choice is kept.
        canvas.setMapMode(value == IsotropicMapMode ? IsotropicMapMode : AnisotropicMapMode);
    }
}

template <auto set> void setColour(GdiCanvas& canvas, Record& record) {
    const std::uint32_t colour = record.r.u32(0);
    if (record.ok()) {
        std::invoke(set, canvas, colour);
    }
}

// The window and viewport records: one pair of numbers, stored y first.
template <auto set> void setPair(GdiCanvas& canvas, Record& record) {
    const double y = record.word(0);
    const double x = record.word(1);
    if (record.ok()) {
        std::invoke(set, canvas, x, y);
    }
}

// Records of one point, stored y first: moves and lines.
template <auto act> void atPoint(GdiCanvas& canvas, Record& record) {
    const double y = record.word(0);
    const double x = record.word(1);
    if (record.ok()) {
        std::invoke(act, canvas, QPointF(x, y));
    }
}

// Records of one box: shapes and the clip.
template <auto act> void inBox(GdiCanvas& canvas, Record& record) {
    const QRectF box = record.reversedBox(0);
    if (record.ok()) {
        std::invoke(act, canvas, box);
    }
}

template <GdiCanvas::ArcKind kind> void drawArc(GdiCanvas& canvas, Record& record) {
    const QPointF end(record.word(1), record.word(0));
    const QPointF start(record.word(3), record.word(2));
    const QRectF box = record.reversedBox(4);
    if (record.ok()) {
        canvas.arc(kind, box, start, end);
    }
}

void roundRect(GdiCanvas& canvas, Record& record) {
    const QSizeF corner(record.word(1), record.word(0));
    const QRectF box = record.reversedBox(2);
    if (record.ok()) {
        canvas.roundRect(box, corner);
    }
}

void setPixel(GdiCanvas& canvas, Record& record) {
    const std::uint32_t colour = record.r.u32(0);
    const QPointF at(record.word(3), record.word(2));
    if (record.ok()) {
        canvas.setPixel(at, colour);
    }
}

void restoreDc(GdiCanvas& canvas, Record& record) {
    const int which = record.r.i16(0);
    if (record.ok()) {
        canvas.restore(which);
    }
}

// SELECTOBJECT and DELETEOBJECT: one slot of the object table.
template <auto act> void onObject(GdiCanvas& canvas, Record& record) {
    const std::uint16_t index = record.r.u16(0);
    if (record.ok()) {
        std::invoke(act, canvas, index);
    }
}

GdiPen readPen(Record& record) {
    ByteReader& r = record.r;
    return GdiPen{r.u16(0) & 0x0f, double(r.i16(2)), GdiCanvas::fromColourRef(r.u32(6))};
}

GdiBrush readBrush(Record& record) {
    ByteReader& r = record.r;
    return GdiBrush{r.u16(0), GdiCanvas::fromColourRef(r.u32(2)), r.u16(6), QImage()};
}

// The object records that hold the object itself: a record cut short still takes a slot, with nothing in it.
template <auto read> void createIndirect(GdiCanvas& canvas, Record& record) {
    auto object = read(record);
    createObject(canvas, record.ok() ? GdiObject(std::move(object)) : GdiObject());
}

void dibCreatePatternBrush(GdiCanvas& canvas, Record& record) {
    GdiBrush brush{5, qRgb(0, 0, 0), 0, record.dib(4)};
    createObject(canvas, GdiObject(std::move(brush)));
}

// Palettes, regions and bitmap pattern brushes are not drawn, yet they take a slot, which later indices count on.
void createUndrawnObject(GdiCanvas& canvas, Record&) {
    createObject(canvas, GdiObject());
}

void dibBitBlt(GdiCanvas& canvas, Record& record) {
    blit(canvas, record, MetaDibBitBlt, false);
}

void dibStretchBlt(GdiCanvas& canvas, Record& record) {
    blit(canvas, record, MetaDibStretchBlt, true);
}

// What each record function does; the player skips the functions not listed, and EOF ends the playback.
constexpr auto Players = metafileRecordTable<std::uint16_t, PlayRecord>({
    // Lines, shapes and curves.
    {MetaPolygon, drawPoints<&Record::pointList, &GdiCanvas::polygon>},
    {MetaPolyline, drawPoints<&Record::pointList, &GdiCanvas::polyline>},
    {MetaPolyPolygon, drawPoints<&Record::polygons, &GdiCanvas::polyPolygon>},
    {MetaMoveTo, atPoint<&GdiCanvas::moveTo>},
    {MetaLineTo, atPoint<&GdiCanvas::lineTo>},
    {MetaEllipse, inBox<&GdiCanvas::ellipse>},
    {MetaRectangle, inBox<&GdiCanvas::rectangle>},
    {MetaRoundRect, roundRect},
    {MetaArc, drawArc<GdiCanvas::ArcKind::Arc>},
    {MetaPie, drawArc<GdiCanvas::ArcKind::Pie>},
    {MetaChord, drawArc<GdiCanvas::ArcKind::Chord>},
    {MetaSetPixel, setPixel},
    // Mapping.
    {MetaSetWindowOrg, setPair<&GdiCanvas::setWindowOrg>},
    {MetaSetWindowExt, setPair<&GdiCanvas::setWindowExt>},
    {MetaSetViewportOrg, setPair<&GdiCanvas::setViewportOrg>},
    {MetaSetViewportExt, setPair<&GdiCanvas::setViewportExt>},
    {MetaSetMapMode, setMapMode},
    // Attributes, clipping and saved states.
    {MetaSetBkMode, setMode<&GdiCanvas::setBackgroundMode>},
    {MetaSetPolyFillMode, setMode<&GdiCanvas::setFillMode>},
    {MetaSetTextAlign, setMode<&GdiCanvas::setTextAlign>},
    {MetaSetBkColor, setColour<&GdiCanvas::setBackgroundColour>},
    {MetaSetTextColor, setColour<&GdiCanvas::setTextColour>},
    {MetaIntersectClipRect, inBox<&GdiCanvas::intersectClip>},
    {MetaSaveDc, withoutParameters<&GdiCanvas::save>},
    {MetaRestoreDc, restoreDc},
    // Objects.
    {MetaCreatePenIndirect, createIndirect<readPen>},
    {MetaCreateBrushIndirect, createIndirect<readBrush>},
    {MetaCreateFontIndirect, createIndirect<readFont>},
    {MetaDibCreatePatternBrush, dibCreatePatternBrush},
    {MetaCreatePatternBrush, createUndrawnObject},
    {MetaCreatePalette, createUndrawnObject},
    {MetaCreateRegion, createUndrawnObject},
    {MetaSelectObject, onObject<&GdiCanvas::selectObject>},
    {MetaDeleteObject, onObject<&GdiCanvas::deleteObject>},
    // Bitmaps and text.
    {MetaDibBitBlt, dibBitBlt},
    {MetaDibStretchBlt, dibStretchBlt},
    {MetaStretchDib, stretchDib},
    {MetaTextOut, textOut},
    {MetaExtTextOut, extTextOut},
});
static_assert(Players.eachTypeOnce(), "a record function listed twice");

} // namespace

std::optional<WmfPlayer> WmfPlayer::open(ByteReader file) {
    const std::uint32_t key = file.u32(0);
    std::uint16_t checksum = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        checksum ^= file.u16(2 * i);
    }
    const std::uint16_t storedChecksum = file.u16(20);
    const int left = file.i16(6);
    const int top = file.i16(8);
    const int right = file.i16(10);
    const int bottom = file.i16(12);
    const int unitsPerInch = file.u16(14);
    // The metafile header that follows.
    const std::uint16_t type = file.u16(PlaceableSize);
    const std::uint16_t headerWords = file.u16(PlaceableSize + 2);
    const std::uint16_t objects = file.u16(PlaceableSize + 10);
    if (!file.ok() || key != PlaceableKey || checksum != storedChecksum || unitsPerInch == 0 ||
        (type != 1 && type != 2) || std::size_t(headerWords) * 2 < MetaHeaderSize ||
        !file.has(PlaceableSize, std::size_t(headerWords) * 2)) {
        return std::nullopt;
    }
    const std::int64_t width = (std::int64_t(right) - left) * 96 / unitsPerInch;
    const std::int64_t height = (std::int64_t(bottom) - top) * 96 / unitsPerInch;
    if (!PictureLimits::fits(std::abs(width), std::abs(height))) {
        return std::nullopt;
    }
    WmfPlayer player(file);
    player.m_naturalSize = QSize(static_cast<int>(std::abs(width)), static_cast<int>(std::abs(height)));
    player.m_box = QRect(QPoint(left, top), QPoint(right, bottom));
    player.m_objects = objects;
    player.m_firstRecord = PlaceableSize + std::size_t(headerWords) * 2;
    return player;
}

void WmfPlayer::play(QImage& target) const {
    GdiCanvas canvas(target, m_objects);
    // As a placeable metafile is played into a rectangle: its bounding box
    // fills the picture until the file sets a window of its own.
    canvas.setMapMode(AnisotropicMapMode);
    canvas.setWindowOrg(m_box.left(), m_box.top());
    canvas.setWindowExt(double(m_box.right()) - m_box.left(), double(m_box.bottom()) - m_box.top());
    canvas.setViewportOrg(0, 0);
    canvas.setViewportExt(m_naturalSize.width(), m_naturalSize.height());
    std::int64_t bitmapPixelsLeft = PictureLimits::metafileBitmapPixels(m_file.size());
    std::size_t offset = m_firstRecord;
    while (m_file.has(offset, 6)) {
        ByteReader header = m_file.sub(offset, 6);
        const std::uint64_t bytes = std::uint64_t(header.u32(0)) * 2;
        const std::uint16_t function = header.u16(4);
        if (bytes < 6 || bytes > m_file.size() || !m_file.has(offset, static_cast<std::size_t>(bytes))) {
            break;
        }
        if (function == MetaEof) {
            break;
        }
        if (const PlayRecord playRecord = Players.find(function)) {
            Record record(m_file.sub(offset + 6, static_cast<std::size_t>(bytes) - 6), bitmapPixelsLeft);
            playRecord(canvas, record);
        }
        offset += static_cast<std::size_t>(bytes);
    }
}
