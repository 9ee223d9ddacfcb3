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

// What showing a picture needs to know at once: whether the file loads. A JPEG file is read only as far as its
// header (`pending`: its pixels are for loadPicture when the picture is shown, and a file whose data is damaged
// beyond its header then shows what its decoder makes of it); any other file is decoded whole, into `image`.
struct PictureCheck {
    bool loaded = false;
    bool pending = false;
    QImage image;
};
PictureCheck checkPicture(const QString& filePath, PictureFormat format, QSize visibleSize);

// The same for a file's bytes already in memory.
Picture decodePicture(const QByteArray& bytes, PictureFormat format, QSize visibleSize);
