// Prints, each beside its floor: the program's start-up to its first paint against a window's that
// draws a line of text in the same font, both as whole processes; the start-up with a 200 MB Lures
// table against reading that file into untouched memory; the program's peak memory against the
// text window's; and, for every page, a fill with its paint against a frame, and what showing the
// page costs (its tab chosen, Ctrl+Tab).
//   bench_startup [pairs]    the start-up pairs to time (31 unless given)
//   bench_startup --pages    the page fills alone
#include "LureTable.h"
#include "app/core/GameFolder.h"
#include "app/startup/Startup.h"
#include "ui/Luref.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Shows `window` and returns at its first paint.
void untilFirstPaint(QWidget& window) {
    struct PaintWatcher : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                painted = true;
            }
            return false;
        }
    } watcher;
    window.installEventFilter(&watcher);
    window.show();
    while (!watcher.painted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    window.removeEventFilter(&watcher);
}

// Answers nothing: the benchmark never shows dialogs.
struct SilentServices : MessageBoxService, FolderChooser, UrlOpener, ProgramStarter {
    void showError(QWidget*, const QString&, const QString& text) override {
        std::fprintf(stderr, "start-up error: %s\n", qPrintable(text));
    }
    QString ChooseFolder(const QString&, const QString&) override { return {}; }
    void openUrl(const QString&) override {}
    bool startOn(const QString&, const QStringList&) override { return false; }
};

// Runs as a child process: the program's own start-up, ended at the main window's first paint.
int startProgramAndExitAtFirstPaint(int argc, char** argv) {
    QApplication application(argc, argv);
    setUpApplication(application);
    SilentServices services;
    const std::unique_ptr<TForm1> mainWindow = startWindows({&services, &services, &services, &services});
    untilFirstPaint(*mainWindow);
    // Start-up ends at the first paint: tearing the windows down is not part of it.
    std::fflush(nullptr);
    std::_Exit(0);
}

struct ProcessRun {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

// Runs a whole process to its end, in `workingDir`.
ProcessRun runProcess(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingDir) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const std::string previous = QDir::currentPath().toStdString();
    if (::chdir(workingDir.c_str()) != 0) {
        std::perror(workingDir.c_str());
        std::exit(1);
    }
    QElapsedTimer clock;
    clock.start();
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    ProcessRun run{double(clock.nsecsElapsed()) / 1e6, double(usage.ru_maxrss) / 1024.0};
    if (::chdir(previous.c_str()) != 0) {
        std::perror(previous.c_str());
        std::exit(1);
    }
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double lowest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

double highest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

// The floor of reading a table: the file read whole into memory that nothing touched before.
double readWholeMilliseconds(const std::string& path) {
    QElapsedTimer clock;
    clock.start();
    const int fd = ::open(path.c_str(), O_RDONLY);
    const auto size = std::size_t(::lseek(fd, 0, SEEK_END));
    ::lseek(fd, 0, SEEK_SET);
    const std::unique_ptr<char[]> buffer(new char[size]); // not value-initialised: no page touched
    std::size_t filled = 0;
    for (ssize_t got; filled < size && (got = ::read(fd, buffer.get() + filled, size - filled)) > 0;) {
        filled += std::size_t(got);
    }
    ::close(fd);
    return double(clock.nsecsElapsed()) / 1e6;
}

void copyTables(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files)) {
        QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
    }
}

// Fills one page over and over, for a profiler to watch: `bench_startup --fills Flies [count]` in a tables folder.
int fillForProfiler(int argc, char** argv, const QString& tabCaption, int fills) {
    QApplication application(argc, argv);
    SilentServices services;
    TForm1 window({&services, &services, &services}, currentProgramDir());
    window.show();
    QCoreApplication::processEvents();
    for (Category category : pageOrder()) {
        if (qtText(describe(category).tabCaption) != tabCaption) {
            continue;
        }
        window.PageControl1->setCurrentWidget(window.page(category));
        QCoreApplication::processEvents();
        TStringGrid* list = window.list(category);
        const int rows = std::max(1, std::min(list->rowCount(), 20));
        for (int fill = 0; fill < fills; ++fill) {
            list->selectFromUser(fill % rows);
            QCoreApplication::processEvents();
        }
    }
    return 0;
}

// Fills each page in rounds, the pages taking turns round by round, so that a slower moment of the
// machine falls on a round and not on a page. A first round shows every page and is not counted.
void printPageFills(const QString& tables) {
    QDir::setCurrent(tables);
    SilentServices services;
    TForm1 window({&services, &services, &services}, currentProgramDir());
    window.show();
    QCoreApplication::processEvents();
    constexpr int rounds = 7;
    constexpr int fills = 50;
    struct PageRounds {
        std::vector<double> total, fill, paint; // microseconds per fill, one mean per round
        std::vector<double> shown;              // microseconds to show the page, its paint included
    };
    std::vector<PageRounds> pages(pageOrder().size());
    for (int round = 0; round <= rounds; ++round) {
        for (std::size_t index = 0; index < pageOrder().size(); ++index) {
            const Category category = pageOrder()[index];
            QElapsedTimer clock;
            clock.start();
            window.PageControl1->setCurrentWidget(window.page(category));
            QCoreApplication::processEvents();
            const qint64 shownNanoseconds = clock.nsecsElapsed();
            TStringGrid* list = window.list(category);
            const int rows = std::max(1, std::min(list->rowCount(), 20));
            qint64 fillNanoseconds = 0;
            qint64 paintNanoseconds = 0;
            for (int fill = 0; fill < fills; ++fill) {
                clock.start();
                list->selectFromUser(fill % rows);
                fillNanoseconds += clock.nsecsElapsed();
                clock.start();
                QCoreApplication::processEvents();
                paintNanoseconds += clock.nsecsElapsed();
            }
            if (round > 0) {
                const double fillMicroseconds = double(fillNanoseconds) / 1e3 / fills;
                const double paintMicroseconds = double(paintNanoseconds) / 1e3 / fills;
                pages[index].total.push_back(fillMicroseconds + paintMicroseconds);
                pages[index].fill.push_back(fillMicroseconds);
                pages[index].paint.push_back(paintMicroseconds);
                pages[index].shown.push_back(double(shownNanoseconds) / 1e3);
            }
        }
    }
    std::printf("page fill with its paint (medians of %d rounds of %d fills, the pages in turn; a frame is 16.7 ms):\n",
                rounds, fills);
    std::size_t worst = 0;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const PageRounds& page = pages[index];
        std::printf("  %-12s %8.1f us  (rounds %.1f to %.1f us; fill %.1f us, paint %.1f us; page shown %.1f us)\n",
                    qPrintable(qtText(describe(pageOrder()[index]).tabCaption)), median(page.total), lowest(page.total),
                    highest(page.total), median(page.fill), median(page.paint), median(page.shown));
        if (median(page.total) > median(pages[worst].total)) {
            worst = index;
        }
    }
    std::printf("worst page: %s, %.1f us (goal <= 1.5 ms)\n",
                qPrintable(qtText(describe(pageOrder()[worst]).tabCaption)), median(pages[worst].total));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc > 1 && qstrcmp(argv[1], "--program") == 0) {
        return startProgramAndExitAtFirstPaint(argc, argv);
    }
    if (argc > 2 && qstrcmp(argv[1], "--fills") == 0) {
        return fillForProfiler(argc, argv, QString::fromLocal8Bit(argv[2]),
                               argc > 3 ? std::max(1, std::atoi(argv[3])) : 2000);
    }
    const bool pagesOnly = argc > 1 && qstrcmp(argv[1], "--pages") == 0;
    const int pairs = argc > 1 && !pagesOnly ? std::max(1, std::atoi(argv[1])) : 31;
    QApplication application(argc, argv);
    const QString sample = QStringLiteral(BRENK_SAMPLE_DIR);
    const QString tables = QDir(sample).filePath(QStringLiteral("tables"));
    // The program child reads its settings file beside this executable.
    const QString settingsPath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fsinfo.ini"));
    if (!QFile::exists(settingsPath)) {
        QFile settings(settingsPath);
        settings.open(QIODevice::WriteOnly);
        settings.write("[app]\r\nfs2path=" + QDir(sample).filePath(QStringLiteral("game")).toUtf8() + "\r\n");
    }
    if (pagesOnly) {
        printPageFills(tables);
        return 0;
    }
    const std::string self = QCoreApplication::applicationFilePath().toStdString();

    // Interleaved, so that a slower moment of a shared machine falls on both, and the ratio taken
    // pair by pair: the machine's speed drifts more from minute to minute than within a pair. A
    // first pair fills the file system's cache and is not counted.
    runProcess(BRENK_TEXT_WINDOW, {}, tables.toStdString());
    runProcess(self, {"--program"}, tables.toStdString());
    std::vector<double> floorTimes, programTimes, ratios, floorMemory, programMemory;
    for (int pair = 0; pair < pairs; ++pair) {
        const ProcessRun floor = runProcess(BRENK_TEXT_WINDOW, {}, tables.toStdString());
        const ProcessRun program = runProcess(self, {"--program"}, tables.toStdString());
        floorTimes.push_back(floor.milliseconds);
        programTimes.push_back(program.milliseconds);
        ratios.push_back(program.milliseconds / floor.milliseconds);
        floorMemory.push_back(floor.peakMegabytes);
        programMemory.push_back(program.peakMegabytes);
    }
    std::printf("start-up to first paint, whole process (medians of %d interleaved pairs, offscreen): program %.1f ms, "
                "window drawing a line of text in the program's font %.1f ms, ratio %.2f x (goal <= 1.3 x; "
                "pairs %.2f to %.2f x)\n",
                pairs, median(programTimes), median(floorTimes), median(ratios), lowest(ratios), highest(ratios));
    std::printf("peak memory with the sample tables: program %.1f MiB, text window %.1f MiB, ratio %.2f x "
                "(goal <= 1.4 x)\n",
                median(programMemory), median(floorMemory), median(programMemory) / median(floorMemory));

    // The same start-up with a 200 MB Lures table in place of the sample one: what the table adds
    // against reading it, round by round.
    const QString bigTables = QDir::temp().filePath(QStringLiteral("brenk-bench-startup-%1").arg(::getpid()));
    copyTables(tables, bigTables);
    const std::string bigLures = QDir(bigTables).filePath(QStringLiteral("lures.st3")).toStdString();
    QFile::remove(QString::fromStdString(bigLures));
    writeLureTable(bigLures, std::size_t(200) << 20);
    std::vector<double> big, extra, floor, tableRatios;
    for (int run = 0; run < 5; ++run) {
        floor.push_back(readWholeMilliseconds(bigLures));
        big.push_back(runProcess(self, {"--program"}, bigTables.toStdString()).milliseconds);
        extra.push_back(big.back() - runProcess(self, {"--program"}, tables.toStdString()).milliseconds);
        tableRatios.push_back(extra.back() / floor.back());
    }
    std::printf("start-up with a %.0f MB lures.st3: %.1f ms, %.1f ms more than with the sample; reading the file "
                "whole into untouched memory: %.1f ms; ratio %.2f x (goal <= 1.5 x; rounds %.2f to %.2f x)\n",
                double(QFileInfo(QString::fromStdString(bigLures)).size()) / 1e6, median(big), median(extra),
                median(floor), median(tableRatios), lowest(tableRatios), highest(tableRatios));
    QDir(bigTables).removeRecursively();

    printPageFills(tables);
    return 0;
}
