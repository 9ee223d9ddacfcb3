#pragma once

#include "pages/pictures/Picture.h"

#include <QByteArray>
#include <QSize>

// Windows icon (ICO) decoding through Qt's reader; of an icon with several
// images the first is shown. The directory and the first image's headers are
// checked here first so that no declared size reaches beyond the file.
Picture decodeIcon(const QByteArray& file, QSize visible);
