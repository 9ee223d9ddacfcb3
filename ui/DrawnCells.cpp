/*
 * Draws list cells into pixmaps and keeps them in one static hash, keyed by all that shapes the
 * picture, so a repeated cell costs a lookup instead of a text layout.
 */
#include "ui/DrawnCells.h"

#include <QHash>
#include <QPainter>

static size_t qHash(const DrawnCell& key, size_t seed = 0) {
    return qHashMulti(seed, key.font, key.text, key.pen, key.background, key.size.width(), key.size.height(),
                      key.textInset);
}

// The reference points into the hash: a later call that draws a new cell may move or clear the
// entries, so use or copy the picture before asking for another.
const QPixmap& drawnCell(const DrawnCell& cell) {
    static QHash<DrawnCell, QPixmap> drawn;
    if (const auto known = drawn.constFind(cell); known != drawn.cend()) {
        return *known;
    }
    // Some 256 rows of a list, a few pages of it scrolled through.
    if (drawn.size() >= 256) {
        drawn.clear();
    }
    QPixmap picture(cell.size);
    picture.fill(QColor::fromRgb(cell.background));
    QPainter painter(&picture);
    painter.setFont(cell.font);
    painter.setPen(QColor::fromRgba(cell.pen));
    painter.drawText(QRect(QPoint(0, 0), cell.size).adjusted(cell.textInset, cell.textInset, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cell.text);
    painter.end();
    return *drawn.insert(cell, picture);
}
