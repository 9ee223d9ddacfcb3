/*
 * Turns GDI-style drawing calls into QPainter calls on one image. Mapping setters change the state
 * and then rebuild one logical-to-image transform, which the painter carries and the drawing code
 * also uses directly when it works in pixels. Most shapes become a QPainterPath handed to a common
 * routine, which either collects it in the open path or fills it and then outlines it with the
 * selected brush and pen. Pen, brush, font, colours, position and mapping live in one state value,
 * so saving and restoring copies it in step with the painter's own stack. Clips go straight to the
 * painter, which keeps them.
 */
#include "pages/pictures/GdiCanvas.h"

#include "tables/WindowsCodePages.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The slot count comes from the caller and sizes an allocation, so the constructor cuts it to
// this.
constexpr std::size_t MaxObjectSlots = 65536;
constexpr std::size_t MaxSavedStates = 256;
constexpr qsizetype MaxTextLength = 4096;
// Beyond this a transform component is damage, not drawing; Qt's rasteriser
// is not meant for coordinates far outside any image.
constexpr double MaxTransformComponent = 1e7;
constexpr double MaxPenPixels = 1024;
constexpr int MaxFontPixels = 2048;
constexpr int DefaultFontPixels = 16;

constexpr int NullPenStyle = 5;
constexpr int SolidBrush = 0;
constexpr int NullBrush = 1;
constexpr int HatchedBrush = 2;

constexpr std::uint32_t PatCopy = 0x00F00021;
constexpr std::uint32_t Whiteness = 0x00FF0062;
constexpr std::uint32_t Blackness = 0x00000042;

// Text alignment bits.
constexpr std::uint32_t AlignHorizontalMask = 6;
// Right is 2 and centre is 6, so the two share a bit: the masked value has to be compared as a
// whole, because testing the bit for right would also match centre. Bottom (8) and baseline (24)
// overlap in the same way.
constexpr std::uint32_t AlignRight = 2;
constexpr std::uint32_t AlignCenter = 6;
constexpr std::uint32_t AlignVerticalMask = 24;
constexpr std::uint32_t AlignBottom = 8;
constexpr std::uint32_t AlignBaseline = 24;

// All nine components are checked, because one NaN or infinity is enough to spoil every mapped
// point. The finite test comes first, so the limit is compared with real numbers only.
bool isUsable(const QTransform& t) {
    const std::array<double, 9> values = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(),
                                          t.m23(), t.m31(), t.m32(), t.m33()};
    return std::all_of(values.begin(), values.end(),
                       [](double v) { return std::isfinite(v) && std::abs(v) <= MaxTransformComponent; });
}

// A wider limit than for transforms: it serves pixel sizes in millimetres and image target
// rectangles, which are still in logical units.
bool isUsable(double value) {
    return std::isfinite(value) && std::abs(value) <= 1e9;
}

// The code page of a font's character set; DEFAULT_CHARSET and unknown ones take the system's.
CodePage codePageOf(int charSet) {
    switch (charSet) {
    case 0: // ANSI_CHARSET
        return CodePage::Windows1252;
    case 204: // RUSSIAN_CHARSET
        return CodePage::Windows1251;
    case 238: // EASTEUROPE_CHARSET
        return CodePage::Windows1250;
    case 161: // GREEK_CHARSET
        return CodePage::Windows1253;
    case 162: // TURKISH_CHARSET
        return CodePage::Windows1254;
    case 186: // BALTIC_CHARSET
        return CodePage::Windows1257;
    default:
        return codePageForLocale(QLocale::system());
    }
}

// Hatch 5 and any number not listed take the diagonal cross, so an unknown hatch still draws
// something.
Qt::BrushStyle hatchStyle(int hatch) {
    switch (hatch) {
    case 0:
        return Qt::HorPattern;
    case 1:
        return Qt::VerPattern;
    case 2:
        return Qt::FDiagPattern;
    case 3:
        return Qt::BDiagPattern;
    case 4:
        return Qt::CrossPattern;
    default:
        return Qt::DiagCrossPattern;
    }
}

} // namespace

// The painter stays active on the target from here to the destructor. The first updateTransform
// gives it a transform that matches the default state.
GdiCanvas::GdiCanvas(QImage& target, std::size_t objectSlots)
    : m_target(target)
    , m_objects(std::min(objectSlots, MaxObjectSlots)) {
    m_painter.begin(&m_target);
    updateTransform();
}

// Saves that were not matched by a restore are popped first, since QPainter expects its save stack
// to be balanced when painting ends.
GdiCanvas::~GdiCanvas() {
    while (!m_saved.empty()) {
        m_saved.pop_back();
        m_painter.restore();
    }
    m_painter.end();
}

// Red is in the lowest byte, then green, then blue: 0x000000FF gives pure red. The top byte is
// dropped and qRgb makes the colour opaque.
QRgb GdiCanvas::fromColourRef(std::uint32_t colourRef) {
    return qRgb(colourRef & 0xff, (colourRef >> 8) & 0xff, (colourRef >> 16) & 0xff);
}

// --- Mapping ---------------------------------------------------------------

void GdiCanvas::setDeviceToImage(const QTransform& deviceToImage) {
    m_deviceToImage = deviceToImage;
    updateTransform();
}

// These sizes are divisors in pageTransform for the millimetre modes 2 to 6, so zero, negative and
// non-finite values leave the previous ones in place.
void GdiCanvas::setDeviceMillimetres(double perPixelX, double perPixelY) {
    if (perPixelX > 0 && perPixelY > 0 && isUsable(perPixelX) && isUsable(perPixelY)) {
        m_millimetresPerPixelX = perPixelX;
        m_millimetresPerPixelY = perPixelY;
        updateTransform();
    }
}

void GdiCanvas::setMapMode(int mode) {
    if (mode >= 1 && mode <= 8) {
        m_state.mapMode = mode;
        updateTransform();
    }
}

void GdiCanvas::setWindowOrg(double x, double y) {
    m_state.windowOrg = QPointF(x, y);
    updateTransform();
}

// A zero extent is ignored, because pageTransform divides by the window extent. Negative extents
// are kept: they flip the axis.
void GdiCanvas::setWindowExt(double width, double height) {
    if (width != 0 && height != 0) {
        m_state.windowExt = QSizeF(width, height);
        updateTransform();
    }
}

void GdiCanvas::setViewportOrg(double x, double y) {
    m_state.viewportOrg = QPointF(x, y);
    updateTransform();
}

// A zero extent here would flatten the mapping to a line and make it impossible to invert, so the
// old extent stays.
void GdiCanvas::setViewportExt(double width, double height) {
    if (width != 0 && height != 0) {
        m_state.viewportExt = QSizeF(width, height);
        updateTransform();
    }
}

// An unusable matrix is dropped whole and the previous world transform stays in force.
void GdiCanvas::setWorldTransform(const QTransform& transform) {
    if (isUsable(transform)) {
        m_state.world = transform;
        updateTransform();
    }
}

// Qt maps points as row vectors, so the left factor is applied first: mode 2 puts the new matrix
// before the current world transform, mode 3 after it. The result goes through setWorldTransform,
// so a product that has grown out of range is refused there.
void GdiCanvas::modifyWorldTransform(const QTransform& transform, int mode) {
    QTransform world = m_state.world;
    if (mode == 1) {
        world = QTransform();
    } else if (mode == 2) {
        world = transform * world;
    } else if (mode == 3) {
        world = world * transform;
    } else {
        return;
    }
    setWorldTransform(world);
}

// Builds the window-to-viewport step from the map mode. Mode 1 keeps a scale of 1, and modes 2 to
// 6 ignore both extents.
QTransform GdiCanvas::pageTransform() const {
    double sx = 1;
    double sy = 1;
    const int mode = m_state.mapMode;
    if (mode >= 2 && mode <= 6) {
        // Fixed scales in millimetres per logical unit, y growing upwards.
        static constexpr std::array<double, 5> unit = {0.1, 0.01, 0.254, 0.0254, 25.4 / 1440};
        // Mode 6, for example, has 25.4 / 1440 mm per unit; at the default 25.4 / 96 mm per pixel,
        // 1440 units become 96 pixels.
        sx = unit[mode - 2] / m_millimetresPerPixelX;
        sy = -unit[mode - 2] / m_millimetresPerPixelY;
    } else if (mode == 7 || mode == 8) {
        sx = m_state.viewportExt.width() / m_state.windowExt.width();
        sy = m_state.viewportExt.height() / m_state.windowExt.height();
        if (mode == 7) {
            // Mode 7 keeps both axes at the same scale by taking the smaller one, while copysign
            // keeps each axis's direction. A window of 100 by 100 on a viewport of 200 by -50
            // gives 2 and -0.5, which become 0.5 and -0.5.
            const double both = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(both, sx);
            sy = std::copysign(both, sy);
        }
    }
    // The offset makes the window origin land on the viewport origin. With window origin 10, scale
    // 2 and viewport origin 5 the offset is 5 - 20 = -15, and 10 * 2 - 15 is 5 again.
    return QTransform(sx, 0, 0, sy, m_state.viewportOrg.x() - m_state.windowOrg.x() * sx,
                      m_state.viewportOrg.y() - m_state.windowOrg.y() * sy);
}

// Must run after every change to the mapping. The product is stored even when it is unusable,
// while the painter then keeps its last good transform; that is why the drawing methods test
// m_logicalToImage themselves before they paint.
void GdiCanvas::updateTransform() {
    m_logicalToImage = m_state.world * pageTransform() * m_deviceToImage;
    if (isUsable(m_logicalToImage) && m_logicalToImage.isInvertible()) {
        m_painter.setTransform(m_logicalToImage);
    }
}

// --- Objects -----------------------------------------------------------------

void GdiCanvas::storeObject(std::size_t slot, GdiObject object) {
    m_objects.store(slot, std::move(object));
}

// The object is copied into the state, so deleting or replacing its slot later doesn't affect what
// is selected. For an empty or out-of-range slot find returns null, get_if passes that on, and the
// selection stays as it was.
void GdiCanvas::selectObject(std::size_t slot) {
    const GdiObject* object = m_objects.find(slot);
    if (const auto* pen = std::get_if<GdiPen>(object)) {
        m_state.pen = *pen;
    } else if (const auto* brush = std::get_if<GdiBrush>(object)) {
        m_state.brush = *brush;
    } else if (const auto* font = std::get_if<GdiFont>(object)) {
        m_state.font = *font;
    }
}

void GdiCanvas::selectStockObject(std::uint32_t id) {
    // Replaces the whole brush, so no hatch or pattern of the previous one is left behind.
    auto brush = [this](int style, QRgb colour) { m_state.brush = GdiBrush{style, colour, 0, QImage()}; };
    // Width 0 becomes one pixel in currentPen, at any scale.
    auto pen = [this](int style, QRgb colour) { m_state.pen = GdiPen{style, 0, colour}; };
    switch (id) {
    case 0:  // WHITE_BRUSH
    case 18: // DC_BRUSH, white until changed
        brush(SolidBrush, qRgb(255, 255, 255));
        break;
    case 1:
        brush(SolidBrush, qRgb(0xc0, 0xc0, 0xc0));
        break;
    case 2:
        brush(SolidBrush, qRgb(0x80, 0x80, 0x80));
        break;
    case 3:
        brush(SolidBrush, qRgb(0x40, 0x40, 0x40));
        break;
    case 4:
        brush(SolidBrush, qRgb(0, 0, 0));
        break;
    case 5:
        brush(NullBrush, qRgb(0, 0, 0));
        break;
    case 6:
        pen(0, qRgb(255, 255, 255));
        break;
    case 7:  // BLACK_PEN
    case 19: // DC_PEN, black until changed
        pen(0, qRgb(0, 0, 0));
        break;
    case 8:
        pen(NullPenStyle, qRgb(0, 0, 0));
        break;
    case 10: // the fixed-pitch fonts
    case 11:
    case 16:
        m_state.font = GdiFont();
        m_state.font.face = QStringLiteral("Courier New");
        break;
    case 12: // the variable-pitch fonts
    case 13:
    case 14:
    case 17:
        m_state.font = GdiFont();
        break;
    // Other ids leave the selection alone.
    default:
        break;
    }
}

void GdiCanvas::deleteObject(std::size_t slot) {
    m_objects.remove(slot);
}

// --- Clipping and saved states -------------------------------------------------

void GdiCanvas::intersectClip(const QRectF& rect) {
    if (isUsable(m_logicalToImage)) {
        m_painter.setClipRect(rect.normalized(), m_painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
}

void GdiCanvas::resetClip() {
    m_painter.setClipping(false);
}

void GdiCanvas::applyClip(const QPainterPath& logicalPath) {
    if (isUsable(m_logicalToImage)) {
        m_painter.setClipPath(logicalPath, m_painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
}

// Both stacks are pushed together and must stay equally deep, because restore pops them in pairs.
void GdiCanvas::save() {
    if (m_saved.size() < MaxSavedStates) {
        m_saved.push_back(m_state);
        m_painter.save();
    }
}

// Works out how many saved states remain, then unwinds down to that. With three saved, -1 keeps
// two and 1 keeps none, ending in the state saved first. Zero or a number beyond the stack changes
// nothing.
void GdiCanvas::restore(int which) {
    std::size_t keep = 0;
    // Widened to 64 bits before negating, since the lowest int has no positive counterpart.
    if (which < 0 && std::size_t(-std::int64_t(which)) <= m_saved.size()) {
        keep = m_saved.size() - std::size_t(-std::int64_t(which));
    } else if (which > 0 && std::size_t(which) <= m_saved.size()) {
        keep = std::size_t(which) - 1;
    } else {
        return;
    }
    while (m_saved.size() > keep) {
        m_state = m_saved.back();
        m_saved.pop_back();
        m_painter.restore();
    }
    // The device mapping and pixel size are not part of the saved state and may have changed since
    // the save, so the transform the painter just restored can be out of date.
    updateTransform();
}

// --- Drawing -------------------------------------------------------------------

QPen GdiCanvas::currentPen() const {
    if (m_state.pen.style == NullPenStyle) {
        return Qt::NoPen;
    }
    // The square root of the area factor is an average scale for both axes: a mapping of 2 by 8
    // gives 4, so a pen 3 units wide is drawn 12 pixels wide.
    const double scale = std::sqrt(std::abs(m_logicalToImage.determinant()));
    double width = m_state.pen.width * scale;
    // Thin and zero-width pens are raised to one pixel so that they remain visible; a width that
    // isn't finite ends up here too.
    if (!std::isfinite(width) || width < 1) {
        width = 1;
    }
    width = std::min(width, MaxPenPixels);
    // Cosmetic, so the width is in pixels whatever the transform does.
    QPen pen(QColor(m_state.pen.colour), width);
    pen.setCosmetic(true);
    if (width > 1.5) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

// Fills in logical units for solid brushes and in pixels for the others. The caller must have
// checked that the transform is usable.
void GdiCanvas::fill(const QPainterPath& path) {
    const GdiBrush& brush = m_state.brush;
    if (brush.style == NullBrush) {
        return;
    }
    if (brush.style == SolidBrush) {
        m_painter.fillPath(path, QColor(brush.colour));
        return;
    }
    // Hatches and patterns keep their pixel size, so they are laid in image space.
    const QPainterPath imagePath = m_logicalToImage.map(path);
    m_painter.save();
    m_painter.setTransform(QTransform());
    if (brush.style == HatchedBrush) {
        // A hatch brush paints only its lines, so in opaque mode the gaps get the background
        // colour first.
        if (m_state.opaqueBackground) {
            m_painter.fillPath(imagePath, QColor(m_state.backgroundColour));
        }
        m_painter.fillPath(imagePath, QBrush(QColor(brush.colour), hatchStyle(brush.hatch)));
    } else if (!brush.pattern.isNull()) {
        m_painter.fillPath(imagePath, QBrush(brush.pattern));
    } else {
        // Reached by a brush that is neither solid nor hatched and has no pattern image: its plain
        // colour stands in.
        m_painter.fillPath(imagePath, QColor(brush.colour));
    }
    m_painter.restore();
}

// The common end of nearly all shapes. While a path is open the shape is only added to it and
// nothing is painted, so the methods that finish a path must clear m_pathOpen before they call
// this.
void GdiCanvas::draw(const QPainterPath& path, bool filled) {
    if (m_pathOpen) {
        m_path.addPath(path);
        return;
    }
    if (!isUsable(m_logicalToImage) || !m_logicalToImage.isInvertible()) {
        return;
    }
    // Copied because the fill rule is that of the state at drawing time, not something the caller
    // sets on the path.
    QPainterPath shape = path;
    shape.setFillRule(m_state.windingFill ? Qt::WindingFill : Qt::OddEvenFill);
    // The fill goes first so that the outline lies on top of it.
    if (filled) {
        fill(shape);
    }
    const QPen pen = currentPen();
    if (pen.style() != Qt::NoPen) {
        m_painter.strokePath(shape, pen);
    }
}

void GdiCanvas::lineTo(QPointF point) {
    polylineTo(QPolygonF{point});
}

// Draws from the current position through the points and leaves the position at the last one,
// whether the line is painted, recorded or skipped.
void GdiCanvas::polylineTo(const QPolygonF& points) {
    if (points.isEmpty()) {
        return;
    }
    if (m_pathOpen) {
        // moveTo changes only the state, so the recorded path catches up here: a new subpath
        // starts when the path is empty or ends somewhere else. Otherwise the line continues the
        // same figure.
        if (m_path.elementCount() == 0 || m_path.currentPosition() != m_state.position) {
            m_path.moveTo(m_state.position);
        }
        for (const QPointF& point : points) {
            m_path.lineTo(point);
        }
    } else {
        QPolygonF line;
        line.reserve(points.size() + 1);
        line << m_state.position << points;
        QPainterPath path;
        path.addPolygon(line);
        draw(path, false);
    }
    m_state.position = points.back();
}

void GdiCanvas::polyline(const QPolygonF& points) {
    if (points.size() < 2) {
        return;
    }
    QPainterPath path;
    path.addPolygon(points);
    draw(path, false);
}

void GdiCanvas::polygon(const QPolygonF& points) {
    if (points.size() < 2) {
        return;
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    draw(path, true);
}

// All polygons share one path, so the fill rule works across them: under odd-even filling, a ring
// inside another becomes a hole. Drawing them one by one would fill it.
void GdiCanvas::polyPolygon(const QList<QPolygonF>& polygons) {
    QPainterPath path;
    for (const QPolygonF& points : polygons) {
        if (points.size() >= 2) {
            path.addPolygon(points);
            path.closeSubpath();
        }
    }
    draw(path, true);
}

void GdiCanvas::polyPolyline(const QList<QPolygonF>& polylines) {
    QPainterPath path;
    for (const QPolygonF& points : polylines) {
        if (points.size() >= 2) {
            path.addPolygon(points);
        }
    }
    draw(path, false);
}

void GdiCanvas::bezier(const QPolygonF& points, bool fromCurrent) {
    // Index of the first control point: the start point takes index 0 unless the current position
    // serves as the start.
    const qsizetype first = fromCurrent ? 0 : 1;
    if (points.size() < first + 3) {
        return;
    }
    const QPointF start = fromCurrent ? m_state.position : points.front();
    QPainterPath path(start);
    qsizetype i = first;
    // Takes whole pieces of three points and ignores a remainder. With `fromCurrent` and seven
    // points, i goes 0, 3, 6; point 6 is left over and the new position is point 5, the end of the
    // last piece.
    for (; i + 2 < points.size(); i += 3) {
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    }
    if (fromCurrent) {
        m_state.position = points[i - 1];
        if (m_pathOpen) {
            if (m_path.elementCount() == 0 || m_path.currentPosition() != start) {
                m_path.moveTo(start);
            }
            // connectPath continues the recorded figure, where addPath in draw would begin a
            // separate subpath and closing the figure would then miss the earlier part.
            m_path.connectPath(path);
            return;
        }
    }
    draw(path, false);
}

void GdiCanvas::rectangle(const QRectF& box) {
    QPainterPath path;
    path.addRect(box.normalized());
    draw(path, true);
}

void GdiCanvas::roundRect(const QRectF& box, QSizeF corner) {
    QPainterPath path;
    path.addRoundedRect(box.normalized(), std::abs(corner.width()) / 2, std::abs(corner.height()) / 2);
    draw(path, true);
}

void GdiCanvas::ellipse(const QRectF& box) {
    QPainterPath path;
    path.addEllipse(box.normalized());
    draw(path, true);
}

void GdiCanvas::arc(ArcKind kind, const QRectF& box, QPointF start, QPointF end) {
    const QRectF ellipse = box.normalized();
    if (ellipse.width() <= 0 || ellipse.height() <= 0) {
        return;
    }
    // The angle on the ellipse whose radial passes through `point`; Qt counts
    // counter-clockwise on screen, as GDI draws arcs by default.
    const QPointF centre = ellipse.center();
    // Dividing by width and height turns the ellipse into a circle, so atan2 gives the angle Qt
    // expects. In a box of 200 by 100 at the origin, the point (200, 0) gives x = 0.5 and y = 0.5,
    // which is 45 degrees. A point on the centre counts as angle 0.
    auto angleOf = [&](QPointF point) {
        const double x = (point.x() - centre.x()) / ellipse.width();
        const double y = (centre.y() - point.y()) / ellipse.height();
        return (x == 0 && y == 0) ? 0.0 : std::atan2(y, x) * 180 / M_PI;
    };
    const double from = angleOf(start);
    double sweep = angleOf(end) - from;
    // The sweep has to be counter-clockwise: from 90 to 0 is -90, which becomes 270. Equal angles
    // give 360, the full ellipse.
    if (sweep <= 0) {
        sweep += 360;
    }
    QPainterPath path;
    if (kind == ArcKind::Pie) {
        // Starting at the centre makes arcTo add the first radius, and closing the subpath adds
        // the second.
        path.moveTo(centre);
        path.arcTo(ellipse, from, sweep);
        path.closeSubpath();
    } else {
        // Moves to the start of the arc first, otherwise arcTo would join it with a line from the
        // path's origin.
        path.arcMoveTo(ellipse, from);
        path.arcTo(ellipse, from, sweep);
        if (kind == ArcKind::Chord) {
            path.closeSubpath();
        }
    }
    draw(path, kind != ArcKind::Arc);
}

// Paints exactly one image pixel at any scale, so it works with the identity transform: a point
// mapped to (3.7, 5.2) colours pixel (3, 5).
void GdiCanvas::setPixel(QPointF point, std::uint32_t colourRef) {
    if (!isUsable(m_logicalToImage)) {
        return;
    }
    const QPointF at = m_logicalToImage.map(point);
    m_painter.save();
    m_painter.setTransform(QTransform());
    m_painter.fillRect(QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1), QColor(fromColourRef(colourRef)));
    m_painter.restore();
}

void GdiCanvas::text(QPointF reference, const QString& text, const std::optional<QRectF>& opaqueBox) {
    if (!isUsable(m_logicalToImage) || !m_logicalToImage.isInvertible()) {
        return;
    }
    // Comes before the test for text and fonts, so the box is painted even when the string is
    // empty or no text can be drawn.
    if (opaqueBox) {
        m_painter.fillRect(opaqueBox->normalized(), QColor(m_state.backgroundColour));
    }
    // Fonts need the GUI application; without one (as in a bare decoder run) text is left out.
    if (text.isEmpty() || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    const GdiFont& logical = m_state.font;
    // The length in the image of one logical unit along y, which holds under rotation too. A font
    // height of -12 at a scale of 2 gives 24 pixels.
    const double yScale = std::hypot(m_logicalToImage.m21(), m_logicalToImage.m22());
    double pixels = logical.height == 0 ? DefaultFontPixels : std::abs(double(logical.height)) * yScale;
    if (!std::isfinite(pixels)) {
        return;
    }
    QFont font;
    if (!logical.face.isEmpty()) {
        font.setFamily(logical.face);
    }
    // Limited before rounding as well, because lround has no defined result for a value that
    // doesn't fit; the clamp then keeps the size at 1 or more.
    font.setPixelSize(std::clamp(int(std::lround(std::min(pixels, double(MaxFontPixels)))), 1, MaxFontPixels));
    if (logical.height > 0) {
        // A positive height is the whole cell, ascent and descent together.
        const double cell = QFontMetricsF(font).height();
        if (cell > 0) {
            pixels = pixels * font.pixelSize() / cell;
            font.setPixelSize(std::clamp(int(std::lround(std::min(pixels, double(MaxFontPixels)))), 1, MaxFontPixels));
        }
    }
    if (logical.weight > 0) {
        font.setWeight(QFont::Weight(std::clamp(logical.weight, 100, 900)));
    }
    font.setItalic(logical.italic);
    font.setUnderline(logical.underline);
    font.setStrikeOut(logical.strikeOut);

    const QString shown = text.left(MaxTextLength);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(shown);
    double x = 0;
    if ((m_state.textAlign & AlignHorizontalMask) == AlignRight) {
        x = -width;
    } else if ((m_state.textAlign & AlignHorizontalMask) == AlignCenter) {
        x = -width / 2;
    }
    // By default the reference point is the top of the text, so the baseline lies one ascent below
    // it. For bottom alignment it lies one descent above the point.
    double baseline = metrics.ascent();
    if ((m_state.textAlign & AlignVerticalMask) == AlignBaseline) {
        baseline = 0;
    } else if ((m_state.textAlign & AlignVerticalMask) == AlignBottom) {
        baseline = -metrics.descent();
    }
    // Drawn in image space: GDI never mirrors glyphs, whatever the mapping does to the position.
    m_painter.save();
    m_painter.setTransform(QTransform());
    m_painter.translate(m_logicalToImage.map(reference));
    // The escapement is in tenths of a degree counter-clockwise, while QPainter turns clockwise:
    // 900 becomes -90 and the text runs upwards. Alignment offsets and the background box are
    // applied after this, so they turn with the text.
    m_painter.rotate(-double(logical.escapement % 3600) / 10);
    if (m_state.opaqueBackground) {
        m_painter.fillRect(QRectF(x, baseline - metrics.ascent(), width, metrics.height()),
                           QColor(m_state.backgroundColour));
    }
    m_painter.setFont(font);
    m_painter.setPen(QColor(m_state.textColour));
    m_painter.drawText(QPointF(x, baseline), shown);
    m_painter.restore();
}

void GdiCanvas::image(const QRectF& target, const QImage& image, const QRectF& source) {
    if (image.isNull() || !isUsable(m_logicalToImage) || !m_logicalToImage.isInvertible()) {
        return;
    }
    const QRectF wanted = source.isNull() ? QRectF(image.rect()) : source.normalized();
    const QRectF from = wanted.intersected(image.rect());
    // An empty overlap also covers a source of zero width or height, so the divisions below have a
    // non-zero divisor.
    if (from.isEmpty() || target.width() == 0 || target.height() == 0) {
        return;
    }
    // A source reaching beyond the bitmap keeps its scale; only the part inside is drawn.
    const double scaleX = target.width() / wanted.width();
    const double scaleY = target.height() / wanted.height();
    const QRectF to(target.x() + (from.x() - wanted.x()) * scaleX, target.y() + (from.y() - wanted.y()) * scaleY,
                    from.width() * scaleX, from.height() * scaleY);
    if (!isUsable(to.x()) || !isUsable(to.y()) || !isUsable(to.width()) || !isUsable(to.height())) {
        return;
    }
    // A negative target width or height mirrors the picture.
    m_painter.save();
    // Flipping happens around the centre of the target, so a mirrored picture stays in its place.
    m_painter.translate(to.center());
    m_painter.scale(to.width() < 0 ? -1 : 1, to.height() < 0 ? -1 : 1);
    const double w = std::abs(to.width());
    const double h = std::abs(to.height());
    m_painter.drawImage(QRectF(-w / 2, -h / 2, w, h), image, from);
    m_painter.restore();
}

// Calls the fill directly, so no outline is drawn and an open path isn't added to. Raster
// operations other than these three paint nothing.
void GdiCanvas::patternBlit(const QRectF& target, std::uint32_t rop) {
    if (!isUsable(m_logicalToImage) || !m_logicalToImage.isInvertible()) {
        return;
    }
    QPainterPath path;
    path.addRect(target.normalized());
    if (rop == PatCopy) {
        fill(path);
    } else if (rop == Whiteness || rop == Blackness) {
        m_painter.fillPath(path, rop == Whiteness ? Qt::white : Qt::black);
    }
}

// --- Paths ---------------------------------------------------------------------

void GdiCanvas::beginPath() {
    m_path = QPainterPath();
    m_pathOpen = true;
}

void GdiCanvas::closeFigure() {
    if (m_pathOpen) {
        m_path.closeSubpath();
    }
}

// Doesn't go through draw, which would also stroke the outline with the current pen. The exchange
// leaves the recorded path empty, so each path is used once.
void GdiCanvas::fillPath() {
    m_pathOpen = false;
    const QPainterPath path = std::exchange(m_path, QPainterPath());
    if (isUsable(m_logicalToImage) && m_logicalToImage.isInvertible()) {
        QPainterPath shape = path;
        shape.setFillRule(m_state.windingFill ? Qt::WindingFill : Qt::OddEvenFill);
        fill(shape);
    }
}

// The flag is cleared first; with it still set, draw would add the shape to m_path instead of
// painting it.
void GdiCanvas::strokePath() {
    m_pathOpen = false;
    draw(std::exchange(m_path, QPainterPath()), false);
}

void GdiCanvas::strokeAndFillPath() {
    m_pathOpen = false;
    draw(std::exchange(m_path, QPainterPath()), true);
}

// Narrows the clip already in force, if there is one, and uses up the path.
void GdiCanvas::clipToPath() {
    m_pathOpen = false;
    applyClip(std::exchange(m_path, QPainterPath()));
}

// --- Text ------------------------------------------------------------------------

QString GdiCanvas::decodeAnsi(const QByteArray& bytes) const {
    const CodePageHighHalf& high = codePageHighHalf(codePageOf(m_state.font.charSet));
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.append(QChar(byte < 0x80 ? char16_t(byte) : high[byte - 0x80]));
    }
    return text;
}
