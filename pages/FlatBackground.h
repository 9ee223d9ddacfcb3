#pragma once

#include <QRect>
#include <QRgb>
#include <optional>

class QPainter;
class QRegion;
class QWidget;

// Where a label stands on one flat colour, learnt from a paint: what its parents and the
// widgets below it painted beneath it. A label that knows it may fill its own background,
// and changing its text then repaints the label alone instead of its parents, its box and
// the page beneath it, most of the cost of showing a record.
//
// What was learnt holds while the label stays within the area: what lies beneath a label
// changes only with the palette, the style, the fonts or the window's state (enabled, active),
// which make the label forget, or with a label, swatch, picture or box that moves or grows into the
// area, or with the box it stands in moving or resizing, which tell it.
class FlatBackground {
public:
    // Learns from the paint of `label` that `painter` is about to draw (its parents have painted
    // beneath it), if `painted` is all of it: where all of it shows one opaque colour in the
    // window's own image, and no other widget shares its place, the area (in its parent's
    // coordinates) joins what is known.
    void learn(const QWidget& label, const QPainter& painter, const QRegion& painted);

    // The colour beneath all of `geometry`, if it is known.
    std::optional<QRgb> colourUnder(const QRect& geometry) const;

    bool overlaps(const QRect& geometry) const { return m_area.intersects(geometry); }
    void forget() { m_area = QRect(); }

private:
    QRect m_area; // in the parent's coordinates; empty: nothing known
    QRgb m_colour = 0;
};
