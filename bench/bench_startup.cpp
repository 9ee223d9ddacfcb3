// Prints the program's start-up time to its first paint beside a bare Qt
// window's, and the time of a page fill with its paint, for every page.
#include "app/core/GameFolder.h"
#include "ui/Luref.h"
#include "ui/zast2.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

namespace {

// Waits until `window` has painted once and returns the nanoseconds since `clock` started.
qint64 untilFirstPaint(QWidget& window, const QElapsedTimer& clock) {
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
    const qint64 elapsed = clock.nsecsElapsed();
    window.removeEventFilter(&watcher);
    return elapsed;
}

// Answers nothing: the benchmark never shows dialogs.
struct SilentServices : MessageBoxService, FolderChooser, UrlOpener {
    void showError(QWidget*, const QString&, const QString& text) override {
        std::fprintf(stderr, "start-up error: %s\n", qPrintable(text));
    }
    QString ChooseFolder(const QString&, const QString&) override { return {}; }
    void openUrl(const QString&) override {}
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs as a child process: starts a bare window or the whole program and exits at its first paint.
int startAndExitAtFirstPaint(int argc, char** argv, bool wholeProgram) {
    QApplication application(argc, argv);
    QElapsedTimer clock;
    clock.start();
    if (!wholeProgram) {
        QWidget window;
        window.resize(683, 435);
        untilFirstPaint(window, clock);
        return 0;
    }
    SilentServices services;
    auto splash = std::make_unique<TForm2>();
    splash->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    splash->repaint();
    TForm1 window({&services, &services, &services}, currentProgramDir());
    splash.reset();
    untilFirstPaint(window, clock);
    return 0;
}

double startUpMilliseconds(const QString& mode, const QString& workingDir) {
    QElapsedTimer clock;
    clock.start();
    QProcess child;
    child.setWorkingDirectory(workingDir);
    child.start(QCoreApplication::applicationFilePath(), {mode});
    child.waitForFinished(-1);
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc > 1 && (qstrcmp(argv[1], "--bare") == 0 || qstrcmp(argv[1], "--program") == 0)) {
        return startAndExitAtFirstPaint(argc, argv, qstrcmp(argv[1], "--program") == 0);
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

    constexpr int runs = 11;
    std::vector<double> bare;
    std::vector<double> program;
    for (int run = 0; run < runs; ++run) {
        bare.push_back(startUpMilliseconds(QStringLiteral("--bare"), tables));
        program.push_back(startUpMilliseconds(QStringLiteral("--program"), tables));
    }
    const double bareMs = median(bare);
    const double programMs = median(program);
    std::printf("start-up to first paint, whole process (median of %d, offscreen): program %.1f ms, "
                "bare Qt window %.1f ms, ratio %.2f x (goal <= 1.8 x)\n",
                runs, programMs, bareMs, programMs / bareMs);

    QDir::setCurrent(tables);
    SilentServices services;
    TForm1 window({&services, &services, &services}, currentProgramDir());
    window.show();
    QCoreApplication::processEvents();
    constexpr int fills = 200;
    std::printf("page fill with its paint (mean of %d fills; a frame is 16.7 ms; goal <= 1.5 ms):\n", fills);
    for (int i = 0; i < CategoryCount; ++i) {
        const auto category = Category(i);
        CategoryPage* page = window.page(category);
        window.PageControl1->setCurrentWidget(page);
        QCoreApplication::processEvents();
        TStringGrid* list = window.list(category);
        const int rows = std::max(1, std::min(list->RowCount(), 20));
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
        std::printf("  %-12s %8.1f us  (fill %.1f us, paint %.1f us)\n", categoryInfo(category).tabCaption,
                    fillMicroseconds + paintMicroseconds, fillMicroseconds, paintMicroseconds);
    }
    return 0;
}
