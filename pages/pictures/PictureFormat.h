#pragma once

#include <QString>
#include <string_view>

// The decoder a picture file is read with, chosen by its file name alone.
enum class PictureFormat { None, Jpeg, Bitmap, Icon, Metafile };

// The format named by the path's extension: the text after the last dot that
// no backslash, slash or colon follows, compared without regard to case.
PictureFormat pictureFormatFor(const QString& path);
// The same, for a path of ASCII bytes.
PictureFormat pictureFormatForAscii(std::string_view path);
