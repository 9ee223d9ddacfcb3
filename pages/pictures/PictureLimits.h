#pragma once

#include <QImage>
#include <QSize>
#include <algorithm>
#include <cstddef>
#include <cstdint>

// Bounds that keep a hostile picture header from exhausting memory or time.
namespace PictureLimits {

inline constexpr std::int64_t MaxSide = 16384;
inline constexpr std::int64_t MaxPixels = 64ll * 1024 * 1024;
// Largest file read into memory whole; JPEG files are streamed instead.
inline constexpr std::int64_t MaxFileBytes = 256ll * 1024 * 1024;

// Pixels that the bitmaps inside one metafile may decode in all. A run-length encoded bitmap of a few bytes may
// declare millions of pixels, which would make a small file as costly to play as a huge one; this share grows with
// the file instead. An uncompressed bitmap holds at least one byte per eight pixels, a run-length encoded one of
// ordinary pictures rarely more than a hundred pixels per byte.
inline std::int64_t metafileBitmapPixels(std::size_t fileBytes) {
    constexpr std::int64_t Base = 4096ll * 4096;
    constexpr std::int64_t PerByte = 256;
    return Base + PerByte * std::int64_t(std::min<std::size_t>(fileBytes, std::size_t(MaxFileBytes)));
}

inline bool fits(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide && width * height <= MaxPixels;
}

// The part of a picture of `natural` size that a box of `visible` size shows
// from its top-left corner; an invalid `visible` size shows the whole picture.
inline QSize shownSize(QSize natural, QSize visible) {
    if (!visible.isValid()) {
        return natural;
    }
    return natural.boundedTo(visible);
}

// `image` cut to what the box shows; no copy when it already fits.
inline QImage clipped(const QImage& image, QSize visible) {
    const QSize shown = shownSize(image.size(), visible);
    if (image.isNull() || shown == image.size()) {
        return image;
    }
    return image.copy(0, 0, shown.width(), shown.height());
}

} // namespace PictureLimits
