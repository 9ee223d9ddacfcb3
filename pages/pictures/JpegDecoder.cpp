#include "pages/pictures/JpegDecoder.h"

#include "pages/pictures/PictureLimits.h"

#include <csetjmp>
#include <cstring>
#include <sys/stat.h>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace {

// More than any real picture needs; a progressive file holds all its coefficients in memory.
constexpr long MaxMemoryBytes = 256L * 1024 * 1024;
// Each scan of a progressive file re-reads the whole coefficient buffer, so
// thousands of tiny scans would take minutes.
constexpr int MaxScans = 100;

// libjpeg's error handler with the place to jump back to.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// Everything a decode touches, owned by the caller so that a longjmp out of
// libjpeg skips no destructor.
struct JpegJob {
    jpeg_decompress_struct cinfo;
    ErrorManager error;
    jpeg_progress_mgr progress;
    std::FILE* file = nullptr;
    const uchar* data = nullptr;
    std::size_t size = 0;
    QSize visible;
    bool headerOnly = false; // stop once the header has passed the checks
    bool empty = false;      // the box shows nothing, yet the header was fine
    QImage image;
};

[[noreturn]] void jumpBack(j_common_ptr cinfo) {
    auto* error = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(error->jump, 1);
}

void ignoreMessage(j_common_ptr, int) {}
void ignoreOutput(j_common_ptr) {}

void limitScans(j_common_ptr cinfo) {
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > MaxScans) {
        jumpBack(cinfo);
    }
}

// Kept out of decode() so that the temporaries it makes are gone before libjpeg runs again.
bool allocateImage(JpegJob& job, int width, int height) {
    job.image = QImage(width, height, QImage::Format_RGB32);
    if (job.image.isNull()) {
        return false;
    }
    // Rows that a broken stream leaves unread show white rather than stale memory.
    job.image.fill(Qt::white);
    return true;
}

void cmykToRgb(const JSAMPLE* in, QRgb* out, JDIMENSION width, bool adobeInverted) {
    for (JDIMENSION x = 0; x < width; ++x, in += 4) {
        int c = in[0], m = in[1], y = in[2], k = in[3];
        if (!adobeInverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        out[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// Only setjmp and libjpeg calls here: no object with a destructor lives in this frame.
bool decode(JpegJob& job) {
    j_decompress_ptr cinfo = &job.cinfo;
    cinfo->err = jpeg_std_error(&job.error.pub);
    job.error.pub.error_exit = jumpBack;
    job.error.pub.emit_message = ignoreMessage;
    job.error.pub.output_message = ignoreOutput;
    if (setjmp(job.error.jump) != 0) {
        return false;
    }
    jpeg_create_decompress(cinfo);
    cinfo->mem->max_memory_to_use = MaxMemoryBytes;
    job.progress.progress_monitor = limitScans;
    cinfo->progress = &job.progress;
    if (job.file != nullptr) {
        jpeg_stdio_src(cinfo, job.file);
    } else {
        jpeg_mem_src(cinfo, job.data, static_cast<unsigned long>(job.size));
    }
    jpeg_read_header(cinfo, TRUE);
    if (!PictureLimits::fits(cinfo->image_width, cinfo->image_height)) {
        return false;
    }
    bool cmyk = false;
    switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB:
        // Matches QImage::Format_RGB32 in memory, so rows decode straight into the image.
        cinfo->out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        cinfo->out_color_space = JCS_CMYK;
        cmyk = true;
        break;
    default:
        return false;
    }
    if (job.headerOnly) {
        job.empty = true;
        return true;
    }
    jpeg_start_decompress(cinfo);

    const QSize shown = PictureLimits::shownSize(
        QSize(static_cast<int>(cinfo->output_width), static_cast<int>(cinfo->output_height)), job.visible);
    if (shown.isEmpty()) {
        job.empty = true;
        return true;
    }
    if (static_cast<JDIMENSION>(shown.width()) < cinfo->output_width) {
        // libjpeg widens the crop to whole blocks; the extra columns are cut off later.
        JDIMENSION left = 0;
        JDIMENSION width = static_cast<JDIMENSION>(shown.width());
        jpeg_crop_scanline(cinfo, &left, &width);
    }
    if (!allocateImage(job, static_cast<int>(cinfo->output_width), shown.height())) {
        return false;
    }
    JSAMPARRAY cmykRow = nullptr;
    if (cmyk) {
        cmykRow =
            (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE, cinfo->output_width * 4, 1);
    }
    const bool adobeInverted = cinfo->saw_Adobe_marker;
    while (cinfo->output_scanline < static_cast<JDIMENSION>(shown.height())) {
        const int y = static_cast<int>(cinfo->output_scanline);
        JSAMPROW row = cmyk ? cmykRow[0] : job.image.scanLine(y);
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1) {
            break;
        }
        if (cmyk) {
            cmykToRgb(row, reinterpret_cast<QRgb*>(job.image.scanLine(y)), cinfo->output_width, adobeInverted);
        }
    }
    // The rows below the box are never read; finishing would demand them.
    jpeg_abort_decompress(cinfo);
    return true;
}

Picture run(JpegJob& job) {
    std::memset(&job.cinfo, 0, sizeof job.cinfo);
    std::memset(&job.progress, 0, sizeof job.progress);
    const bool ok = decode(job);
    jpeg_destroy_decompress(&job.cinfo);
    if (!ok) {
        return {};
    }
    if (job.empty) {
        return {true, QImage()};
    }
    return {true, PictureLimits::clipped(job.image, job.visible)};
}

} // namespace

namespace {

// Decodes `file`, or with `headerOnly` reads only its header. Only a regular file is read, and an
// empty one is an empty picture.
Picture runOnFile(std::FILE* file, QSize visible, bool headerOnly) {
    struct stat info {};
    if (file == nullptr || fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {};
    }
    if (info.st_size == 0) {
        return {true, QImage()};
    }
    JpegJob job;
    job.file = file;
    job.visible = visible;
    job.headerOnly = headerOnly;
    return run(job);
}

} // namespace

Picture decodeJpegFile(std::FILE* file, QSize visible) {
    return runOnFile(file, visible, false);
}

Picture checkJpegFile(std::FILE* file) {
    return runOnFile(file, QSize(), true);
}

Picture decodeJpegMemory(const uchar* data, std::size_t size, QSize visible) {
    if (size == 0) {
        return {true, QImage()};
    }
    JpegJob job;
    job.data = data;
    job.size = size;
    job.visible = visible;
    return run(job);
}
