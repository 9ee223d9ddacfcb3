// Loads a generated table of about 200 MB and prints the loader's time beside
// the floor (reading the same file whole into a fresh buffer) and its peak memory.
#include "tables/TableLoader.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int columns = 53;

double seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string writeTable(const std::string& path, std::size_t targetBytes) {
    // Short cells: a name, small numbers, a picture file name.
    const std::size_t bytesPerRow = columns * 5;
    const std::size_t rows = targetBytes / bytesPerRow;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::perror("fopen");
        std::exit(1);
    }
    std::fprintf(file, "%zu\r\n", rows);
    std::string chunk;
    for (int column = 0; column < columns; ++column) {
        for (std::size_t row = 0; row < rows; ++row) {
            chunk += column == 0 ? "L" + std::to_string(row % 1000) : std::to_string((row * 7 + column) % 256);
            chunk += "\r\n";
            if (chunk.size() > (1u << 20)) {
                std::fwrite(chunk.data(), 1, chunk.size(), file);
                chunk.clear();
            }
        }
    }
    std::fwrite(chunk.data(), 1, chunk.size(), file);
    std::fclose(file);
    return path;
}

std::size_t readWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    const off_t size = ::lseek(fd, 0, SEEK_END);
    ::lseek(fd, 0, SEEK_SET);
    std::string buffer;
    buffer.resize(std::size_t(size));
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t got = ::read(fd, buffer.data() + filled, buffer.size() - filled);
        if (got <= 0) {
            break;
        }
        filled += std::size_t(got);
    }
    ::close(fd);
    return filled;
}

// Reads the file through a small buffer, so that it comes from the page cache
// afterwards without raising this process's peak memory.
std::size_t warmPageCache(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    static char chunk[1 << 16];
    std::size_t total = 0;
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) {
        total += std::size_t(got);
    }
    ::close(fd);
    return total;
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200;
    const std::string path = "/tmp/brenk-bench-table-" + std::to_string(::getpid()) + ".st3";
    writeTable(path, megabytes << 20);
    const std::size_t fileSize = warmPageCache(path);

    const long baseline = peakResidentKilobytes();
    const auto loadStart = std::chrono::steady_clock::now();
    {
        CategoryTable table;
        std::int32_t count = 0;
        TableLoader::LoadCategoryTable(path, columns, table, count);
        const double loadTime = seconds(std::chrono::steady_clock::now() - loadStart);
        const double peak = double(peakResidentKilobytes() - baseline) * 1024.0 / double(fileSize);

        const auto floorStart = std::chrono::steady_clock::now();
        readWhole(path);
        const double floorTime = seconds(std::chrono::steady_clock::now() - floorStart);

        std::printf("table file: %.1f MB, %d records, %d columns\n", double(fileSize) / 1e6, count, columns);
        std::printf("loader: %.1f ms, floor (read whole file): %.1f ms, ratio %.2f x (goal <= 2.5 x)\n", loadTime * 1e3,
                    floorTime * 1e3, loadTime / floorTime);
        std::printf("loader peak memory: %.2f x the file size (goal <= 1.7 x)\n", peak);
    }
    std::remove(path.c_str());
    return 0;
}
