// Prints what opening the table window of every record costs on a 200 MB Lures table (791,378
// records), to its first paint, beside what loading that table costs, measured in the same run: the
// window opens at once because it reads only the rows in sight. Then a filter typed key by key: the
// longest a keystroke holds the window's thread, against a 16.7 ms frame, and the time from the last
// key to the rows shown. Rough figures: medians of a few rounds.
//   bench_tablewindow [rounds]    the openings to time (7 unless given)
#include "LureTable.h"
#include "app/core/GameFolder.h"
#include "pages/records/RecordTableModel.h"
#include "tables/TableLoader.h"
#include "ui/Luref.h"
#include "ui/records/RecordTableWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Answers nothing: the benchmark never shows dialogs.
struct SilentServices : MessageBoxService, FolderChooser, UrlOpener, ProgramStarter {
    void showError(QWidget*, const QString&, const QString& text) override {
        std::fprintf(stderr, "start-up error: %s\n", qPrintable(text));
    }
    QString ChooseFolder(const QString&, const QString&) override { return {}; }
    void openUrl(const QString&) override {}
    bool startOn(const QString&, const QStringList&) override { return false; }
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from asking for the window on the Lures to its first paint.
double openToFirstPaint(TForm1& main) {
    struct PaintWatcher : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                painted = true;
            }
            return false;
        }
    } watcher;
    QElapsedTimer timer;
    timer.start();
    RecordTableWindow window(main);
    window.installEventFilter(&watcher);
    window.showCategory(Category::Lures);
    while (!watcher.painted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    window.removeEventFilter(&watcher);
    return elapsed;
}

// Types `text` into the window's filter line, a key at a time as fast as events go, and returns the
// longest that one key held the window's thread and the time from the last key to its rows shown, in ms.
std::pair<double, double> typeFilter(RecordTableWindow& window, const QString& text) {
    auto* line = window.findChild<QLineEdit*>(QStringLiteral("filterLine"));
    line->setFocus();
    bool shown = false;
    const QMetaObject::Connection connection =
        QObject::connect(&window, &RecordTableWindow::rowsShown, [&] { shown = true; });
    double longest = 0;
    QElapsedTimer sinceLast;
    for (QChar character : text) {
        QElapsedTimer key;
        key.start();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(line, &press);
        QCoreApplication::processEvents();
        longest = std::max(longest, double(key.nsecsElapsed()) / 1e6);
        shown = false;
        sinceLast.start();
    }
    while (!shown) {
        QElapsedTimer step;
        step.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (shown) {
            longest = std::max(longest, double(step.nsecsElapsed()) / 1e6);
        }
    }
    const double untilShown = double(sinceLast.nsecsElapsed()) / 1e6;
    QObject::disconnect(connection);
    line->clear();
    return {longest, untilShown};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    QTemporaryDir folder;
    QDir tables(folder.path());
    for (Category category : pageOrder()) {
        QFile empty(tables.filePath(qtText(describe(category).tableFile)));
        if (!empty.open(QIODevice::WriteOnly)) {
            return 1;
        }
        empty.write("0\r\n");
    }
    const std::string lures = tables.filePath(QStringLiteral("lures.st3")).toStdString();
    const std::size_t records = writeLureTable(lures, std::size_t(200) << 20);

    std::vector<double> loads;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        CategoryTable table;
        std::int32_t count = 0;
        TableLoader::LoadCategoryTable(lures, describe(Category::Lures).columns, table, count);
        loads.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    QDir::setCurrent(folder.path());
    tables.mkpath(QStringLiteral("program"));
    SilentServices services;
    TForm1 main({&services, &services, &services, &services},
                programDirFrom(tables.filePath(QStringLiteral("program"))));
    std::vector<double> openings;
    for (int round = 0; round < rounds; ++round) {
        openings.push_back(openToFirstPaint(main));
    }
    std::printf("table window on %zu lures (offscreen, medians of %d openings, 3 loads)\n", records, rounds);
    std::printf("open to first paint: %.1f ms (goal <= 100 ms; openings %.1f to %.1f ms)\n", median(openings),
                *std::min_element(openings.begin(), openings.end()),
                *std::max_element(openings.begin(), openings.end()));
    std::printf("the loader on the same table: %.1f ms; the opening is %.3f x the loader\n", median(loads),
                median(openings) / median(loads));

    RecordTableWindow window(main);
    window.showCategory(Category::Lures);
    std::vector<double> longest, untilShown;
    for (int round = 0; round < rounds; ++round) {
        const auto [key, shown] = typeFilter(window, QStringLiteral("weight<100"));
        longest.push_back(key);
        untilShown.push_back(shown);
    }
    std::printf("the filter weight<100 typed key by key: the longest a key held the window %.1f ms (a frame: 16.7 ms; "
                "rounds %.1f to %.1f ms); rows shown %.1f ms after the last key\n",
                median(longest), *std::min_element(longest.begin(), longest.end()),
                *std::max_element(longest.begin(), longest.end()), median(untilShown));
    return 0;
}
