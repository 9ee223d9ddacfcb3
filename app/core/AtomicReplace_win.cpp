#include "app/core/AtomicReplace.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <windows.h>

namespace {

constexpr int MaxNameAttempts = 100;

const wchar_t* wide(const QString& path) {
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

// Creates a new file beside `finalName`, shared with nobody until it is closed.
HANDLE createTemporary(const QString& finalName, QString& temporaryName) {
    for (int attempt = 0; attempt < MaxNameAttempts; ++attempt) {
        temporaryName = finalName + u'.' + QString::number(QRandomGenerator::global()->generate(), 36);
        const HANDLE file =
            ::CreateFileW(wide(temporaryName), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

bool writeAll(HANDLE file, const QByteArray& content) {
    qsizetype written = 0;
    while (written < content.size()) {
        const DWORD piece = DWORD(std::min<qsizetype>(content.size() - written, 1 << 20));
        DWORD done = 0;
        if (!::WriteFile(file, content.constData() + written, piece, &done, nullptr) || done == 0) {
            return false;
        }
        written += done;
    }
    return true;
}

} // namespace

// On Windows the old file is replaced with ReplaceFileW, which keeps its attributes, security and streams; where
// there is no old file, the new one is moved into place. A read-only file is not replaced: Windows refuses it,
// and the old file stays whole. `previous` is not needed: the system carries the old file's attributes over.
bool replaceAtomically(const QString& fileName, const QByteArray& content, const struct stat* previous) {
    Q_UNUSED(previous);
    const QString finalName = QFileInfo(fileName).absoluteFilePath();
    QString temporaryName;
    const HANDLE file = createTemporary(finalName, temporaryName);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool written = writeAll(file, content) && ::FlushFileBuffers(file);
    written = ::CloseHandle(file) && written;
    const bool replaced = written && (::GetFileAttributesW(wide(finalName)) != INVALID_FILE_ATTRIBUTES
                                          ? ::ReplaceFileW(wide(finalName), wide(temporaryName), nullptr,
                                                           REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                                          : ::MoveFileExW(wide(temporaryName), wide(finalName),
                                                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    if (!replaced) {
        ::DeleteFileW(wide(temporaryName));
        return false;
    }
    return true;
}
