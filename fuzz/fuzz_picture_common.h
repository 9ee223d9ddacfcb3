#pragma once

// Shared set-up of the picture fuzzers: a headless GUI application, which
// metafile text (fonts) and the icon reader plugin need, and one decode.
#include "pages/pictures/PictureLoader.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

namespace PictureFuzzing {

inline void startApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_picture";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// Decodes `data` as a file of `format`, alternately for the common 200 x 100
// box and the 400 x 100 box of the rods page, and touches every pixel shown
// so that a read of memory the decoder never wrote shows up.
inline int decode(const std::uint8_t* data, std::size_t size, PictureFormat format) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QSize box = (size % 2 == 0) ? QSize(200, 100) : QSize(400, 100);
    const Picture picture = decodePicture(bytes, format, box);
    if (!picture.loaded || picture.image.isNull()) {
        return 0;
    }
    if (picture.image.width() > box.width() || picture.image.height() > box.height()) {
        __builtin_trap(); // the decoders must keep to the box
    }
    const QImage rgb = picture.image.convertToFormat(QImage::Format_ARGB32);
    quint32 sum = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            sum += line[x];
        }
    }
    return sum == 0x12345678u ? 1 : 0;
}

} // namespace PictureFuzzing

// fontconfig keeps allocations for the life of the process (as tools/lsan.supp
// also says); the fuzzers run without that file, so they carry the rule themselves.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
