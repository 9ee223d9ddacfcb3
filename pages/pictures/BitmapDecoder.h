#pragma once

#include "pages/pictures/ByteReader.h"
#include "pages/pictures/Picture.h"

#include <QByteArray>
#include <QSize>
#include <cstddef>
#include <cstdint>

// Windows bitmap (BMP) decoding. The headers are checked here, bounds and all,
// before Qt's reader sees the file, because Qt's reader accepts pixel data that
// is cut short and leaves the missing rows as uninitialised memory.
// Run-length encoded bitmaps are expanded here, for the same reason.
Picture decodeBitmap(const QByteArray& file, QSize visible);

// A device-independent bitmap as metafiles embed it: `info` holds the info
// header and colour table (or masks), `bits` the pixel data. Null on failure,
// or when it has more pixels than `pixelsLeft`, which it otherwise reduces by
// its pixels before decoding.
QImage decodeDib(ByteReader info, ByteReader bits, std::int64_t& pixelsLeft);

// Bytes of info header, masks and colour table at the start of a packed DIB,
// where the pixel data follows at once; 0 when the header is unusable.
std::size_t dibInfoSize(ByteReader dib);

// Qt's conversions look pixels up in the colour table unchecked; a short
// table is padded so that every index a pixel can hold has a colour.
void padColourTable(QImage& image);
