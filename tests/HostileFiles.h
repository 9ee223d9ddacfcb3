#pragma once

#include <QFile>
#include <QString>
#include <QTest>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

// Files a program must never read: a FIFO without a writer, where a plain open for reading waits for good, and
// devices without end, reached through a symlink under an ordinary name. `kind` is "fifo" or the device's path.
inline bool makeHostileFile(const QString& path, const QString& kind) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    Q_UNUSED(kind);
    return false;
#else
    if (kind == u"fifo") {
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    }
    return QFile::link(kind, path);
#endif
}

// Makes such a file in a test, or skips the test where folders hold no FIFOs or devices (Windows).
#ifdef Q_OS_WIN
#define MAKE_HOSTILE_FILE(path, kind) QSKIP("Windows folders hold no FIFOs or devices")
#else
#define MAKE_HOSTILE_FILE(path, kind) QVERIFY(makeHostileFile(path, kind))
#endif
