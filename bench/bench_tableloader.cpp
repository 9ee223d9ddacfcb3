// Builds a Lures table of about 200 MB and prints, each beside its floor: the loader's time
// against reading the file once into memory that nothing touched before, and its peak memory against the file's
// size; then the command line's export and check of the same table against the loader, and its diff of the table
// against a copy with 1,000 records changed, added or removed. Each is measured in a process of its own, so that
// each peak is its own.
#include "LureTable.h"
#include "app/commands/Commands.h"
#include "app/commands/DiffCommand.h"
#include "pages/categories/Categories.h"
#include "tables/TableLoader.h"

#include <QDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The other nine tables: a hook whose REF code the lures name, and no other records.
void writeOtherTables(const std::string& folder) {
    for (Category category : pageOrder()) {
        const CategoryDescription& description = describe(category);
        if (category == Category::Lures) {
            continue;
        }
        std::string bytes = "0\r\n";
        if (category == Category::Hooks) {
            bytes = "1\r\nHook\r\nfs2\r\n10\r\n1\r\n0\r\n1\r\n1\r\n10\r\n2\r\n0\r\n0\r\n0\r\n\r\n\r\n\r\n";
        }
        const std::string path = folder + "/" + std::string(description.tableFile);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

// The copy that diff compares with the table: of every 791 records, one changed, one removed and one added before
// another, in turn; 1,000 in all for the 791,378 records of 200 MB.
std::size_t writeChangedCopy(const std::string& folder, std::size_t rows) {
    QDir().mkpath(QString::fromStdString(folder));
    writeOtherTables(folder);
    std::vector<LureRecord> records;
    records.reserve(rows + rows / 791);
    std::size_t changes = 0;
    for (std::size_t row = 0; row < rows; ++row) {
        if (row % 791 == 0) {
            switch (row / 791 % 3) {
            case 0:
                records.push_back({row, LureRecord::Changed});
                break;
            case 1:
                break; // removed
            default:
                records.push_back({row, LureRecord::Added});
                records.push_back({row});
                break;
            }
            ++changes;
            continue;
        }
        records.push_back({row});
    }
    writeLureRecords(folder + "/lures.st3", records);
    return changes;
}

// The loader's floor: the file read once into memory that nothing touched before.
std::size_t readWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    const off_t size = ::lseek(fd, 0, SEEK_END);
    ::lseek(fd, 0, SEEK_SET);
    const std::unique_ptr<char[]> buffer(new char[std::size_t(size)]);
    std::size_t filled = 0;
    while (filled < std::size_t(size)) {
        const ssize_t got = ::read(fd, buffer.get() + filled, std::size_t(size) - filled);
        if (got <= 0) {
            break;
        }
        filled += std::size_t(got);
    }
    ::close(fd);
    return filled;
}

// Writes all of `text` to `fd`, as the program writes its standard output.
void writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t done = ::write(fd, text.data(), text.size());
        if (done <= 0) {
            std::perror("write");
            std::exit(1);
        }
        text.remove_prefix(std::size_t(done));
    }
}

// Export's floor: `bytes` written to a file, one write per megabyte.
void writeFloor(const std::string& path, std::size_t bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string megabyte(1 << 20, 'x');
    for (std::size_t left = bytes; left > 0;) {
        const std::size_t piece = std::min(left, megabyte.size());
        writeAll(fd, std::string_view(megabyte).substr(0, piece));
        left -= piece;
    }
    ::close(fd);
}

// Reads the file through a small buffer, so that it comes from the page cache afterwards.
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

// One measured operation, in this process: prints its seconds and the kilobytes its peak rose by.
int measure(const std::string& operation, const std::string& folder, std::size_t floorBytes) {
    const std::string lures = folder + "/lures.st3";
    const std::string output = folder + "/output";
    // Export writes where its standard output would go: a file.
    const int outputFile = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const long baseline = peakResidentKilobytes();
    const auto start = std::chrono::steady_clock::now();
    std::size_t written = 0;
    const CommandOutput discard{[&](std::string_view text) {
                                    written += text.size();
                                    writeAll(outputFile, text);
                                },
                                [](std::string_view) {}};
    Command command;
    command.tablesDir = QString::fromStdString(folder);
    const QString noProgramDir = QString::fromStdString(folder + "/no-program/");
    if (operation == "--read") {
        readWhole(lures);
    } else if (operation == "--write") {
        writeFloor(output, floorBytes);
        written = floorBytes;
    } else if (operation == "--load") {
        CategoryTable table;
        std::int32_t count = 0;
        TableLoader::LoadCategoryTable(lures, describe(Category::Lures).columns, table, count);
    } else if (operation == "--export") {
        command.kind = CommandKind::Export;
        command.category = &describe(Category::Lures);
        command.format = OutputFormat::Csv;
        runExport(command, noProgramDir, discard);
    } else if (operation == "--check") {
        command.kind = CommandKind::Check;
        runCheck(command, noProgramDir, discard);
    } else if (operation == "--diff") {
        command.kind = CommandKind::Diff;
        command.baseDir = QString::fromStdString(folder);
        command.otherDir = QString::fromStdString(folder + "/changed");
        command.categories = {&describe(Category::Lures)};
        runDiff(command, noProgramDir, discard);
    }
    const double elapsed = seconds(std::chrono::steady_clock::now() - start);
    ::close(outputFile);
    ::unlink(output.c_str());
    std::printf("%.6f %ld %zu\n", elapsed, peakResidentKilobytes() - baseline, written);
    return 0;
}

struct Measured {
    double seconds = 0;
    double peakBytes = 0;
    std::size_t written = 0;
};

Measured run(const char* self, const char* operation, const std::string& folder, std::size_t floorBytes = 0) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        const std::string bytes = std::to_string(floorBytes);
        ::execl(self, self, operation, folder.c_str(), bytes.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(pipeEnds[1]);
    char text[256] = {};
    const ssize_t got = ::read(pipeEnds[0], text, sizeof text - 1);
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    Measured measured;
    long kilobytes = 0;
    if (got <= 0 || std::sscanf(text, "%lf %ld %zu", &measured.seconds, &kilobytes, &measured.written) != 3) {
        std::fprintf(stderr, "%s failed\n", operation);
        std::exit(1);
    }
    measured.peakBytes = double(kilobytes) * 1024.0;
    return measured;
}

// The median of each figure on its own.
Measured median(std::vector<Measured> runs) {
    const auto middle = [&](auto member) {
        std::sort(runs.begin(), runs.end(),
                  [&](const Measured& a, const Measured& b) { return a.*member < b.*member; });
        return runs[runs.size() / 2].*member;
    };
    Measured result;
    result.seconds = middle(&Measured::seconds);
    result.peakBytes = middle(&Measured::peakBytes);
    result.written = middle(&Measured::written);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--make") == 0) {
        // The tables alone, for a profiler: bench_tableloader --make FOLDER [MB], then --load FOLDER (or --diff).
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        const std::size_t rows =
            writeLureTable(std::string(argv[2]) + "/lures.st3", std::size_t(argc > 3 ? std::atol(argv[3]) : 200) << 20);
        writeOtherTables(argv[2]);
        writeChangedCopy(std::string(argv[2]) + "/changed", rows);
        return 0;
    }
    if (argc > 2 && argv[1][0] == '-' && argv[1][1] == '-') {
        return measure(argv[1], argv[2], argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 0);
    }
    const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200;
    const std::string folder = "/tmp/brenk-bench-tables-" + std::to_string(::getpid());
    QDir().mkpath(QString::fromStdString(folder));
    const std::size_t records = writeLureTable(folder + "/lures.st3", megabytes << 20);
    writeOtherTables(folder);
    const std::size_t changes = writeChangedCopy(folder + "/changed", records);
    const std::size_t fileSize = warmPageCache(folder + "/lures.st3");
    warmPageCache(folder + "/changed/lures.st3");

    // Rounds of the four, each figure the median of its rounds: a shared machine is slower at times.
    // Each ratio is taken round by round, between neighbours in time (the floor read just before
    // the loader, the loader just before export and check): the machine's speed moves more from
    // round to round than within one.
    constexpr int rounds = 9;
    std::vector<Measured> floors, loads, exports, writes, checks, diffs;
    std::vector<double> loadRatios, exportRatios, writeRatios, checkRatios, diffRatios;
    for (int round = 0; round < rounds; ++round) {
        floors.push_back(run(argv[0], "--read", folder));
        loads.push_back(run(argv[0], "--load", folder));
        exports.push_back(run(argv[0], "--export", folder));
        writes.push_back(run(argv[0], "--write", folder, exports.back().written));
        checks.push_back(run(argv[0], "--check", folder));
        diffs.push_back(run(argv[0], "--diff", folder));
        loadRatios.push_back(loads.back().seconds / floors.back().seconds);
        exportRatios.push_back(exports.back().seconds / loads.back().seconds);
        writeRatios.push_back(exports.back().seconds / (loads.back().seconds + writes.back().seconds));
        checkRatios.push_back(checks.back().seconds / loads.back().seconds);
        diffRatios.push_back(diffs.back().seconds / loads.back().seconds);
    }
    for (auto* ratios : {&loadRatios, &exportRatios, &writeRatios, &checkRatios, &diffRatios}) {
        std::sort(ratios->begin(), ratios->end());
    }
    const auto middle = [](const std::vector<double>& sorted) { return sorted[sorted.size() / 2]; };
    const Measured floor = median(floors);
    const Measured load = median(loads);
    const Measured exported = median(exports);
    const Measured written = median(writes);
    const Measured checked = median(checks);
    const Measured diffed = median(diffs);

    std::printf("table file: %.1f MB of lures, %zu records, %d columns (medians of %d rounds)\n",
                double(fileSize) / 1e6, records, describe(Category::Lures).columns, rounds);
    std::printf("loader: %.1f ms, floor (one read into untouched memory): %.1f ms, ratio %.2f x (goal <= 1.3 x; "
                "rounds %.2f to %.2f x)\n",
                load.seconds * 1e3, floor.seconds * 1e3, middle(loadRatios), loadRatios.front(), loadRatios.back());
    std::printf("loader peak memory: %.2f x the file size (goal <= 1.7 x)\n", load.peakBytes / double(fileSize));
    std::printf("export (CSV, %.1f MB written to a file): %.1f ms, %.2f x the loader (goal <= 2 x; rounds %.2f to "
                "%.2f x); peak memory %.2f x the loader's (goal <= 1.2 x)\n",
                double(exported.written) / 1e6, exported.seconds * 1e3, middle(exportRatios), exportRatios.front(),
                exportRatios.back(), exported.peakBytes / load.peakBytes);
    std::printf("  its output alone, one write per MB: %.1f ms; export is %.2f x the loader and that write together "
                "(rounds %.2f to %.2f x)\n",
                written.seconds * 1e3, middle(writeRatios), writeRatios.front(), writeRatios.back());
    std::printf("check (%zu bytes reported): %.1f ms, %.2f x the loader (goal <= 1.5 x; rounds %.2f to %.2f x); peak "
                "memory %.2f x the loader's (goal <= 1.2 x)\n",
                checked.written, checked.seconds * 1e3, middle(checkRatios), checkRatios.front(), checkRatios.back(),
                checked.peakBytes / load.peakBytes);
    std::printf("diff (against a copy with %zu records changed, added or removed; %zu bytes reported): %.1f ms, "
                "%.2f x the loader (goal <= 2.5 x; rounds %.2f to %.2f x); peak memory %.2f x the loader's (goal <= "
                "2.3 x)\n",
                changes, diffed.written, diffed.seconds * 1e3, middle(diffRatios), diffRatios.front(),
                diffRatios.back(), diffed.peakBytes / load.peakBytes);
    QDir(QString::fromStdString(folder)).removeRecursively();
    return 0;
}
