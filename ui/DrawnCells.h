#pragma once

#include <QFont>
#include <QPixmap>
#include <QRgb>
#include <QSize>
#include <QString>

// A list's cell as it is drawn: its text in its font and colour, over the cell's own colour.
struct DrawnCell {
    QFont font;
    QString text;
    QRgb pen;
    QRgb background; // opaque
    QSize size;
    int textInset;
    bool operator==(const DrawnCell&) const = default;
};

// The cell drawn, a picture of one device pixel for each of its pixels: the same pixels as its text
// drawn over that colour. Moving the selection repaints the row it leaves and the row it enters,
// whose texts were drawn before, and laying a text out is most of a row's paint. The pictures are
// shared by every list and kept within a few megabytes.
const QPixmap& drawnCell(const DrawnCell& cell);
