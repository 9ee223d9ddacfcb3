#include "app/core/AtomicReplace.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Enough for any chain of symlinks the system itself would follow.
constexpr int MaxSymlinkDepth = 40;
constexpr int MaxNameAttempts = 100;

// The file that a write to `fileName` reaches: the end of its chain of symlinks, which may not exist yet.
QString finalFileName(const QString& fileName) {
    QFileInfo info(fileName);
    for (int depth = 0; depth < MaxSymlinkDepth && info.isSymLink(); ++depth) {
        info.setFile(info.symLinkTarget());
    }
    return info.isSymLink() ? fileName : info.filePath();
}

// Creates a new file beside `finalName`; -1 when none can be made. A replaced file's content is private until its
// mode is copied over; a new file gets the usual mode, as the user's umask allows it.
int createTemporary(const QString& finalName, bool replacing, QByteArray& temporaryName) {
    for (int attempt = 0; attempt < MaxNameAttempts; ++attempt) {
        temporaryName =
            QFile::encodeName(finalName) + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int descriptor = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                                      replacing ? 0600 : 0666);
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
    return -1;
}

// Owner and group first: a change of owner clears the set-id bits that the mode then restores.
bool takeOverOwnerAndMode(int descriptor, const struct stat& previous) {
    if (::fchown(descriptor, previous.st_uid, previous.st_gid) != 0) {
        if (errno != EPERM) {
            return false;
        }
        // Only root may give a file away; a user may still hand it to a group of their own.
        if (::fchown(descriptor, uid_t(-1), previous.st_gid) != 0 && errno != EPERM) {
            return false;
        }
    }
    return ::fchmod(descriptor, previous.st_mode & 07777) == 0;
}

bool writeAll(int descriptor, const QByteArray& content) {
    qsizetype written = 0;
    while (written < content.size()) {
        const ssize_t done = ::write(descriptor, content.constData() + written, std::size_t(content.size() - written));
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            return false;
        }
        written += done;
    }
    return true;
}

// Makes the rename itself last through a power cut; the new file is in place either way, so a failure is no error.
void flushFolder(const QString& finalName) {
    const int folder =
        ::open(QFile::encodeName(QFileInfo(finalName).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

bool replaceAtomically(const QString& fileName, const QByteArray& content, const struct stat* previous) {
    const QString finalName = finalFileName(fileName);
    QByteArray temporaryName;
    const int descriptor = createTemporary(finalName, previous != nullptr, temporaryName);
    if (descriptor < 0) {
        return false;
    }
    bool written = (previous == nullptr || takeOverOwnerAndMode(descriptor, *previous)) &&
                   writeAll(descriptor, content) && ::fsync(descriptor) == 0;
    written = ::close(descriptor) == 0 && written;
    if (!written || ::rename(temporaryName.constData(), QFile::encodeName(finalName).constData()) != 0) {
        ::unlink(temporaryName.constData());
        return false;
    }
    flushFolder(finalName);
    return true;
}
