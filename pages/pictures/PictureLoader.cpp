#include "pages/pictures/PictureLoader.h"

#include "pages/pictures/BitmapDecoder.h"
#include "pages/pictures/IconDecoder.h"
#include "pages/pictures/JpegDecoder.h"
#include "pages/pictures/MetafileDecoder.h"
#include "pages/pictures/PictureLimits.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

Picture loadJpeg(const QString& filePath, QSize visibleSize) {
    std::FILE* file = std::fopen(QFile::encodeName(filePath).constData(), "rb");
    if (file == nullptr) {
        return {};
    }
    const Picture picture = decodeJpegFile(file, visibleSize);
    std::fclose(file);
    return picture;
}

} // namespace

Picture loadPicture(const QString& filePath, PictureFormat format, QSize visibleSize) {
    if (format == PictureFormat::None) {
        return {};
    }
    // JPEG is streamed: a large file is read only as far as the box needs.
    if (format == PictureFormat::Jpeg) {
        return loadJpeg(filePath, visibleSize);
    }
    // Only plain files: a device or pipe could be read without end.
    if (!QFileInfo(filePath).isFile()) {
        return {};
    }
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > PictureLimits::MaxFileBytes) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size()) {
        return {};
    }
    return decodePicture(bytes, format, visibleSize);
}

Picture decodePicture(const QByteArray& bytes, PictureFormat format, QSize visibleSize) {
    switch (format) {
    case PictureFormat::Jpeg:
        return decodeJpegMemory(reinterpret_cast<const uchar*>(bytes.constData()), std::size_t(bytes.size()),
                                visibleSize);
    case PictureFormat::Bitmap:
        return decodeBitmap(bytes, visibleSize);
    case PictureFormat::Icon:
        return decodeIcon(bytes, visibleSize);
    case PictureFormat::Metafile:
        return decodeMetafile(bytes, visibleSize);
    case PictureFormat::None:
        break;
    }
    return {};
}
