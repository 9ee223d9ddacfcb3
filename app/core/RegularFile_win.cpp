#include "app/core/FileNames.h"
#include "app/core/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

// The C runtime's error number for what the system said.
int errorNumber(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
        return ENAMETOOLONG;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    default:
        return EIO;
    }
}

} // namespace

// Opened with every sharing mode, as the file belongs to others too: the settings file stays open while it is
// replaced, and a table may be open in an editor. A folder refuses to open here, as Windows refuses a folder; a
// device (NUL, CON, a serial port) or a pipe opens and is closed again unread. The handle is not inherited by
// programs the program starts; the C runtime's descriptor over it reads in binary mode.
RegularFile::RegularFile(const QString& path) {
    const HANDLE handle = ::CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        m_error = errorNumber(::GetLastError());
        return;
    }
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        m_error = 0;
        ::CloseHandle(handle);
        return;
    }
    const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        m_error = EMFILE;
        ::CloseHandle(handle);
        return;
    }
    if (::fstat(descriptor, &m_status) != 0 || !S_ISREG(m_status.st_mode)) {
        m_error = S_ISREG(m_status.st_mode) ? errno : 0;
        ::_close(descriptor);
        return;
    }
    m_descriptor = descriptor;
}

RegularFile::RegularFile(const char* path)
    : RegularFile(FileNames::decode(QByteArray(path))) {}
