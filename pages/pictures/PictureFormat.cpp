#include "pages/pictures/PictureFormat.h"

namespace {

char16_t unitAt(const QString& path, qsizetype i) {
    return path[i].unicode();
}

char16_t unitAt(std::string_view path, qsizetype i) {
    return char16_t(static_cast<unsigned char>(path[std::size_t(i)]));
}

// Where the extension starts: after the last dot that no backslash, slash or colon follows (a
// separator after it means the dot belongs to a folder name); -1 where there is none.
template <typename Path> qsizetype extensionStart(const Path& path) {
    for (qsizetype i = qsizetype(path.size()) - 1; i >= 0; --i) {
        const char16_t c = unitAt(path, i);
        if (c == u'.') {
            return i + 1;
        }
        if (c == u'\\' || c == u'/' || c == u':') {
            return -1;
        }
    }
    return -1;
}

// The format of an extension in lower case.
PictureFormat formatOfExtension(QStringView extension) {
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

} // namespace

PictureFormat pictureFormatFor(const QString& path) {
    const qsizetype start = extensionStart(path);
    return start < 0 ? PictureFormat::None : formatOfExtension(path.mid(start).toLower());
}

PictureFormat pictureFormatForAscii(std::string_view path) {
    const qsizetype start = extensionStart(path);
    // No extension of a picture is longer than four letters.
    constexpr qsizetype Longest = 4;
    if (start < 0 || qsizetype(path.size()) - start > Longest) {
        return PictureFormat::None;
    }
    char16_t lowered[Longest];
    qsizetype length = 0;
    for (char c : path.substr(std::size_t(start))) {
        lowered[length++] = c >= 'A' && c <= 'Z' ? char16_t(c - 'A' + 'a') : char16_t(c);
    }
    return formatOfExtension(QStringView(lowered, length));
}
