// Builds a Lures table of about 200 MB and prints, each beside the loader's time measured in the same run:
// sorting every record by a numeric field, and a one-term numeric filter over every record; and the memory each
// takes beyond the loaded table, per record. Each is measured in a process of its own, after a load that is
// not timed, so that each peak is its own.
#include "LureTable.h"
#include "pages/categories/Categories.h"
#include "pages/records/RecordQuery.h"
#include "tables/TableLoader.h"

#include <QCollator>
#include <QDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numeric>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const SortField = "weight";
const char* const Filter = "weight<100";

// A line of /proc/self/status in kilobytes ("VmHWM:", "VmRSS:").
long statusKilobytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::atol(line.c_str() + std::strlen(key));
        }
    }
    return 0;
}

// Starts counting the peak resident memory again from what is resident now.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// One measured operation, in this process: prints its seconds and the bytes its peak rose by.
int measure(const std::string& operation, const std::string& folder) {
    const CategoryDescription& lures = describe(Category::Lures);
    const std::string path = folder + "/lures.st3";
    CategoryTable table;
    std::int32_t count = 0;
    const auto loadStart = std::chrono::steady_clock::now();
    TableLoader::LoadCategoryTable(path, lures.columns, table, count);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loadStart).count();
    const int records = std::min<int>(count, table.rowsWithText(0));
    const std::vector<RecordColumn>& columns = recordColumns(lures);
    const ParsedSort sortKeys = parseSortFields(QString::fromLatin1(SortField), columns);
    const ParsedFilter filter = parseFilter(QString::fromLatin1(Filter), columns);
    QCollator collator;
    resetPeak();
    const long baseline = statusKilobytes("VmRSS:");
    std::size_t result = 0;
    const auto start = std::chrono::steady_clock::now();
    if (operation == "--sort") {
        std::vector<int> rows(static_cast<std::size_t>(records));
        std::iota(rows.begin(), rows.end(), 0);
        result = sortRows(lures, table, std::move(rows), sortKeys.keys, collator)->size();
    } else if (operation == "--filter") {
        result = filterRows(lures, table, records, filter.filter)->size();
    }
    if (operation != "--load") {
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::printf("%.6f %ld %zu %d\n", seconds, (statusKilobytes("VmHWM:") - baseline) * 1024, result, records);
    return 0;
}

struct Measured {
    double seconds = 0;
    long peakBytes = 0;
    std::size_t result = 0;
    int records = 0;
};

Measured run(const char* self, const char* operation, const std::string& folder) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::execl(self, self, operation, folder.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(pipeEnds[1]);
    char text[256] = {};
    const ssize_t got = ::read(pipeEnds[0], text, sizeof text - 1);
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    Measured measured;
    if (got <= 0 || std::sscanf(text, "%lf %ld %zu %d", &measured.seconds, &measured.peakBytes, &measured.result,
                                &measured.records) != 4) {
        std::fprintf(stderr, "%s failed\n", operation);
        std::exit(1);
    }
    return measured;
}

double middle(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && argv[1][0] == '-' && argv[1][1] == '-') {
        return measure(argv[1], argv[2]);
    }
    const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200;
    const std::string folder = "/tmp/brenk-bench-records-" + std::to_string(::getpid());
    QDir().mkpath(QString::fromStdString(folder));
    const std::size_t records = writeLureTable(folder + "/lures.st3", megabytes << 20);

    // Rounds of the three; each ratio is taken round by round, between neighbours in time.
    constexpr int rounds = 5;
    std::vector<double> loads, sorts, filters, sortRatios, filterRatios, sortPeaks, filterPeaks;
    Measured sorted, filtered;
    for (int round = 0; round < rounds; ++round) {
        const Measured load = run(argv[0], "--load", folder);
        sorted = run(argv[0], "--sort", folder);
        filtered = run(argv[0], "--filter", folder);
        loads.push_back(load.seconds);
        sorts.push_back(sorted.seconds);
        filters.push_back(filtered.seconds);
        sortRatios.push_back(sorted.seconds / load.seconds);
        filterRatios.push_back(filtered.seconds / load.seconds);
        sortPeaks.push_back(double(sorted.peakBytes) / double(sorted.records));
        filterPeaks.push_back(double(filtered.peakBytes) / double(filtered.records));
    }
    const auto range = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return std::make_pair(values.front(), values.back());
    };
    std::printf("table file: %zu records of lures, %d columns (medians of %d rounds)\n", records,
                describe(Category::Lures).columns, rounds);
    std::printf("loader: %.1f ms\n", middle(loads) * 1e3);
    std::printf("sort by %s, every record: %.1f ms, %.2f x the loader (goal <= 0.25 x; rounds %.2f to %.2f x); "
                "extra peak memory %.1f bytes a record (goal <= 32)\n",
                SortField, middle(sorts) * 1e3, middle(sortRatios), range(sortRatios).first, range(sortRatios).second,
                middle(sortPeaks));
    std::printf("filter %s, %zu of %d records pass: %.1f ms, %.2f x the loader (goal <= 0.25 x; rounds %.2f to "
                "%.2f x); extra peak memory %.1f bytes a record (goal <= 32)\n",
                Filter, filtered.result, filtered.records, middle(filters) * 1e3, middle(filterRatios),
                range(filterRatios).first, range(filterRatios).second, middle(filterPeaks));
    QDir(QString::fromStdString(folder)).removeRecursively();
    return 0;
}
