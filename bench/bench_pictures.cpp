// Times loading a large JPEG into a tackle picture box against a box-sized one.
#include "pages/pictures/PictureLoader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A photo-like picture: smooth gradients with some texture, so the JPEG
// holds as much entropy-coded data as a real one of its size.
QString writeJpeg(const QTemporaryDir& dir, const QString& name, int width, int height) {
    // RGB32 keeps each pixel in four bytes, which is what lets the loop write a scan line as an
    // array of QRgb.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The mask wraps sums past 255: at x = 3999 of 4000 the red gradient gives 254, and a
            // texture of 6 makes 260, stored as 4.
            line[x] = qRgb((x * 255 / width + (x * y) % 7) & 0xff, (y * 255 / height + (x ^ y) % 5) & 0xff,
                           ((x + y) * 3) & 0xff);
        }
    }
    const QString path = dir.filePath(name);
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    return path;
}

// Median time of `runs` loads, in microseconds.
double medianMicroseconds(const QString& path, QSize box, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const Picture picture = loadPicture(path, PictureFormat::Jpeg, box);
        // The clock is read before the check below and before the picture is destroyed, so neither
        // counts as loading.
        times.push_back(double(timer.nsecsElapsed()) / 1000.0);
        // A failed load may return early, and its time would distort the median, so the run ends
        // instead.
        if (!picture.loaded) {
            std::fprintf(stderr, "load failed: %s\n", qPrintable(path));
            std::exit(1);
        }
    }
    std::sort(times.begin(), times.end());
    // Needs at least one run. 31 runs give index 15, the true middle; an even count gives the
    // upper of the two middle times.
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        return 1;
    }
    const QString large = writeJpeg(dir, "large.jpg", 4000, 3000);
    const QString small = writeJpeg(dir, "small.jpg", 200, 100);
    // The box is exactly the small picture's size. The large one has 12,000,000 pixels against
    // 20,000, 600 times as many, so a ratio near 5 means the time hardly follows the pixel count.
    const QSize box(200, 100);
    const int runs = 31;

    const double largeTime = medianMicroseconds(large, box, runs);
    const double smallTime = medianMicroseconds(small, box, runs);
    // A default QSize is invalid (-1 x -1), so this call gives the loader no box to fit.
    const double wholeTime = medianMicroseconds(large, QSize(), 5);
    std::printf("JPEG 4000 x 3000 into a 200 x 100 box: %10.1f us (median of %d)\n", largeTime, runs);
    std::printf("JPEG  200 x  100 into a 200 x 100 box: %10.1f us (median of %d)\n", smallTime, runs);
    std::printf("ratio large / small:                   %10.2f (goal: at most 5)\n", largeTime / smallTime);
    std::printf("JPEG 4000 x 3000 decoded whole:        %10.1f us (median of 5, for comparison)\n", wholeTime);
    return 0;
}
