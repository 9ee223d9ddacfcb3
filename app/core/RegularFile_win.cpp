#include "app/core/RegularFile.h"

#include "app/core/FileNames.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>

// Opened through the C runtime's UTF-16 open, in binary mode, not inherited by programs the program starts. A
// folder refuses to open here, as the system refuses a folder; a device (NUL, CON, a serial port) or a pipe opens
// and is closed again unread.
RegularFile::RegularFile(const QString& path) {
    const int descriptor =
        ::_wopen(reinterpret_cast<const wchar_t*>(path.utf16()), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (descriptor < 0) {
        m_error = errno;
        return;
    }
    if (::fstat(descriptor, &m_status) != 0) {
        m_error = errno;
        ::_close(descriptor);
        return;
    }
    if (!S_ISREG(m_status.st_mode)) {
        m_error = 0;
        ::_close(descriptor);
        return;
    }
    m_descriptor = descriptor;
}

RegularFile::RegularFile(const char* path)
    : RegularFile(FileNames::decode(QByteArray(path))) {}
