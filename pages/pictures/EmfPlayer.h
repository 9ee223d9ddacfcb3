#pragma once

#include "pages/pictures/ByteReader.h"

#include <QImage>
#include <QSize>
#include <optional>

// Plays an enhanced metafile (EMF) over QPainter: the common drawing, object,
// mapping, text and bitmap records; other records are skipped. Each record is
// read field by field with bounds checks; a record whose size is below 8, not
// a multiple of 4 or beyond the end of the file stops the playback there.
class EmfPlayer {
public:
    // Reads the EMF header; nullopt when `file` is no EMF or its size is unusable.
    static std::optional<EmfPlayer> open(ByteReader file);

    // The picture's own size in pixels at 96 dots per inch.
    QSize naturalSize() const { return m_naturalSize; }

    // Draws the picture at its natural size into `target`, from its top-left corner.
    void play(QImage& target) const;

private:
    explicit EmfPlayer(ByteReader file)
        : m_file(file) {}

    ByteReader m_file;
    QSize m_naturalSize;
    // The frame in reference-device pixels, which the natural size shows.
    QRectF m_devicePicture;
    double m_millimetresPerPixelX = 0;
    double m_millimetresPerPixelY = 0;
    std::size_t m_handles = 0;
};
