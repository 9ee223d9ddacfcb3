#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <sys/stat.h>

// A file from outside the program (a table, the settings file, a picture) opened for reading, but only when it is a
// regular file. The open itself never waits: a FIFO without a writer or a device opens at once, is looked at through
// its own descriptor (so nothing can be swapped in between the look and the read) and is closed again unread. Such
// files would otherwise hang the program or feed it bytes without end.
class RegularFile {
public:
    // Opens `path` (in the file system's encoding, on Windows UTF-8) for reading.
    explicit RegularFile(const char* path);
    explicit RegularFile(const QString& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return m_descriptor >= 0; }

    // Why the file is not open: the system's error number of the open, or 0 when the path names something other
    // than a regular file (a folder, a FIFO, a device, a socket).
    int error() const { return m_error; }

    // The file as it was when opened; meaningful only while it is open.
    const struct stat& status() const { return m_status; }

    // The open descriptor (blocking, close-on-exec), still owned by this object.
    int descriptor() const { return m_descriptor; }

    // Hands the descriptor over to the caller, who closes it.
    int release();

    // The rest of the file, read to its end; nothing when a read fails or the file holds more than `maxBytes`.
    std::optional<QByteArray> readAll(std::int64_t maxBytes);

private:
    int m_descriptor = -1;
    int m_error = 0;
    struct stat m_status {};
};
