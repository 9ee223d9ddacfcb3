#include "app/commands/StandardStreams.h"

#include <QString>
#include <algorithm>
#include <cerrno>
#include <string>
#include <windows.h>

// Standard output and error on Windows: the bytes go to a file or pipe as they are (UTF-8); a console is given
// the same text as UTF-16, so that it shows every character whatever its code page. A program started without a
// console (the window's twin, from a shortcut) that is asked to write borrows the console of the program that
// started it, where there is one.
namespace StandardStreams {

namespace {

int errorNumber(DWORD error) {
    switch (error) {
    case ERROR_NO_DATA:
    case ERROR_BROKEN_PIPE:
        return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    default:
        return EIO;
    }
}

HANDLE streamHandle(DWORD which) {
    HANDLE handle = ::GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        static const bool attached = ::AttachConsole(ATTACH_PARENT_PROCESS) != 0;
        if (!attached) {
            return nullptr;
        }
        handle = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            return nullptr;
        }
        ::SetStdHandle(which, handle);
    }
    return handle;
}

// The bytes of an incomplete UTF-8 sequence at the end of a console write, kept for the next one.
std::string& pendingFor(DWORD which) {
    static std::string out;
    static std::string err;
    return which == STD_OUTPUT_HANDLE ? out : err;
}

void writeConsole(HANDLE console, DWORD which, std::string_view text) {
    std::string& pending = pendingFor(which);
    pending.append(text);
    // Up to the last complete sequence.
    std::size_t complete = pending.size();
    for (std::size_t back = 1; back <= 3 && back <= pending.size(); ++back) {
        const unsigned char byte = static_cast<unsigned char>(pending[pending.size() - back]);
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (length > back) {
            complete = pending.size() - back;
        }
        break;
    }
    const std::wstring wide = QString::fromUtf8(pending.data(), qsizetype(complete)).toStdWString();
    pending.erase(0, complete);
    std::size_t written = 0;
    while (written < wide.size()) {
        DWORD done = 0;
        const DWORD piece = DWORD(std::min<std::size_t>(wide.size() - written, 8192));
        if (!::WriteConsoleW(console, wide.data() + written, piece, &done, nullptr) || done == 0) {
            throw WriteFailed{errorNumber(::GetLastError())};
        }
        written += done;
    }
}

void writeAll(DWORD which, std::string_view text) {
    const HANDLE handle = streamHandle(which);
    if (handle == nullptr) {
        throw WriteFailed{EBADF};
    }
    DWORD mode = 0;
    if (::GetConsoleMode(handle, &mode)) {
        writeConsole(handle, which, text);
        return;
    }
    while (!text.empty()) {
        DWORD done = 0;
        const DWORD piece = DWORD(std::min<std::size_t>(text.size(), 1 << 20));
        if (!::WriteFile(handle, text.data(), piece, &done, nullptr)) {
            throw WriteFailed{errorNumber(::GetLastError())};
        }
        text.remove_prefix(done);
    }
}

} // namespace

void guard() {
    // Windows gives each program its own handles: none that the program opens later can take a stream's place.
}

void writeOut(std::string_view text) {
    writeAll(STD_OUTPUT_HANDLE, text);
}

void writeErr(std::string_view text) {
    writeAll(STD_ERROR_HANDLE, text);
}

void closeOut() {
    // Only a file's write can still fail at its end; a pipe's flush would wait for its reader.
    const HANDLE handle = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) == FILE_TYPE_DISK &&
        !::FlushFileBuffers(handle)) {
        throw WriteFailed{errorNumber(::GetLastError())};
    }
}

} // namespace StandardStreams
