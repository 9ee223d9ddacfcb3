#include "app/core/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>
#include <utility>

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
