#pragma once

#include <QFile>
#include <QString>
#include <sys/stat.h>

// Files a program must never read: a FIFO without a writer, where a plain open for reading waits for good, and
// devices without end, reached through a symlink under an ordinary name. `kind` is "fifo" or the device's path.
inline bool makeHostileFile(const QString& path, const QString& kind) {
    if (kind == u"fifo") {
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    }
    return QFile::link(kind, path);
}
