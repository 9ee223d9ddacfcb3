#include "app/core/FileNames.h"
#include "app/core/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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
