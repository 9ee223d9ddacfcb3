#include "pages/pictures/PictureLoader.h"

#include "app/core/RegularFile.h"
#include "pages/pictures/BitmapDecoder.h"
#include "pages/pictures/IconDecoder.h"
#include "pages/pictures/JpegDecoder.h"
#include "pages/pictures/MetafileDecoder.h"
#include "pages/pictures/PictureLimits.h"

#include <cstdio>
#include <optional>

Picture loadPicture(const QString& filePath, PictureFormat format, QSize visibleSize) {
    if (format == PictureFormat::None) {
        return {};
    }
    // Only regular files: a FIFO would hold the fill up waiting for a writer, a device feed it bytes without end.
    RegularFile file(filePath);
    if (!file.isOpen()) {
        return {};
    }
    // JPEG is streamed: a large file is read only as far as the box needs.
    if (format == PictureFormat::Jpeg) {
        std::FILE* stream = ::fdopen(file.descriptor(), "rb");
        if (stream == nullptr) {
            return {};
        }
        file.release();
        const Picture picture = decodeJpegFile(stream, visibleSize);
        std::fclose(stream);
        return picture;
    }
    const std::optional<QByteArray> bytes = file.readAll(PictureLimits::MaxFileBytes);
    if (!bytes) {
        return {};
    }
    return decodePicture(*bytes, format, visibleSize);
}

PictureCheck checkPicture(const QString& filePath, PictureFormat format, QSize visibleSize) {
    if (format != PictureFormat::Jpeg) {
        const Picture picture = loadPicture(filePath, format, visibleSize);
        return {picture.loaded, false, picture.image};
    }
    RegularFile file(filePath);
    if (!file.isOpen()) {
        return {};
    }
    // An empty file is an empty picture: there is nothing to decode later.
    const bool empty = file.status().st_size == 0;
    std::FILE* stream = ::fdopen(file.descriptor(), "rb");
    if (stream == nullptr) {
        return {};
    }
    file.release();
    const Picture header = checkJpegFile(stream);
    std::fclose(stream);
    return {header.loaded, header.loaded && !empty, QImage()};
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
