/*
 * Answers file system queries through POSIX calls, with names going out through encode() and
 * coming back through decode(). A failed call shows only in the result: Missing, false, an empty
 * value or, from enter(), the error number.
 */
#include "app/core/FileNames.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// File names through the system's byte-oriented calls.
namespace FileNames {

QStringList programArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << decode(QByteArray(argv[i]));
    }
    return arguments;
}

Kind kindOf(const QString& path) {
    struct stat info {};
    // Any failure counts as Missing, such as a dangling link or a parent folder that may not be
    // searched.
    if (::stat(encode(path).constData(), &info) != 0) {
        return Kind::Missing;
    }
    return S_ISREG(info.st_mode) ? Kind::File : S_ISDIR(info.st_mode) ? Kind::Folder : Kind::Other;
}

bool standsThere(const QString& path) {
    struct stat info {};
    return ::lstat(encode(path).constData(), &info) == 0;
}

QStringList entriesOf(const QString& folder) {
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(encode(folder).constData()), ::closedir);
    if (!listing) {
        return {};
    }
    std::vector<QByteArray> names;
    while (const dirent* entry = ::readdir(listing.get())) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    // Sorted before decoding, since UTF-16 order differs: U+1F600 (D83D DE00) would come before
    // U+FF01, though its first byte F0 follows EF.
    std::sort(names.begin(), names.end());
    QStringList entries;
    entries.reserve(qsizetype(names.size()));
    for (const QByteArray& name : names) {
        entries << decode(name);
    }
    return entries;
}

QString currentFolder() {
    // Given a null buffer, getcwd allocates one with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> folder(::getcwd(nullptr, 0), std::free);
    return folder ? decode(QByteArray(folder.get())) : QString();
}

int enter(const QString& folder) {
    return ::chdir(encode(folder).constData()) == 0 ? 0 : errno;
}

} // namespace FileNames
