#include "app/commands/CheckWatch.h"

#include "app/commands/CommandSupport.h"
#include "app/core/FileNames.h"
#include "pages/categories/Categories.h"

#include <QEventLoop>
#include <QFileSystemWatcher>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <exception>

namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void onInterrupt(int) {
    interrupted = 1;
}

// An editor's save is a burst of changes: a rename, a write, another write. One check follows the last.
int debounceMilliseconds() {
    bool ok = false;
    const int milliseconds = qEnvironmentVariableIntValue("BRENK_WATCH_DEBOUNCE_MS", &ok);
    return ok && milliseconds >= 0 ? milliseconds : 300;
}

class Watch {
public:
    Watch(const Command& command, const QString& programDir, const CommandOutput& output)
        : m_command(command)
        , m_programDir(programDir)
        , m_output(output) {
        m_settle.setSingleShot(true);
        m_settle.setInterval(debounceMilliseconds());
        QObject::connect(&m_settle, &QTimer::timeout, [this] { guarded([this] { checkAgain(); }); });
        // A folder that is gone is looked for again, and Ctrl+C is looked at, as often as this.
        m_poll.setInterval(std::clamp(debounceMilliseconds(), 20, 200));
        QObject::connect(&m_poll, &QTimer::timeout, [this] { guarded([this] { poll(); }); });
        const auto changed = [this] { m_settle.start(); };
        QObject::connect(&m_watcher, &QFileSystemWatcher::fileChanged, changed);
        QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, changed);
    }

    int run() {
        if (FileNames::kindOf(m_command.tablesDir) != FileNames::Kind::Folder) {
            return runCheck(m_command, m_programDir, m_output);
        }
        // Watched before the first check, so that no save after it is missed.
        watchFiles();
        runCheck(m_command, m_programDir, m_output);
        m_poll.start();
        m_loop.exec();
        if (m_failure) {
            std::rethrow_exception(m_failure);
        }
        return 0;
    }

private:
    // A write that fails ends the watch, and is reported as the other commands report it.
    template <typename Work> void guarded(Work work) {
        try {
            work();
        } catch (...) {
            m_failure = std::current_exception();
            m_loop.quit();
        }
    }

    // The folder and its table files, as they are now: a file renamed over another is a new file to watch.
    void watchFiles() {
        if (const QStringList watched = m_watcher.files(); !watched.isEmpty()) {
            m_watcher.removePaths(watched);
        }
        if (!m_watcher.directories().contains(m_command.tablesDir)) {
            m_watcher.addPath(m_command.tablesDir);
        }
        for (Category category : pageOrder()) {
            const QString file = tablePath(m_command.tablesDir, describe(category).tableFile);
            if (FileNames::kindOf(file) == FileNames::Kind::File) {
                m_watcher.addPath(file);
            }
        }
    }

    void checkAgain() {
        const bool there = FileNames::kindOf(m_command.tablesDir) == FileNames::Kind::Folder;
        if (!there && m_gone) {
            return;
        }
        m_output.out("--- " + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString() + " ---\n");
        m_gone = !there;
        if (m_gone) {
            say(m_output, QStringLiteral("no such folder: %1; watching for it to come back").arg(m_command.tablesDir));
            if (const QStringList watched = m_watcher.files() + m_watcher.directories(); !watched.isEmpty()) {
                m_watcher.removePaths(watched);
            }
            return;
        }
        watchFiles();
        runCheck(m_command, m_programDir, m_output);
    }

    void poll() {
        if (interrupted) {
            m_loop.quit();
            return;
        }
        if (m_gone && !m_settle.isActive() && FileNames::kindOf(m_command.tablesDir) == FileNames::Kind::Folder) {
            m_settle.start();
        }
    }

    const Command& m_command;
    QString m_programDir;
    const CommandOutput& m_output;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_poll;
    QEventLoop m_loop;
    bool m_gone = false;
    std::exception_ptr m_failure;
};

} // namespace

int runCheckWatch(const Command& command, const QString& programDir, const CommandOutput& output) {
    interrupted = 0;
    const auto previous = std::signal(SIGINT, onInterrupt);
    Watch watch(command, programDir, output);
    const int status = watch.run();
    std::signal(SIGINT, previous);
    return status;
}
