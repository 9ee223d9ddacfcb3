#include "app/core/FileNames.h"

#include <algorithm>
#include <cerrno>
#include <direct.h>
#include <sys/stat.h>
#include <utility>
#include <vector>
// windows.h first: the shell headers need its types.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

// File names through the system's UTF-16 calls: every name Windows can hold, whatever the ANSI code page.
namespace FileNames {

namespace {

const wchar_t* wide(const QString& path) {
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

QString fromWide(const wchar_t* text) {
    return QString::fromWCharArray(text);
}

} // namespace

QStringList programArguments(int argc, char** argv) {
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    int count = 0;
    wchar_t** const wideArguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    QStringList arguments;
    for (int i = 0; i < count; ++i) {
        arguments << fromWide(wideArguments[i]);
    }
    ::LocalFree(wideArguments);
    return arguments;
}

Kind kindOf(const QString& path) {
    struct _stat64 info {};
    if (::_wstat64(wide(path), &info) != 0) {
        return Kind::Missing;
    }
    return (info.st_mode & _S_IFMT) == _S_IFREG   ? Kind::File
           : (info.st_mode & _S_IFMT) == _S_IFDIR ? Kind::Folder
                                                  : Kind::Other;
}

bool standsThere(const QString& path) {
    return ::GetFileAttributesW(wide(path)) != INVALID_FILE_ATTRIBUTES;
}

QStringList entriesOf(const QString& folder) {
    WIN32_FIND_DATAW entry{};
    const QString pattern = folder + QStringLiteral("\\*");
    const HANDLE listing =
        ::FindFirstFileExW(wide(pattern), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE) {
        return {};
    }
    // Sorted by their UTF-8 bytes, as the names of other systems are; each kept as the system spells it.
    std::vector<std::pair<QByteArray, QString>> names;
    do {
        const QString name = fromWide(entry.cFileName);
        if (name != u"." && name != u"..") {
            names.emplace_back(encode(name), name);
        }
    } while (::FindNextFileW(listing, &entry));
    ::FindClose(listing);
    std::sort(names.begin(), names.end());
    QStringList entries;
    entries.reserve(qsizetype(names.size()));
    for (const auto& [bytes, name] : names) {
        entries << name;
    }
    return entries;
}

QString currentFolder() {
    const DWORD size = ::GetCurrentDirectoryW(0, nullptr);
    std::vector<wchar_t> folder(std::size_t(size) + 1);
    const DWORD length = ::GetCurrentDirectoryW(DWORD(folder.size()), folder.data());
    return length == 0 || length >= folder.size() ? QString() : QString::fromWCharArray(folder.data(), int(length));
}

int enter(const QString& folder) {
    return ::_wchdir(wide(folder)) == 0 ? 0 : errno;
}

} // namespace FileNames
