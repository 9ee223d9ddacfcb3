/*
 * Plays an enhanced metafile onto an image by walking its records and turning each listed type
 * into calls on a GdiCanvas. Opening checks the header and works out the picture's size and its
 * rectangle in device pixels; playing then maps that rectangle onto the image and looks each
 * record's type up in a constexpr table of functions. Those functions read through a Record, whose
 * offsets count from the start of the record, and draw once its ok() holds after the reads.
 * Drawing state lives in the canvas, so the order of the records matters. The bitmap pixel budget
 * is shared by all records of one playback.
 */
#include "pages/pictures/EmfPlayer.h"

#include "pages/pictures/BitmapDecoder.h"
#include "pages/pictures/GdiCanvas.h"
#include "pages/pictures/MetafileRecordTable.h"
#include "pages/pictures/PictureLimits.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace {

// Read as a little-endian number, so the bytes in the file are 20 45 4D 46.
constexpr std::uint32_t EmfSignature = 0x464D4520; // " EMF"
// The last header field that open() reads starts at 84 and takes four bytes, so a header of this
// size covers all its reads.
constexpr std::size_t HeaderMinimum = 88;

// Record types.
enum : std::uint32_t {
    EmrHeader = 1,
    EmrPolyBezier = 2,
    EmrPolygon = 3,
    EmrPolyline = 4,
    EmrPolyBezierTo = 5,
    EmrPolylineTo = 6,
    EmrPolyPolyline = 7,
    EmrPolyPolygon = 8,
    EmrSetWindowExtEx = 9,
    EmrSetWindowOrgEx = 10,
    EmrSetViewportExtEx = 11,
    EmrSetViewportOrgEx = 12,
    EmrEof = 14,
    EmrSetPixelV = 15,
    EmrSetMapMode = 17,
    EmrSetBkMode = 18,
    EmrSetPolyFillMode = 19,
    EmrSetTextAlign = 22,
    EmrSetTextColor = 24,
    EmrSetBkColor = 25,
    EmrMoveToEx = 27,
    EmrIntersectClipRect = 30,
    EmrSaveDc = 33,
    EmrRestoreDc = 34,
    EmrSetWorldTransform = 35,
    EmrModifyWorldTransform = 36,
    EmrSelectObject = 37,
    EmrCreatePen = 38,
    EmrCreateBrushIndirect = 39,
    EmrDeleteObject = 40,
    EmrEllipse = 42,
    EmrRectangle = 43,
    EmrRoundRect = 44,
    EmrArc = 45,
    EmrChord = 46,
    EmrPie = 47,
    EmrLineTo = 54,
    EmrBeginPath = 59,
    EmrEndPath = 60,
    EmrCloseFigure = 61,
    EmrFillPath = 62,
    EmrStrokeAndFillPath = 63,
    EmrStrokePath = 64,
    EmrSelectClipPath = 67,
    EmrExtSelectClipRgn = 75,
    EmrBitBlt = 76,
    EmrStretchBlt = 77,
    EmrStretchDiBits = 81,
    EmrExtCreateFontIndirectW = 82,
    EmrExtTextOutA = 83,
    EmrExtTextOutW = 84,
    EmrPolyBezier16 = 85,
    EmrPolygon16 = 86,
    EmrPolyline16 = 87,
    EmrPolyBezierTo16 = 88,
    EmrPolylineTo16 = 89,
    EmrPolyPolyline16 = 90,
    EmrPolyPolygon16 = 91,
    EmrCreateDibPatternBrushPt = 94,
    EmrExtCreatePen = 95,
};

// Set in an object index that names a stock object instead of a slot of the file's table; the
// remaining bits are the stock object's number.
constexpr std::uint32_t StockObjectFlag = 0x80000000;
constexpr std::uint32_t RegionCopy = 5;
constexpr std::uint32_t ModifySet = 4; // MWT_SET
constexpr std::uint32_t EtoOpaque = 2;

// How a record stores its points: 32-bit coordinates (POINTL) or 16-bit ones (POINTS).
enum class PointSize { Long, Short };

// One record, read through bounds-checked accessors.
class Record {
public:
    // `handles`: the size of the file's object table. `bitmapPixelsLeft`: what the file's bitmaps may still
    // decode, shared by all its records.
    Record(ByteReader bytes, std::size_t handles, std::int64_t& bitmapPixelsLeft)
        : r(bytes)
        , m_handles(handles)
        , m_bitmapPixelsLeft(bitmapPixelsLeft) {}

    // Coordinates are signed. A read past the record gives 0 and marks `r` failed, so the result
    // means nothing until ok() has been checked.
    QPointF point(std::size_t at) { return QPointF(r.i32(at), r.i32(at + 4)); }
    QSizeF size(std::size_t at) { return QSizeF(r.i32(at), r.i32(at + 4)); }
    // A RECTL: left, top, right, bottom.
    QRectF box(std::size_t at) {
        // The edges are kept as stored: a right edge left of the left one gives a negative width,
        // as QRectF does not normalise.
        const double left = r.i32(at);
        const double top = r.i32(at + 4);
        return QRectF(QPointF(left, top), QPointF(r.i32(at + 8), r.i32(at + 12)));
    }
    QPolygonF points(std::size_t at, std::uint64_t count, PointSize size) {
        const bool small = size == PointSize::Short;
        // In 64 bits a 32-bit count times 8 cannot wrap. Comparing with the record's size first
        // also keeps the cast to size_t lossless where that type has 32 bits.
        const std::uint64_t bytes = count * (small ? 4 : 8);
        if (bytes > r.size() || !r.has(at, static_cast<std::size_t>(bytes))) {
            // has() only answers and does not mark the reader, so the failure is recorded here for
            // ok() to report.
            failed = true;
            return {};
        }
        QPolygonF result;
        // Reserved after the check, so a huge count in a short record never leads to a huge
        // allocation.
        result.reserve(static_cast<qsizetype>(count));
        for (std::size_t i = 0; i < count; ++i) {
            if (small) {
                result << QPointF(r.i16(at + 4 * i), r.i16(at + 4 * i + 2));
            } else {
                result << QPointF(r.i32(at + 8 * i), r.i32(at + 8 * i + 4));
            }
        }
        return result;
    }
    // The point list of a record that starts with bounds and a count.
    QPolygonF pointList(PointSize size) { return points(28, r.u32(24), size); }
    // The polygons of a POLYPOLY record: bounds, counts and then all points.
    QList<QPolygonF> polygons(PointSize size) {
        // Bounds fill bytes 8 to 23, the polygon count is at 24, the total point count at 28, and
        // one 32-bit count per polygon follows from 32.
        const std::uint64_t polygonCount = r.u32(24);
        const std::uint64_t pointCount = r.u32(28);
        // The has() test proves that the record has at least 32 bytes; without it `r.size() - 32`
        // could wrap round and let an absurd polygon count through.
        if (!r.has(32, 0) || polygonCount > (r.size() - 32) / 4) {
            failed = true;
            return {};
        }
        // The points start right behind the counts: with two polygons, at 32 + 8 = 40. If they do
        // not fit, `failed` is set and the loop below does not run.
        const QPolygonF all = points(32 + 4 * polygonCount, pointCount, size);
        QList<QPolygonF> result;
        qsizetype next = 0;
        for (std::size_t i = 0; i < polygonCount && !failed; ++i) {
            const std::uint32_t count = r.u32(32 + 4 * i);
            // Each polygon may take no more than the points still unused. With 7 points, counts of
            // 3 and 4 yield points 0-2 and 3-6, while 3 and 5 fail the record because just 4 are
            // left.
            if (count > std::uint64_t(all.size() - next)) {
                failed = true;
                break;
            }
            result << all.mid(next, count);
            next += count;
        }
        return result;
    }
    // The object-table slot that the index at `at` names; none for index 0, which stands for the metafile
    // itself, nor for an index past the table.
    std::optional<std::size_t> slot(std::size_t at) {
        // With a table of 10 handles, the indices 1 to 9 give a slot.
        const std::uint32_t index = r.u32(at);
        if (!r.ok() || index == 0 || index >= m_handles) {
            return std::nullopt;
        }
        return index;
    }
    // A DIB stored in the record at the given offsets and sizes.
    QImage dib(std::size_t infoOffset, std::size_t infoSize, std::size_t bitsOffset, std::size_t bitsSize) {
        // The parameters say where in the record the four fields lie; the values found there are
        // again an offset and a size, counted from the start of the record.
        const std::uint32_t infoAt = r.u32(infoOffset);
        const std::uint32_t infoBytes = r.u32(infoSize);
        const std::uint32_t bitsAt = r.u32(bitsOffset);
        const std::uint32_t bitsBytes = r.u32(bitsSize);
        // No header bytes means that the record carries no bitmap, which gives a null image
        // without failing the record.
        if (!r.ok() || infoBytes == 0) {
            return {};
        }
        // A range outside the record becomes a failed, empty reader inside sub(), and `r` itself
        // stays ok. A bad bitmap therefore shows up as a null image, not through ok().
        return decodeDib(r.sub(infoAt, infoBytes), r.sub(bitsAt, bitsBytes), m_bitmapPixelsLeft);
    }
    // Reads a font description that starts at `at`. The fields at +4 and +12 are skipped, as
    // GdiFont is not given them here.
    GdiFont font(std::size_t at) {
        GdiFont font;
        font.height = r.i32(at);
        font.escapement = r.i32(at + 8);
        font.weight = r.i32(at + 16);
        font.italic = r.u8(at + 20) != 0;
        font.underline = r.u8(at + 21) != 0;
        font.strikeOut = r.u8(at + 22) != 0;
        font.charSet = r.u8(at + 23);
        // The face name has room for 32 UTF-16 units and ends early at a zero. A name that fills
        // all 32 has no terminator, so the loop bound ends it.
        for (std::size_t i = 0; i < 32; ++i) {
            const char16_t c = r.u16(at + 28 + 2 * i);
            if (c == 0) {
                break;
            }
            font.face.append(QChar(c));
        }
        return font;
    }
    // Joins the two ways to fail: a single read outside the record, noted by the reader, and a
    // list or count that does not fit, noted in `failed`.
    bool ok() const { return r.ok() && !failed; }

    // Open to the play functions, which read fields directly. Offsets include the 8 bytes of type
    // and size, so a record's first parameter is at 8.
    ByteReader r;
    bool failed = false;

private:
    std::size_t m_handles;
    // A reference to the counter in play(), so what one record's bitmap uses up is gone for the
    // records after it.
    std::int64_t& m_bitmapPixelsLeft;
};

// Shared by the 8-bit and the 16-bit text records, whose fields are laid out alike; `wide` decides
// how many bytes a character takes and how they become text.
void drawText(GdiCanvas& canvas, Record& record, bool wide) {
    // Must be a reference: on a copy, a failed read would not be seen by record.ok().
    ByteReader& r = record.r;
    const QPointF reference = record.point(36);
    const std::uint32_t count = r.u32(44);
    const std::uint32_t offset = r.u32(48);
    const std::uint32_t options = r.u32(52);
    const QRectF box = record.box(56);
    // Widened before multiplying, because a count of 0x80000000 times 2 would wrap to 0 in 32 bits
    // and pass the check below.
    const std::uint64_t bytes = std::uint64_t(count) * (wide ? 2 : 1);
    if (!record.ok() || bytes > r.size() || !r.has(offset, static_cast<std::size_t>(bytes))) {
        return;
    }
    QString text;
    if (wide) {
        text.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            text.append(QChar(char16_t(r.u16(offset + 2 * std::size_t(i)))));
        }
    } else {
        // 8-bit text needs a character set to be understood, so the canvas does the decoding; the
        // 16-bit units above are taken as UTF-16 directly.
        text = canvas.decodeAnsi(
            QByteArray(reinterpret_cast<const char*>(r.data() + offset), static_cast<qsizetype>(count)));
    }
    // The box is handed over only when the opaque option is set, although it is read in either
    // case.
    canvas.text(reference, text, (options & EtoOpaque) != 0 ? std::optional<QRectF>(box) : std::nullopt);
}

// Six floats in the order QTransform takes them: m11, m12, m21, m22, dx, dy. They occupy 24 bytes
// from `at`.
QTransform readTransform(Record& record, std::size_t at) {
    ByteReader& r = record.r;
    return QTransform(r.f32(at), r.f32(at + 4), r.f32(at + 8), r.f32(at + 12), r.f32(at + 16), r.f32(at + 20));
}

// The functions that play one kind of record each, or one shape of record with what differs as template
// parameters. Each reads its fields first and acts only when every read stayed inside the record.

using PlayRecord = void (*)(GdiCanvas&, Record&);

// The Poly* records: their points, one list or several, then one drawing call.
template <auto read, PointSize size, auto draw> void drawPoints(GdiCanvas& canvas, Record& record) {
    // std::invoke lets `read` be a member of Record and `draw` either a member of GdiCanvas or a
    // free function such as bezier().
    const auto points = std::invoke(read, record, size);
    if (record.ok()) {
        std::invoke(draw, canvas, points);
    }
}

// This and bezierTo() fix the flag of GdiCanvas::bezier, giving both the one-argument form that
// drawPoints() calls.
void bezier(GdiCanvas& canvas, const QPolygonF& points) {
    canvas.bezier(points, false);
}

void bezierTo(GdiCanvas& canvas, const QPolygonF& points) {
    canvas.bezier(points, true);
}

// Records without parameters.
template <auto act> void withoutParameters(GdiCanvas& canvas, Record&) {
    std::invoke(act, canvas);
}

// Records of one 32-bit value: a mode, an alignment or a colour.
template <auto set> void setValue(GdiCanvas& canvas, Record& record) {
    // The value goes on as stored; its range is not checked here, and a colour is still in the
    // file's form, unlike in the pens and brushes below.
    const std::uint32_t value = record.r.u32(8);
    if (record.ok()) {
        std::invoke(set, canvas, value);
    }
}

// The window and viewport records: one pair of numbers.
template <auto set> void setPair(GdiCanvas& canvas, Record& record) {
    const QPointF value = record.point(8);
    if (record.ok()) {
        std::invoke(set, canvas, value.x(), value.y());
    }
}

// Records of one point: moves and lines.
template <auto act> void atPoint(GdiCanvas& canvas, Record& record) {
    const QPointF at = record.point(8);
    if (record.ok()) {
        std::invoke(act, canvas, at);
    }
}

// Records of one box: shapes and the clip.
template <auto act> void inBox(GdiCanvas& canvas, Record& record) {
    const QRectF box = record.box(8);
    if (record.ok()) {
        std::invoke(act, canvas, box);
    }
}

// Arc, chord and pie records share one layout: the box at 8, then the start point at 24 and the
// end point at 32. The kind is fixed by the table entry.
template <GdiCanvas::ArcKind kind> void drawArc(GdiCanvas& canvas, Record& record) {
    const QRectF box = record.box(8);
    const QPointF start = record.point(24);
    const QPointF end = record.point(32);
    if (record.ok()) {
        canvas.arc(kind, box, start, end);
    }
}

void roundRect(GdiCanvas& canvas, Record& record) {
    const QRectF box = record.box(8);
    const QSizeF corner = record.size(24);
    if (record.ok()) {
        canvas.roundRect(box, corner);
    }
}

void setPixel(GdiCanvas& canvas, Record& record) {
    const QPointF at = record.point(8);
    const std::uint32_t colour = record.r.u32(16);
    if (record.ok()) {
        canvas.setPixel(at, colour);
    }
}

void selectClipRegion(GdiCanvas& canvas, Record& record) {
    // Only the common "no region, copy" form, which removes the clip.
    const std::uint32_t regionBytes = record.r.u32(8);
    // Both values are needed: a record that carries region data or asks for another mode leaves
    // the clip as it was.
    const std::uint32_t mode = record.r.u32(12);
    if (record.ok() && regionBytes == 0 && mode == RegionCopy) {
        canvas.resetClip();
    }
}

void restoreDc(GdiCanvas& canvas, Record& record) {
    // Signed, because GDI counts saved states back from the current one with negative numbers: -1
    // is the latest.
    const std::int32_t which = record.r.i32(8);
    if (record.ok()) {
        canvas.restore(which);
    }
}

void setWorldTransform(GdiCanvas& canvas, Record& record) {
    const QTransform transform = readTransform(record, 8);
    if (record.ok()) {
        canvas.setWorldTransform(transform);
    }
}

void modifyWorldTransform(GdiCanvas& canvas, Record& record) {
    const QTransform transform = readTransform(record, 8);
    // The mode follows the matrix: 8 bytes of record header plus 24 of floats put it at 32.
    const std::uint32_t mode = record.r.u32(32);
    if (!record.ok()) {
        return;
    }
    // Replacing the transform is the same act as in setWorldTransform(), so it takes the same
    // call; the other modes go to the canvas by number.
    if (mode == ModifySet) {
        canvas.setWorldTransform(transform);
    } else {
        canvas.modifyWorldTransform(transform, static_cast<int>(mode));
    }
}

void selectObject(GdiCanvas& canvas, Record& record) {
    // Read directly and not through slot(), which would turn away an index with the stock flag as
    // past the table.
    const std::uint32_t index = record.r.u32(8);
    if (!record.ok()) {
        return;
    }
    // For example, 0x80000007 selects stock object 7, while 7 selects slot 7 of the file's table.
    if ((index & StockObjectFlag) != 0) {
        canvas.selectStockObject(index & ~StockObjectFlag);
    } else {
        canvas.selectObject(index);
    }
}

void deleteObject(GdiCanvas& canvas, Record& record) {
    // An index of 0 or past the table gives no slot, and the record is ignored.
    if (const auto index = record.slot(8)) {
        canvas.deleteObject(*index);
    }
}

// The slot index is at 8, so the pen begins at 12 with its style. The width is stored as a point,
// of which x at 16 is used and y at 20 skipped, which puts the colour at 24.
GdiPen readPen(Record& record) {
    ByteReader& r = record.r;
    return GdiPen{static_cast<int>(r.u32(12) & 0x0f), double(r.i32(16)), GdiCanvas::fromColourRef(r.u32(24))};
}

// Here the slot index is followed by four bitmap fields that are not read, so the pen itself
// starts at 28. The style holds the line style in its low four bits and the pen type higher up:
// 0x00010002 is a geometric pen of style 2.
GdiPen readExtPen(Record& record) {
    ByteReader& r = record.r;
    const std::uint32_t style = r.u32(28);
    // Cosmetic pens are one pixel wide, whatever the width field says.
    const bool geometric = (style & 0x00010000) != 0;
    return GdiPen{static_cast<int>(style & 0x0f), geometric ? double(r.u32(32)) : 0.0,
                  GdiCanvas::fromColourRef(r.u32(40))};
}

GdiBrush readBrush(Record& record) {
    ByteReader& r = record.r;
    return GdiBrush{static_cast<int>(r.u32(12)), GdiCanvas::fromColourRef(r.u32(16)), static_cast<int>(r.u32(20)),
                    QImage()};
}

// The bitmap's four fields start at 16; the value at 12 is not read. If the bitmap cannot be
// decoded, the record still counts as ok and a brush with a null image is stored.
GdiBrush readPatternBrush(Record& record) {
    return GdiBrush{5, qRgb(0, 0, 0), 0, record.dib(16, 20, 24, 28)};
}

GdiFont readFont(Record& record) {
    return record.font(12);
}

// The object records: the slot that the file names, then the object, which goes into that slot.
template <auto read> void createObject(GdiCanvas& canvas, Record& record) {
    // The object is read even when there is no usable slot, and then dropped. It is stored only if
    // all its fields lay inside the record, so a truncated record leaves the slot as it was.
    const auto index = record.slot(8);
    auto object = read(record);
    if (index && record.ok()) {
        canvas.storeObject(*index, std::move(object));
    }
}

// BITBLT and STRETCHBLT: with a bitmap they draw it, without one they fill the target by their raster operation.
void blit(GdiCanvas& canvas, Record& record, bool stretched) {
    // Both records have the same fields up to 100: target at 24 and 32, raster operation at 40,
    // source corner at 44 and the bitmap's fields from 84.
    const QRectF target(record.point(24), record.size(32));
    const std::uint32_t rop = record.r.u32(40);
    const QPointF source = record.point(44);
    const std::uint32_t infoBytes = record.r.u32(88);
    if (!record.ok()) {
        return;
    }
    if (infoBytes == 0) {
        canvas.patternBlit(target, rop);
        return;
    }
    const QImage image = record.dib(84, 88, 92, 96);
    // Only the stretching record has a source size, at 100. For the plain one the target's size is
    // used, and reading at 100 could fail a record that ends there.
    const QSizeF sourceSize = stretched ? record.size(100) : target.size();
    // Checked again because the source size was read after the first check.
    if (record.ok()) {
        canvas.image(target, image, QRectF(source, sourceSize));
    }
}

void bitBlt(GdiCanvas& canvas, Record& record) {
    blit(canvas, record, false);
}

void stretchBlt(GdiCanvas& canvas, Record& record) {
    blit(canvas, record, true);
}

// Unlike in the blit records, the target's size is not beside its corner: it comes at 72, after
// the source and bitmap fields.
void stretchDiBits(GdiCanvas& canvas, Record& record) {
    const QPointF targetAt = record.point(24);
    const QPointF sourceAt = record.point(32);
    const QSizeF sourceSize = record.size(40);
    const QSizeF targetSize = record.size(72);
    const QImage image = record.dib(48, 52, 56, 60);
    // The null check has to come before the source rectangle, which is worked out from the image's
    // height.
    if (!record.ok() || image.isNull()) {
        return;
    }
    // The source's y counts from the bitmap's bottom row.
    const QRectF source(sourceAt.x(), image.height() - sourceAt.y() - sourceSize.height(), sourceSize.width(),
                        sourceSize.height());
    // With a bitmap 100 rows high, a source y of 10 and a height of 30 give a top of 100 - 10 - 30
    // = 60, so rows 60 to 89 from the top are drawn.
    canvas.image(QRectF(targetAt, targetSize), image, source);
}

void extTextOutA(GdiCanvas& canvas, Record& record) {
    drawText(canvas, record, false);
}

void extTextOutW(GdiCanvas& canvas, Record& record) {
    drawText(canvas, record, true);
}

// What each record type does; the player skips the types not listed, and EOF ends the playback.
constexpr auto Players = metafileRecordTable<std::uint32_t, PlayRecord>({
    // Lines, shapes and curves.
    {EmrPolyBezier, drawPoints<&Record::pointList, PointSize::Long, bezier>},
    {EmrPolyBezier16, drawPoints<&Record::pointList, PointSize::Short, bezier>},
    {EmrPolyBezierTo, drawPoints<&Record::pointList, PointSize::Long, bezierTo>},
    {EmrPolyBezierTo16, drawPoints<&Record::pointList, PointSize::Short, bezierTo>},
    {EmrPolygon, drawPoints<&Record::pointList, PointSize::Long, &GdiCanvas::polygon>},
    {EmrPolygon16, drawPoints<&Record::pointList, PointSize::Short, &GdiCanvas::polygon>},
    {EmrPolyline, drawPoints<&Record::pointList, PointSize::Long, &GdiCanvas::polyline>},
    {EmrPolyline16, drawPoints<&Record::pointList, PointSize::Short, &GdiCanvas::polyline>},
    {EmrPolylineTo, drawPoints<&Record::pointList, PointSize::Long, &GdiCanvas::polylineTo>},
    {EmrPolylineTo16, drawPoints<&Record::pointList, PointSize::Short, &GdiCanvas::polylineTo>},
    {EmrPolyPolyline, drawPoints<&Record::polygons, PointSize::Long, &GdiCanvas::polyPolyline>},
    {EmrPolyPolyline16, drawPoints<&Record::polygons, PointSize::Short, &GdiCanvas::polyPolyline>},
    {EmrPolyPolygon, drawPoints<&Record::polygons, PointSize::Long, &GdiCanvas::polyPolygon>},
    {EmrPolyPolygon16, drawPoints<&Record::polygons, PointSize::Short, &GdiCanvas::polyPolygon>},
    {EmrMoveToEx, atPoint<&GdiCanvas::moveTo>},
    {EmrLineTo, atPoint<&GdiCanvas::lineTo>},
    {EmrEllipse, inBox<&GdiCanvas::ellipse>},
    {EmrRectangle, inBox<&GdiCanvas::rectangle>},
    {EmrRoundRect, roundRect},
    {EmrArc, drawArc<GdiCanvas::ArcKind::Arc>},
    {EmrChord, drawArc<GdiCanvas::ArcKind::Chord>},
    {EmrPie, drawArc<GdiCanvas::ArcKind::Pie>},
    {EmrSetPixelV, setPixel},
    // Mapping.
    {EmrSetWindowExtEx, setPair<&GdiCanvas::setWindowExt>},
    {EmrSetWindowOrgEx, setPair<&GdiCanvas::setWindowOrg>},
    {EmrSetViewportExtEx, setPair<&GdiCanvas::setViewportExt>},
    {EmrSetViewportOrgEx, setPair<&GdiCanvas::setViewportOrg>},
    {EmrSetMapMode, setValue<&GdiCanvas::setMapMode>},
    {EmrSetWorldTransform, setWorldTransform},
    {EmrModifyWorldTransform, modifyWorldTransform},
    // Attributes, clipping and saved states.
    {EmrSetBkMode, setValue<&GdiCanvas::setBackgroundMode>},
    {EmrSetPolyFillMode, setValue<&GdiCanvas::setFillMode>},
    {EmrSetTextAlign, setValue<&GdiCanvas::setTextAlign>},
    {EmrSetTextColor, setValue<&GdiCanvas::setTextColour>},
    {EmrSetBkColor, setValue<&GdiCanvas::setBackgroundColour>},
    {EmrIntersectClipRect, inBox<&GdiCanvas::intersectClip>},
    {EmrExtSelectClipRgn, selectClipRegion},
    {EmrSaveDc, withoutParameters<&GdiCanvas::save>},
    {EmrRestoreDc, restoreDc},
    // Objects.
    {EmrCreatePen, createObject<readPen>},
    {EmrExtCreatePen, createObject<readExtPen>},
    {EmrCreateBrushIndirect, createObject<readBrush>},
    {EmrCreateDibPatternBrushPt, createObject<readPatternBrush>},
    {EmrExtCreateFontIndirectW, createObject<readFont>},
    {EmrSelectObject, selectObject},
    {EmrDeleteObject, deleteObject},
    // Paths.
    {EmrBeginPath, withoutParameters<&GdiCanvas::beginPath>},
    {EmrEndPath, withoutParameters<&GdiCanvas::endPath>},
    {EmrCloseFigure, withoutParameters<&GdiCanvas::closeFigure>},
    {EmrFillPath, withoutParameters<&GdiCanvas::fillPath>},
    {EmrStrokeAndFillPath, withoutParameters<&GdiCanvas::strokeAndFillPath>},
    {EmrStrokePath, withoutParameters<&GdiCanvas::strokePath>},
    {EmrSelectClipPath, withoutParameters<&GdiCanvas::clipToPath>},
    // Bitmaps and text.
    {EmrBitBlt, bitBlt},
    {EmrStretchBlt, stretchBlt},
    {EmrStretchDiBits, stretchDiBits},
    {EmrExtTextOutA, extTextOutA},
    {EmrExtTextOutW, extTextOutW},
});
static_assert(Players.eachTypeOnce(), "a record type listed twice");

} // namespace

// Gives a player once the header is sound and yields a picture size within the limits, otherwise
// nullopt. The records behind the header are not looked at until play(). A ByteReader points at
// the bytes without owning them, so the file's buffer has to outlive the player.
std::optional<EmfPlayer> EmfPlayer::open(ByteReader file) {
    const std::uint32_t type = file.u32(0);
    const std::uint32_t headerSize = file.u32(4);
    const std::uint32_t signature = file.u32(40);
    // After this check the file is known to hold at least 88 bytes, which is why the reads below
    // are not followed by another ok().
    if (!file.ok() || type != EmrHeader || signature != EmfSignature || headerSize < HeaderMinimum ||
        !file.has(0, headerSize)) {
        return std::nullopt;
    }
    EmfPlayer player(file);
    const double boundsLeft = file.i32(8);
    const double boundsTop = file.i32(12);
    const double boundsRight = file.i32(16);
    const double boundsBottom = file.i32(20);
    const double frameLeft = file.i32(24);
    const double frameTop = file.i32(28);
    const double frameRight = file.i32(32);
    const double frameBottom = file.i32(36);
    // A 16-bit count, so the table has at most 65535 slots. play() sizes the canvas with it and
    // gives the same number to the records as their bound.
    player.m_handles = file.u16(56);
    const double devicePixelsX = file.i32(72);
    const double devicePixelsY = file.i32(76);
    const double deviceMillimetresX = file.i32(80);
    const double deviceMillimetresY = file.i32(84);

    // Fallback of 96 pixels per inch, about 0.265 mm per pixel, for a header whose device sizes
    // are not all positive; this also keeps zeros out of the divisions below.
    player.m_millimetresPerPixelX = 25.4 / 96;
    player.m_millimetresPerPixelY = 25.4 / 96;
    if (devicePixelsX > 0 && devicePixelsY > 0 && deviceMillimetresX > 0 && deviceMillimetresY > 0) {
        // A device of 1280 pixels and 320 mm gives 0.25 mm per pixel.
        player.m_millimetresPerPixelX = deviceMillimetresX / devicePixelsX;
        player.m_millimetresPerPixelY = deviceMillimetresY / devicePixelsY;
    }
    // Both stay 0 when neither the frame nor the bounds are usable, and the check further down
    // then refuses the file.
    double width = 0;
    double height = 0;
    if (frameRight > frameLeft && frameBottom > frameTop) {
        // The frame is in hundredths of a millimetre.
        width = (frameRight - frameLeft) * 96 / 2540;
        height = (frameBottom - frameTop) * 96 / 2540;
        // The same frame in reference-device pixels, the units in which the picture is placed on
        // the device. A frame 2540 wide is 25.4 mm: 96 pixels of natural size, but 101.6 device
        // pixels at 0.25 mm each. play() scales one to the other.
        player.m_devicePicture =
            QRectF(frameLeft / 100 / player.m_millimetresPerPixelX, frameTop / 100 / player.m_millimetresPerPixelY,
                   (frameRight - frameLeft) / 100 / player.m_millimetresPerPixelX,
                   (frameBottom - frameTop) / 100 / player.m_millimetresPerPixelY);
    } else if (boundsRight >= boundsLeft && boundsBottom >= boundsTop) {
        // The bounds are in reference-device pixels, both edges included.
        width = boundsRight - boundsLeft + 1;
        // Bounds from 0 to 99 cover 100 pixels, hence the added 1; equal edges still make one
        // pixel.
        height = boundsBottom - boundsTop + 1;
        player.m_devicePicture = QRectF(boundsLeft, boundsTop, width, height);
    }
    // Capped so that the later cast to int fits, and raised to 1 so that a picture of 0.3 pixels
    // keeps one.
    const auto pixelsWide = static_cast<std::int64_t>(std::max(1.0, std::round(std::min(width, 1e9))));
    const auto pixelsHigh = static_cast<std::int64_t>(std::max(1.0, std::round(std::min(height, 1e9))));
    // The unrounded sizes are tested as well, since rounding up to 1 has hidden a size of 0. An
    // empty device rectangle is refused because play() divides by its width and height.
    if (width <= 0 || height <= 0 || !PictureLimits::fits(pixelsWide, pixelsHigh) || player.m_devicePicture.isEmpty()) {
        return std::nullopt;
    }
    player.m_naturalSize = QSize(static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh));
    return player;
}

// Draws the records in file order until EOF, a malformed record or the end of the data; what was
// drawn before a malformed record stays. The canvas and the pixel budget are local, so each call
// starts afresh.
void EmfPlayer::play(QImage& target) const {
    GdiCanvas canvas(target, m_handles);
    canvas.setDeviceMillimetres(m_millimetresPerPixelX, m_millimetresPerPixelY);
    // Qt applies the left factor first: the picture's corner moves to the origin, then the scaling
    // follows. With a left edge of 20, a width of 200 and a natural width of 100, x = 120 becomes
    // 100 and then 50.
    canvas.setDeviceToImage(QTransform::fromTranslate(-m_devicePicture.left(), -m_devicePicture.top()) *
                            QTransform::fromScale(m_naturalSize.width() / m_devicePicture.width(),
                                                  m_naturalSize.height() / m_devicePicture.height()));
    std::int64_t bitmapPixelsLeft = PictureLimits::metafileBitmapPixels(m_file.size());
    std::size_t offset = 0;
    // Starts at the header, itself a record; its type is not in the table, so it is stepped over
    // like other unlisted ones.
    while (m_file.has(offset, 8)) {
        ByteReader header = m_file.sub(offset, 8);
        const std::uint32_t type = header.u32(0);
        const std::uint32_t size = header.u32(4);
        // A size below 8 could not even hold type and size, and 0 would keep the loop on the same
        // spot for ever. Sizes must also be whole 32-bit words and end inside the file.
        if (size < 8 || size % 4 != 0 || !m_file.has(offset, size)) {
            break;
        }
        if (type == EmrEof) {
            break;
        }
        if (const PlayRecord playRecord = Players.find(type)) {
            // Each record gets its own reader, limited to its own bytes: a wrong offset cannot
            // reach the next record, and a failure ends with the record it belongs to.
            Record record(m_file.sub(offset, size), m_handles, bitmapPixelsLeft);
            playRecord(canvas, record);
        }
        // Advances by the stored size, whatever the play function read. The check above keeps the
        // new offset within the file, so the sum cannot overflow.
        offset += size;
    }
}
