// Looks up 100,000 picture names, none of them there, in a game folder of 5,000 pictures, through
// the command line's export and check, and prints each beside its floor: the same command on the
// same table without a game folder, which looks nothing up. Besides, the one listing of the
// picture folder that the look-ups cost, and a look-up as the window makes it on each pick.
#include "app/commands/Commands.h"
#include "app/core/GamePath.h"
#include "pages/categories/Categories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Pictures = 5000;
constexpr int Records = 100000;
constexpr int Rounds = 5;

double milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// The ten tables: lures that name a hook that is there and a picture that is not, one hook, and
// no other records.
void writeTables(const QString& folder) {
    for (Category category : pageOrder()) {
        writeFile(QDir(folder).filePath(qtText(describe(category).tableFile)), "0\r\n");
    }
    writeFile(QDir(folder).filePath(QStringLiteral("hooks.st3")),
              "1\r\nHook\r\nfs2\r\n10\r\n1\r\n0\r\n1\r\n1\r\n10\r\n2\r\n0\r\n0\r\n0\r\n\r\n\r\n\r\n");
    const int columns = describe(Category::Lures).columns;
    QByteArray lures = QByteArray::number(Records) + "\r\n";
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < Records; ++row) {
            switch (column) {
            case 0:
                lures += "Lure " + QByteArray::number(row);
                break;
            case 1:
                lures += "1";
                break;
            case 5:
                lures += "fs2";
                break;
            case 52:
                lures += "missing" + QByteArray::number(row) + ".jpg";
                break;
            default:
                break;
            }
            lures += "\r\n";
        }
    }
    writeFile(QDir(folder).filePath(QStringLiteral("lures.st3")), lures);
}

void writeGameFolder(const QString& gameDir) {
    const QString pictures = QDir(gameDir).filePath(QStringLiteral("graphics/lures"));
    QDir().mkpath(pictures);
    writeFile(QDir(gameDir).filePath(QStringLiteral("fishsim2.exe")), {});
    for (int i = 0; i < Pictures; ++i) {
        writeFile(QDir(pictures).filePath(QStringLiteral("picture%1.jpg").arg(i)), "x");
    }
}

// One run of a command; returns its milliseconds.
double timed(const Command& command, const QString& programDir) {
    std::size_t written = 0;
    const CommandOutput output{[&](std::string_view text) { written += text.size(); }, [](std::string_view) {}};
    const auto start = std::chrono::steady_clock::now();
    if (command.kind == CommandKind::Export) {
        runExport(command, programDir, output);
    } else {
        runCheck(command, programDir, output);
    }
    return milliseconds(std::chrono::steady_clock::now() - start);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString root = QStringLiteral("/tmp/brenk-bench-pictures-%1").arg(::getpid());
    const QString tablesDir = root + QStringLiteral("/tables");
    const QString gameDir = root + QStringLiteral("/game");
    const QString programDir = root + QStringLiteral("/no-program/");
    QDir().mkpath(tablesDir);
    writeTables(tablesDir);
    writeGameFolder(gameDir);

    Command exportCommand;
    exportCommand.kind = CommandKind::Export;
    exportCommand.category = &describe(Category::Lures);
    exportCommand.format = OutputFormat::Csv;
    exportCommand.tablesDir = tablesDir;
    Command checkCommand;
    checkCommand.kind = CommandKind::Check;
    checkCommand.tablesDir = tablesDir;

    // Rounds of the four, each figure the median of its rounds, each ratio taken round by round.
    std::vector<double> exportFloors, exports, checkFloors, checks, exportRatios, checkRatios;
    for (int round = 0; round < Rounds; ++round) {
        exportCommand.gameDir.clear();
        exportFloors.push_back(timed(exportCommand, programDir));
        exportCommand.gameDir = gameDir;
        exports.push_back(timed(exportCommand, programDir));
        checkCommand.gameDir.clear();
        checkFloors.push_back(timed(checkCommand, programDir));
        checkCommand.gameDir = gameDir;
        checks.push_back(timed(checkCommand, programDir));
        exportRatios.push_back(exports.back() / exportFloors.back());
        checkRatios.push_back(checks.back() / checkFloors.back());
    }

    // The floor of the look-ups themselves: the picture folder listed once.
    std::vector<double> listings;
    for (int round = 0; round < Rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const QStringList entries =
            QDir(gameDir + QStringLiteral("/graphics/lures"))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        listings.push_back(milliseconds(std::chrono::steady_clock::now() - start));
        if (entries.size() != Pictures) {
            std::fprintf(stderr, "the picture folder lists %lld entries\n", static_cast<long long>(entries.size()));
            return 1;
        }
    }
    // A missing name as the window looks it up on a pick, which reads the folder afresh.
    std::vector<double> windowLookUps;
    for (int round = 0; round < Rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        GamePath::resolve(GamePath::join(gameDir, QStringLiteral("\\graphics\\lures\\missing%1.jpg").arg(round)));
        windowLookUps.push_back(milliseconds(std::chrono::steady_clock::now() - start));
    }

    std::printf("%d missing picture names against %d pictures (medians of %d rounds)\n", Records, Pictures, Rounds);
    std::printf("export: %.1f ms, without a game folder %.1f ms, ratio %.2f x (rounds %.2f to %.2f x)\n",
                median(exports), median(exportFloors), median(exportRatios),
                *std::min_element(exportRatios.begin(), exportRatios.end()),
                *std::max_element(exportRatios.begin(), exportRatios.end()));
    std::printf("check:  %.1f ms, without a game folder %.1f ms, ratio %.2f x (rounds %.2f to %.2f x)\n",
                median(checks), median(checkFloors), median(checkRatios),
                *std::min_element(checkRatios.begin(), checkRatios.end()),
                *std::max_element(checkRatios.begin(), checkRatios.end()));
    std::printf("the picture folder listed once: %.2f ms; a missing name as a pick looks it up: %.2f ms\n",
                median(listings), median(windowLookUps));
    QDir(root).removeRecursively();
    return 0;
}
