#include "pages/pictures/PictureFormat.h"

PictureFormat pictureFormatFor(const QString& path) {
    qsizetype dot = -1;
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path.at(i);
        if (c == u'.') {
            dot = i;
            break;
        }
        // A separator after the last dot means the dot belongs to a folder name.
        if (c == u'\\' || c == u'/' || c == u':') {
            return PictureFormat::None;
        }
    }
    if (dot < 0) {
        return PictureFormat::None;
    }
    const QString extension = path.mid(dot + 1).toLower();
    if (extension == u"jpg" || extension == u"jpeg") {
        return PictureFormat::Jpeg;
    }
    if (extension == u"bmp") {
        return PictureFormat::Bitmap;
    }
    if (extension == u"ico") {
        return PictureFormat::Icon;
    }
    if (extension == u"emf" || extension == u"wmf") {
        return PictureFormat::Metafile;
    }
    return PictureFormat::None;
}
