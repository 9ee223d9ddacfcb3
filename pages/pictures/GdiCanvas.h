#pragma once

#include "pages/pictures/GdiObjectTable.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <cstdint>
#include <optional>
#include <vector>

// The drawing state and primitives that the EMF and WMF players share: the
// object table, the selected pen, brush and font, colours, the window and
// viewport mapping, paths, clipping and saved states, drawn over QPainter.
// Every input is checked here again (ranges, finite numbers), so the players
// may pass on whatever a record holds.
class GdiCanvas {
public:
    // Draws into `target`, which must outlive the canvas.
    GdiCanvas(QImage& target, std::size_t objectSlots);
    ~GdiCanvas();
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    // Mapping from logical units to the image: world transform, then window
    // to viewport, then `deviceToImage`.
    void setDeviceToImage(const QTransform& deviceToImage);
    void setDeviceMillimetres(double perPixelX, double perPixelY);
    void setMapMode(int mode);
    void setWindowOrg(double x, double y);
    void setWindowExt(double width, double height);
    void setViewportOrg(double x, double y);
    void setViewportExt(double width, double height);
    void setWorldTransform(const QTransform& transform);
    // GDI's MWT_IDENTITY (1), MWT_LEFTMULTIPLY (2), MWT_RIGHTMULTIPLY (3).
    void modifyWorldTransform(const QTransform& transform, int mode);

    // Object table.
    std::optional<std::size_t> lowestFreeSlot() { return m_objects.lowestFreeSlot(); }
    void storeObject(std::size_t slot, GdiObject object);
    void selectObject(std::size_t slot);
    void selectStockObject(std::uint32_t id);
    void deleteObject(std::size_t slot);

    // Attributes.
    void setTextColour(std::uint32_t colourRef) { m_state.textColour = fromColourRef(colourRef); }
    void setBackgroundColour(std::uint32_t colourRef) { m_state.backgroundColour = fromColourRef(colourRef); }
    void setBackgroundMode(int mode) { m_state.opaqueBackground = mode == 2; }
    void setTextAlign(std::uint32_t align) { m_state.textAlign = align; }
    void setFillMode(int mode) { m_state.windingFill = mode == 2; }
    void intersectClip(const QRectF& rect);
    void resetClip();

    // Drawing, in logical units.
    QPointF currentPosition() const { return m_state.position; }
    void moveTo(QPointF point) { m_state.position = point; }
    void lineTo(QPointF point);
    void polyline(const QPolygonF& points);
    void polylineTo(const QPolygonF& points);
    void polygon(const QPolygonF& points);
    void polyPolygon(const QList<QPolygonF>& polygons);
    void polyPolyline(const QList<QPolygonF>& polylines);
    // Cubic Bézier pieces: a start point then three points per piece; with
    // `fromCurrent` the start point is the current position instead.
    void bezier(const QPolygonF& points, bool fromCurrent);
    void rectangle(const QRectF& box);
    void roundRect(const QRectF& box, QSizeF corner);
    void ellipse(const QRectF& box);
    enum class ArcKind { Arc, Chord, Pie };
    void arc(ArcKind kind, const QRectF& box, QPointF start, QPointF end);
    void setPixel(QPointF point, std::uint32_t colourRef);
    // `opaqueBox`, when given, is filled with the background colour first.
    void text(QPointF reference, const QString& text, const std::optional<QRectF>& opaqueBox);
    // Draws `source` (the whole image when null) of `image` into `target`.
    void image(const QRectF& target, const QImage& image, const QRectF& source);
    // Fills `target` as a block transfer without source does: raster operation `rop`.
    void patternBlit(const QRectF& target, std::uint32_t rop);

    // Paths.
    void beginPath();
    void endPath() { m_pathOpen = false; }
    void closeFigure();
    void fillPath();
    void strokePath();
    void strokeAndFillPath();
    void clipToPath();

    // Saved states: SaveDC and RestoreDC (negative: that many back; positive: that one).
    void save();
    void restore(int which);

    // ANSI text of a metafile, decoded by the selected font's character set.
    QString decodeAnsi(const QByteArray& bytes) const;

    static QRgb fromColourRef(std::uint32_t colourRef);

private:
    struct State {
        GdiPen pen;
        GdiBrush brush;
        GdiFont font;
        QRgb textColour = 0xff000000;
        QRgb backgroundColour = 0xffffffff;
        bool opaqueBackground = true;
        std::uint32_t textAlign = 0;
        bool windingFill = false;
        QPointF position;
        int mapMode = 1;
        QPointF windowOrg;
        QSizeF windowExt{1, 1};
        QPointF viewportOrg;
        QSizeF viewportExt{1, 1};
        QTransform world;
    };

    QTransform pageTransform() const;
    void updateTransform();
    QPen currentPen() const;
    void fill(const QPainterPath& path);
    void draw(const QPainterPath& path, bool filled);
    void applyClip(const QPainterPath& logicalPath);

    QImage& m_target;
    QPainter m_painter;
    GdiObjectTable m_objects;
    State m_state;
    std::vector<State> m_saved;
    QTransform m_deviceToImage;
    QTransform m_logicalToImage;
    double m_millimetresPerPixelX = 25.4 / 96;
    double m_millimetresPerPixelY = 25.4 / 96;
    QPainterPath m_path;
    bool m_pathOpen = false;
};
