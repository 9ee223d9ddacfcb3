// Prints, each beside its floor: the program's start-up to its first paint against a bare Qt
// window's, both as whole processes; the start-up with a 200 MB Lures table against reading that
// file; the program's peak memory against the bare window's; and, for every page, a fill with
// its paint against a frame.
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
#include <fcntl.h>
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
    bool startOn(const QString&) override { return false; }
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

double readWholeMilliseconds(const std::string& path) {
    QElapsedTimer clock;
    clock.start();
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::string buffer(std::size_t(::lseek(fd, 0, SEEK_END)), '\0');
    ::lseek(fd, 0, SEEK_SET);
    std::size_t filled = 0;
    for (ssize_t got;
         filled < buffer.size() && (got = ::read(fd, buffer.data() + filled, buffer.size() - filled)) > 0;) {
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

// Fills one page over and over, for a profiler to watch: `bench_startup --fills Flies` in a tables folder.
int fillForProfiler(int argc, char** argv, const QString& tabCaption) {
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
        for (int fill = 0; fill < 2000; ++fill) {
            list->selectFromUser(fill % rows);
            QCoreApplication::processEvents();
        }
    }
    return 0;
}

void printPageFills(const QString& tables) {
    QDir::setCurrent(tables);
    SilentServices services;
    TForm1 window({&services, &services, &services}, currentProgramDir());
    window.show();
    QCoreApplication::processEvents();
    constexpr int fills = 200;
    std::printf("page fill with its paint (mean of %d fills; a frame is 16.7 ms; goal <= 1.5 ms):\n", fills);
    for (Category category : pageOrder()) {
        window.PageControl1->setCurrentWidget(window.page(category));
        QCoreApplication::processEvents();
        TStringGrid* list = window.list(category);
        const int rows = std::max(1, std::min(list->rowCount(), 20));
        qint64 fillNanoseconds = 0;
        qint64 paintNanoseconds = 0;
        QElapsedTimer clock;
        for (int fill = 0; fill < fills; ++fill) {
            clock.start();
            list->selectFromUser(fill % rows);
            fillNanoseconds += clock.nsecsElapsed();
            clock.start();
            QCoreApplication::processEvents();
            paintNanoseconds += clock.nsecsElapsed();
        }
        const double fillMicroseconds = double(fillNanoseconds) / 1e3 / fills;
        const double paintMicroseconds = double(paintNanoseconds) / 1e3 / fills;
        std::printf("  %-12s %8.1f us  (fill %.1f us, paint %.1f us)\n",
                    qPrintable(qtText(describe(category).tabCaption)), fillMicroseconds + paintMicroseconds,
                    fillMicroseconds, paintMicroseconds);
    }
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
        return fillForProfiler(argc, argv, QString::fromLocal8Bit(argv[2]));
    }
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
    const std::string self = QCoreApplication::applicationFilePath().toStdString();

    // Interleaved, so that a slower moment of a shared machine falls on both, and the ratio taken
    // pair by pair: the machine's speed drifts more from minute to minute than within a pair. A
    // first pair fills the file system's cache and is not counted.
    runProcess(BRENK_BARE_WINDOW, {}, tables.toStdString());
    runProcess(self, {"--program"}, tables.toStdString());
    constexpr int pairs = 31;
    std::vector<double> bareTimes, programTimes, ratios, bareMemory, programMemory;
    for (int pair = 0; pair < pairs; ++pair) {
        const ProcessRun bare = runProcess(BRENK_BARE_WINDOW, {}, tables.toStdString());
        const ProcessRun program = runProcess(self, {"--program"}, tables.toStdString());
        bareTimes.push_back(bare.milliseconds);
        programTimes.push_back(program.milliseconds);
        ratios.push_back(program.milliseconds / bare.milliseconds);
        bareMemory.push_back(bare.peakMegabytes);
        programMemory.push_back(program.peakMegabytes);
    }
    std::printf("start-up to first paint, whole process (medians of %d interleaved pairs, offscreen): program %.1f ms, "
                "bare Qt window %.1f ms, ratio %.2f x (goal <= 1.8 x)\n",
                pairs, median(programTimes), median(bareTimes), median(ratios));
    std::printf("peak memory with the sample tables: program %.1f MiB, bare Qt window %.1f MiB, ratio %.2f x "
                "(goal <= 1.4 x)\n",
                median(programMemory), median(bareMemory), median(programMemory) / median(bareMemory));

    // The same start-up with a 200 MB Lures table in place of the sample one.
    const QString bigTables = QDir::temp().filePath(QStringLiteral("brenk-bench-startup-%1").arg(::getpid()));
    copyTables(tables, bigTables);
    const std::string bigLures = QDir(bigTables).filePath(QStringLiteral("lures.st3")).toStdString();
    QFile::remove(QString::fromStdString(bigLures));
    writeLureTable(bigLures, std::size_t(200) << 20);
    std::vector<double> big, small, floor;
    for (int run = 0; run < 5; ++run) {
        floor.push_back(readWholeMilliseconds(bigLures));
        big.push_back(runProcess(self, {"--program"}, bigTables.toStdString()).milliseconds);
        small.push_back(runProcess(self, {"--program"}, tables.toStdString()).milliseconds);
    }
    const double extra = median(big) - median(small);
    std::printf("start-up with a %.0f MB lures.st3: %.1f ms, %.1f ms more than with the sample; reading the file "
                "whole: %.1f ms; ratio %.2f x (goal <= 2.5 x)\n",
                double(QFileInfo(QString::fromStdString(bigLures)).size()) / 1e6, median(big), extra, median(floor),
                extra / median(floor));
    QDir(bigTables).removeRecursively();

    printPageFills(tables);
    return 0;
}
