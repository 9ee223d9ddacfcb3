#include "app/core/RegularFile.h"

#include "app/core/FileNames.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

RegularFile::RegularFile(const char* path) {
    // Without O_NONBLOCK, opening a FIFO for reading waits for a writer that may never come.
    const int descriptor = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        m_error = errno;
        return;
    }
    if (::fstat(descriptor, &m_status) != 0) {
        m_error = errno;
        ::close(descriptor);
        return;
    }
    if (!S_ISREG(m_status.st_mode)) {
        m_error = 0;
        ::close(descriptor);
        return;
    }
    // Reads of a regular file wait for the disk as usual; only the open had to be spared the wait.
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        m_error = errno;
        ::close(descriptor);
        return;
    }
    m_descriptor = descriptor;
}

RegularFile::RegularFile(const QString& path)
    : RegularFile(FileNames::encode(path).constData()) {}

RegularFile::~RegularFile() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

int RegularFile::release() {
    return std::exchange(m_descriptor, -1);
}

std::optional<QByteArray> RegularFile::readAll(std::int64_t maxBytes) {
    if (m_descriptor < 0 || m_status.st_size > maxBytes) {
        return std::nullopt;
    }
    // The size seen at the open is a first guess; the file may have changed since.
    QByteArray bytes(qsizetype(std::max<std::int64_t>(m_status.st_size, 0)) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxBytes) {
                return std::nullopt;
            }
            // One byte past the limit is enough to tell that the file holds too much.
            const std::int64_t grown = filled * 2 + 4096;
            bytes.resize(qsizetype(grown > maxBytes ? maxBytes + 1 : grown));
        }
        const ssize_t got = ::read(m_descriptor, bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    if (filled > maxBytes) {
        return std::nullopt;
    }
    bytes.truncate(filled);
    return bytes;
}
