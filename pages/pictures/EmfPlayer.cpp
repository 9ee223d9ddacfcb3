#include "pages/pictures/EmfPlayer.h"

#include "pages/pictures/BitmapDecoder.h"
#include "pages/pictures/GdiCanvas.h"
#include "pages/pictures/PictureLimits.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint32_t EmfSignature = 0x464D4520; // " EMF"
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

constexpr std::uint32_t StockObjectFlag = 0x80000000;
constexpr std::uint32_t RegionCopy = 5;
constexpr std::uint32_t EtoOpaque = 2;
constexpr std::size_t LogFontSize = 92;

// One record, read through bounds-checked accessors.
class Record {
public:
    // `bitmapPixelsLeft`: what the file's bitmaps may still decode, shared by all its records.
    Record(ByteReader bytes, std::int64_t& bitmapPixelsLeft)
        : r(bytes)
        , m_bitmapPixelsLeft(bitmapPixelsLeft) {}

    QPointF point(std::size_t at) { return QPointF(r.i32(at), r.i32(at + 4)); }
    QSizeF size(std::size_t at) { return QSizeF(r.i32(at), r.i32(at + 4)); }
    // A RECTL: left, top, right, bottom.
    QRectF box(std::size_t at) {
        const double left = r.i32(at);
        const double top = r.i32(at + 4);
        return QRectF(QPointF(left, top), QPointF(r.i32(at + 8), r.i32(at + 12)));
    }
    QPolygonF points(std::size_t at, std::uint64_t count, bool small) {
        const std::uint64_t bytes = count * (small ? 4 : 8);
        if (bytes > r.size() || !r.has(at, static_cast<std::size_t>(bytes))) {
            failed = true;
            return {};
        }
        QPolygonF result;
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
    QPolygonF pointList(bool small) { return points(28, r.u32(24), small); }
    // The polygons of a POLYPOLY record: bounds, counts and then all points.
    QList<QPolygonF> polygons(bool small) {
        const std::uint64_t polygonCount = r.u32(24);
        const std::uint64_t pointCount = r.u32(28);
        if (!r.has(32, 0) || polygonCount > (r.size() - 32) / 4) {
            failed = true;
            return {};
        }
        const QPolygonF all = points(32 + 4 * polygonCount, pointCount, small);
        QList<QPolygonF> result;
        qsizetype next = 0;
        for (std::size_t i = 0; i < polygonCount && !failed; ++i) {
            const std::uint32_t count = r.u32(32 + 4 * i);
            if (count > std::uint64_t(all.size() - next)) {
                failed = true;
                break;
            }
            result << all.mid(next, count);
            next += count;
        }
        return result;
    }
    // A DIB stored in the record at the given offsets and sizes.
    QImage dib(std::size_t infoOffset, std::size_t infoSize, std::size_t bitsOffset, std::size_t bitsSize) {
        const std::uint32_t infoAt = r.u32(infoOffset);
        const std::uint32_t infoBytes = r.u32(infoSize);
        const std::uint32_t bitsAt = r.u32(bitsOffset);
        const std::uint32_t bitsBytes = r.u32(bitsSize);
        if (!r.ok() || infoBytes == 0) {
            return {};
        }
        return decodeDib(r.sub(infoAt, infoBytes), r.sub(bitsAt, bitsBytes), m_bitmapPixelsLeft);
    }
    GdiFont font(std::size_t at) {
        GdiFont font;
        font.height = r.i32(at);
        font.escapement = r.i32(at + 8);
        font.weight = r.i32(at + 16);
        font.italic = r.u8(at + 20) != 0;
        font.underline = r.u8(at + 21) != 0;
        font.strikeOut = r.u8(at + 22) != 0;
        font.charSet = r.u8(at + 23);
        for (std::size_t i = 0; i < 32; ++i) {
            const char16_t c = r.u16(at + 28 + 2 * i);
            if (c == 0) {
                break;
            }
            font.face.append(QChar(c));
        }
        return font;
    }
    bool ok() const { return r.ok() && !failed; }

    ByteReader r;
    bool failed = false;

private:
    std::int64_t& m_bitmapPixelsLeft;
};

void drawText(GdiCanvas& canvas, Record& record, bool wide) {
    ByteReader& r = record.r;
    const QPointF reference = record.point(36);
    const std::uint32_t count = r.u32(44);
    const std::uint32_t offset = r.u32(48);
    const std::uint32_t options = r.u32(52);
    const QRectF box = record.box(56);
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
        text = canvas.decodeAnsi(
            QByteArray(reinterpret_cast<const char*>(r.data() + offset), static_cast<qsizetype>(count)));
    }
    canvas.text(reference, text, (options & EtoOpaque) != 0 ? std::optional<QRectF>(box) : std::nullopt);
}

QTransform readTransform(Record& record, std::size_t at) {
    ByteReader& r = record.r;
    return QTransform(r.f32(at), r.f32(at + 4), r.f32(at + 8), r.f32(at + 12), r.f32(at + 16), r.f32(at + 20));
}

// Returns false when the record ends the playback.
bool playRecord(GdiCanvas& canvas, std::uint32_t type, Record& record, std::size_t handles) {
    ByteReader& r = record.r;
    auto slot = [&](std::size_t at) -> std::optional<std::size_t> {
        const std::uint32_t index = r.u32(at);
        // Index 0 stands for the metafile itself.
        if (!r.ok() || index == 0 || index >= handles) {
            return std::nullopt;
        }
        return index;
    };
    switch (type) {
    case EmrEof:
        return false;
    case EmrPolyBezier:
    case EmrPolyBezier16: {
        const QPolygonF points = record.pointList(type == EmrPolyBezier16);
        if (record.ok()) {
            canvas.bezier(points, false);
        }
        break;
    }
    case EmrPolyBezierTo:
    case EmrPolyBezierTo16: {
        const QPolygonF points = record.pointList(type == EmrPolyBezierTo16);
        if (record.ok()) {
            canvas.bezier(points, true);
        }
        break;
    }
    case EmrPolygon:
    case EmrPolygon16: {
        const QPolygonF points = record.pointList(type == EmrPolygon16);
        if (record.ok()) {
            canvas.polygon(points);
        }
        break;
    }
    case EmrPolyline:
    case EmrPolyline16: {
        const QPolygonF points = record.pointList(type == EmrPolyline16);
        if (record.ok()) {
            canvas.polyline(points);
        }
        break;
    }
    case EmrPolylineTo:
    case EmrPolylineTo16: {
        const QPolygonF points = record.pointList(type == EmrPolylineTo16);
        if (record.ok()) {
            canvas.polylineTo(points);
        }
        break;
    }
    case EmrPolyPolyline:
    case EmrPolyPolyline16: {
        const QList<QPolygonF> lines = record.polygons(type == EmrPolyPolyline16);
        if (record.ok()) {
            canvas.polyPolyline(lines);
        }
        break;
    }
    case EmrPolyPolygon:
    case EmrPolyPolygon16: {
        const QList<QPolygonF> polygons = record.polygons(type == EmrPolyPolygon16);
        if (record.ok()) {
            canvas.polyPolygon(polygons);
        }
        break;
    }
    case EmrSetWindowExtEx:
    case EmrSetWindowOrgEx:
    case EmrSetViewportExtEx:
    case EmrSetViewportOrgEx: {
        const QPointF value = record.point(8);
        if (!record.ok()) {
            break;
        }
        if (type == EmrSetWindowExtEx) {
            canvas.setWindowExt(value.x(), value.y());
        } else if (type == EmrSetWindowOrgEx) {
            canvas.setWindowOrg(value.x(), value.y());
        } else if (type == EmrSetViewportExtEx) {
            canvas.setViewportExt(value.x(), value.y());
        } else {
            canvas.setViewportOrg(value.x(), value.y());
        }
        break;
    }
    case EmrSetPixelV: {
        const QPointF at = record.point(8);
        const std::uint32_t colour = r.u32(16);
        if (record.ok()) {
            canvas.setPixel(at, colour);
        }
        break;
    }
    case EmrSetMapMode:
    case EmrSetBkMode:
    case EmrSetPolyFillMode:
    case EmrSetTextAlign:
    case EmrSetTextColor:
    case EmrSetBkColor: {
        const std::uint32_t value = r.u32(8);
        if (!record.ok()) {
            break;
        }
        if (type == EmrSetMapMode) {
            canvas.setMapMode(static_cast<int>(value));
        } else if (type == EmrSetBkMode) {
            canvas.setBackgroundMode(static_cast<int>(value));
        } else if (type == EmrSetPolyFillMode) {
            canvas.setFillMode(static_cast<int>(value));
        } else if (type == EmrSetTextAlign) {
            canvas.setTextAlign(value);
        } else if (type == EmrSetTextColor) {
            canvas.setTextColour(value);
        } else {
            canvas.setBackgroundColour(value);
        }
        break;
    }
    case EmrMoveToEx:
    case EmrLineTo: {
        const QPointF at = record.point(8);
        if (!record.ok()) {
            break;
        }
        if (type == EmrMoveToEx) {
            canvas.moveTo(at);
        } else {
            canvas.lineTo(at);
        }
        break;
    }
    case EmrIntersectClipRect: {
        const QRectF box = record.box(8);
        if (record.ok()) {
            canvas.intersectClip(box);
        }
        break;
    }
    case EmrExtSelectClipRgn: {
        // Only the common "no region, copy" form, which removes the clip.
        const std::uint32_t regionBytes = r.u32(8);
        const std::uint32_t mode = r.u32(12);
        if (record.ok() && regionBytes == 0 && mode == RegionCopy) {
            canvas.resetClip();
        }
        break;
    }
    case EmrSaveDc:
        canvas.save();
        break;
    case EmrRestoreDc: {
        const std::int32_t which = r.i32(8);
        if (record.ok()) {
            canvas.restore(which);
        }
        break;
    }
    case EmrSetWorldTransform:
    case EmrModifyWorldTransform: {
        const QTransform transform = readTransform(record, 8);
        const std::uint32_t mode = type == EmrSetWorldTransform ? 0 : r.u32(32);
        if (!record.ok()) {
            break;
        }
        if (type == EmrSetWorldTransform) {
            canvas.setWorldTransform(transform);
        } else if (mode == 4) { // MWT_SET
            canvas.setWorldTransform(transform);
        } else {
            canvas.modifyWorldTransform(transform, static_cast<int>(mode));
        }
        break;
    }
    case EmrSelectObject: {
        const std::uint32_t index = r.u32(8);
        if (!record.ok()) {
            break;
        }
        if ((index & StockObjectFlag) != 0) {
            canvas.selectStockObject(index & ~StockObjectFlag);
        } else {
            canvas.selectObject(index);
        }
        break;
    }
    case EmrDeleteObject:
        if (const auto index = slot(8)) {
            canvas.deleteObject(*index);
        }
        break;
    case EmrCreatePen: {
        const auto index = slot(8);
        const GdiPen pen{static_cast<int>(r.u32(12) & 0x0f), double(r.i32(16)), GdiCanvas::fromColourRef(r.u32(24))};
        if (index && record.ok()) {
            canvas.storeObject(*index, pen);
        }
        break;
    }
    case EmrExtCreatePen: {
        const auto index = slot(8);
        const std::uint32_t style = r.u32(28);
        // Cosmetic pens are one pixel wide, whatever the width field says.
        const bool geometric = (style & 0x00010000) != 0;
        const GdiPen pen{static_cast<int>(style & 0x0f), geometric ? double(r.u32(32)) : 0.0,
                         GdiCanvas::fromColourRef(r.u32(40))};
        if (index && record.ok()) {
            canvas.storeObject(*index, pen);
        }
        break;
    }
    case EmrCreateBrushIndirect: {
        const auto index = slot(8);
        const GdiBrush brush{static_cast<int>(r.u32(12)), GdiCanvas::fromColourRef(r.u32(16)),
                             static_cast<int>(r.u32(20)), QImage()};
        if (index && record.ok()) {
            canvas.storeObject(*index, brush);
        }
        break;
    }
    case EmrCreateDibPatternBrushPt: {
        const auto index = slot(8);
        GdiBrush brush{5, qRgb(0, 0, 0), 0, record.dib(16, 20, 24, 28)};
        if (index && record.ok()) {
            canvas.storeObject(*index, std::move(brush));
        }
        break;
    }
    case EmrExtCreateFontIndirectW: {
        const auto index = slot(8);
        GdiFont font = record.font(12);
        if (index && record.ok()) {
            canvas.storeObject(*index, std::move(font));
        }
        break;
    }
    case EmrEllipse:
    case EmrRectangle: {
        const QRectF box = record.box(8);
        if (!record.ok()) {
            break;
        }
        if (type == EmrEllipse) {
            canvas.ellipse(box);
        } else {
            canvas.rectangle(box);
        }
        break;
    }
    case EmrRoundRect: {
        const QRectF box = record.box(8);
        const QSizeF corner = record.size(24);
        if (record.ok()) {
            canvas.roundRect(box, corner);
        }
        break;
    }
    case EmrArc:
    case EmrChord:
    case EmrPie: {
        const QRectF box = record.box(8);
        const QPointF start = record.point(24);
        const QPointF end = record.point(32);
        if (!record.ok()) {
            break;
        }
        const auto kind = type == EmrArc     ? GdiCanvas::ArcKind::Arc
                          : type == EmrChord ? GdiCanvas::ArcKind::Chord
                                             : GdiCanvas::ArcKind::Pie;
        canvas.arc(kind, box, start, end);
        break;
    }
    case EmrBeginPath:
        canvas.beginPath();
        break;
    case EmrEndPath:
        canvas.endPath();
        break;
    case EmrCloseFigure:
        canvas.closeFigure();
        break;
    case EmrFillPath:
        canvas.fillPath();
        break;
    case EmrStrokeAndFillPath:
        canvas.strokeAndFillPath();
        break;
    case EmrStrokePath:
        canvas.strokePath();
        break;
    case EmrSelectClipPath:
        canvas.clipToPath();
        break;
    case EmrBitBlt:
    case EmrStretchBlt: {
        const QRectF target(record.point(24), record.size(32));
        const std::uint32_t rop = r.u32(40);
        const QPointF source = record.point(44);
        const std::uint32_t infoBytes = r.u32(88);
        if (!record.ok()) {
            break;
        }
        if (infoBytes == 0) {
            canvas.patternBlit(target, rop);
            break;
        }
        const QImage image = record.dib(84, 88, 92, 96);
        const QSizeF sourceSize = type == EmrStretchBlt ? record.size(100) : target.size();
        if (record.ok()) {
            canvas.image(target, image, QRectF(source, sourceSize));
        }
        break;
    }
    case EmrStretchDiBits: {
        const QPointF targetAt = record.point(24);
        const QPointF sourceAt = record.point(32);
        const QSizeF sourceSize = record.size(40);
        const QSizeF targetSize = record.size(72);
        const QImage image = record.dib(48, 52, 56, 60);
        if (!record.ok() || image.isNull()) {
            break;
        }
        // The source's y counts from the bitmap's bottom row.
        const QRectF source(sourceAt.x(), image.height() - sourceAt.y() - sourceSize.height(), sourceSize.width(),
                            sourceSize.height());
        canvas.image(QRectF(targetAt, targetSize), image, source);
        break;
    }
    case EmrExtTextOutA:
    case EmrExtTextOutW:
        drawText(canvas, record, type == EmrExtTextOutW);
        break;
    default:
        break; // records this player does not draw
    }
    return true;
}

} // namespace

std::optional<EmfPlayer> EmfPlayer::open(ByteReader file) {
    const std::uint32_t type = file.u32(0);
    const std::uint32_t headerSize = file.u32(4);
    const std::uint32_t signature = file.u32(40);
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
    player.m_handles = file.u16(56);
    const double devicePixelsX = file.i32(72);
    const double devicePixelsY = file.i32(76);
    const double deviceMillimetresX = file.i32(80);
    const double deviceMillimetresY = file.i32(84);

    player.m_millimetresPerPixelX = 25.4 / 96;
    player.m_millimetresPerPixelY = 25.4 / 96;
    if (devicePixelsX > 0 && devicePixelsY > 0 && deviceMillimetresX > 0 && deviceMillimetresY > 0) {
        player.m_millimetresPerPixelX = deviceMillimetresX / devicePixelsX;
        player.m_millimetresPerPixelY = deviceMillimetresY / devicePixelsY;
    }
    double width = 0;
    double height = 0;
    if (frameRight > frameLeft && frameBottom > frameTop) {
        // The frame is in hundredths of a millimetre.
        width = (frameRight - frameLeft) * 96 / 2540;
        height = (frameBottom - frameTop) * 96 / 2540;
        player.m_devicePicture =
            QRectF(frameLeft / 100 / player.m_millimetresPerPixelX, frameTop / 100 / player.m_millimetresPerPixelY,
                   (frameRight - frameLeft) / 100 / player.m_millimetresPerPixelX,
                   (frameBottom - frameTop) / 100 / player.m_millimetresPerPixelY);
    } else if (boundsRight >= boundsLeft && boundsBottom >= boundsTop) {
        // The bounds are in reference-device pixels, both edges included.
        width = boundsRight - boundsLeft + 1;
        height = boundsBottom - boundsTop + 1;
        player.m_devicePicture = QRectF(boundsLeft, boundsTop, width, height);
    }
    const auto pixelsWide = static_cast<std::int64_t>(std::max(1.0, std::round(std::min(width, 1e9))));
    const auto pixelsHigh = static_cast<std::int64_t>(std::max(1.0, std::round(std::min(height, 1e9))));
    if (width <= 0 || height <= 0 || !PictureLimits::fits(pixelsWide, pixelsHigh) || player.m_devicePicture.isEmpty()) {
        return std::nullopt;
    }
    player.m_naturalSize = QSize(static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh));
    return player;
}

void EmfPlayer::play(QImage& target) const {
    GdiCanvas canvas(target, m_handles);
    canvas.setDeviceMillimetres(m_millimetresPerPixelX, m_millimetresPerPixelY);
    canvas.setDeviceToImage(QTransform::fromTranslate(-m_devicePicture.left(), -m_devicePicture.top()) *
                            QTransform::fromScale(m_naturalSize.width() / m_devicePicture.width(),
                                                  m_naturalSize.height() / m_devicePicture.height()));
    std::int64_t bitmapPixelsLeft = PictureLimits::metafileBitmapPixels(m_file.size());
    std::size_t offset = 0;
    while (m_file.has(offset, 8)) {
        ByteReader header = m_file.sub(offset, 8);
        const std::uint32_t type = header.u32(0);
        const std::uint32_t size = header.u32(4);
        if (size < 8 || size % 4 != 0 || !m_file.has(offset, size)) {
            break;
        }
        Record record(m_file.sub(offset, size), bitmapPixelsLeft);
        if (!playRecord(canvas, type, record, m_handles)) {
            break;
        }
        offset += size;
    }
}
