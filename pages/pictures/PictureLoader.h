#pragma once

#include "pages/pictures/Picture.h"
#include "pages/pictures/PictureFormat.h"

#include <QByteArray>
#include <QSize>
#include <QString>

// Loads the picture file at `filePath` with the decoder of `format`, keeping
// the part that a picture box of `visibleSize` shows from its top-left corner
// (all of it when `visibleSize` is invalid). `loaded` is false when the file is
// missing, unreadable or no regular file (a FIFO or device is never read), the
// format is None, or the decoder rejects the file.
Picture loadPicture(const QString& filePath, PictureFormat format, QSize visibleSize);

// The same for a file's bytes already in memory.
Picture decodePicture(const QByteArray& bytes, PictureFormat format, QSize visibleSize);
