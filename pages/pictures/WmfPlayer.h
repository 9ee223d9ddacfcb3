#pragma once

#include "pages/pictures/ByteReader.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>

// Plays a placeable Windows metafile (WMF) over QPainter: the common drawing,
// object, mapping, text and bitmap records; other records are skipped. Each
// record is read field by field with bounds checks; a record shorter than its
// own header or reaching beyond the end of the file stops the playback there.
class WmfPlayer {
public:
    // Reads the placeable header (key and checksum) and the metafile header;
    // nullopt when `file` is no placeable WMF or its size is unusable.
    static std::optional<WmfPlayer> open(ByteReader file);

    // The picture's own size in pixels: its bounding box at 96 dots per inch.
    QSize naturalSize() const { return m_naturalSize; }

    // Draws the picture at its natural size into `target`, from its top-left corner.
    void play(QImage& target) const;

private:
    explicit WmfPlayer(ByteReader file)
        : m_file(file) {}

    ByteReader m_file;
    QSize m_naturalSize;
    QRect m_box; // the bounding box in logical units
    std::size_t m_objects = 0;
    std::size_t m_firstRecord = 0;
};
