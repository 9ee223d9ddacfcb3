#pragma once

#include "pages/pictures/Picture.h"

#include <QByteArray>
#include <QSize>

// Windows metafile decoding: an enhanced metafile (EMF) or a placeable
// Windows metafile (WMF), whichever of the two the file holds, played by our
// own bounds-checked player (EmfPlayer, WmfPlayer) at the picture's natural
// size and clipped to `visible`. Any other file fails.
Picture decodeMetafile(const QByteArray& file, QSize visible);
