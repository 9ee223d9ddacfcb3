#include "ui/PlatformServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QWidget>
#include <string>
// windows.h first: the shell headers need its types.
// clang-format off
#include <windows.h>
#include <shlobj.h>
// clang-format on

namespace {

// Opens the browser at the start folder once it is shown.
int CALLBACK selectStartFolder(HWND window, UINT message, LPARAM, LPARAM startFolder) {
    if (message == BFFM_INITIALIZED && startFolder != 0) {
        ::SendMessageW(window, BFFM_SETSELECTIONW, TRUE, startFolder);
    }
    return 0;
}

} // namespace

// The shell's folder browser, as the design has it: the instruction above the folders, rooted at the desktop, file
// system folders only.
QString QtFolderChooser::ChooseFolder(const QString& instruction, const QString& startFolder) {
    const std::wstring title = instruction.toStdWString();
    const std::wstring start = QDir::toNativeSeparators(startFolder).toStdWString();
    BROWSEINFOW browse{};
    QWidget* owner = QApplication::activeWindow();
    browse.hwndOwner = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    browse.lpszTitle = title.c_str();
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    browse.lpfn = selectStartFolder;
    browse.lParam = start.empty() ? 0 : reinterpret_cast<LPARAM>(start.c_str());
    PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderW(&browse);
    if (chosen == nullptr) {
        return {};
    }
    wchar_t path[MAX_PATH + 1] = {};
    const bool named = ::SHGetPathFromIDListW(chosen, path);
    ::CoTaskMemFree(chosen);
    return named ? QString::fromWCharArray(path) : QString();
}

bool QtProgramStarter::startOn(const QString& tablesFolder, const QStringList& options) {
    // The window program, also when the console twin (brenk-rudida.com) was started: no console opens with it.
    QString program = QCoreApplication::applicationFilePath();
    if (program.endsWith(QStringLiteral(".com"), Qt::CaseInsensitive)) {
        program.chop(4);
        program += QStringLiteral(".exe");
    }
    // The folder is an argument of its own, whatever it begins with.
    return QProcess::startDetached(program, options + QStringList{QStringLiteral("--"), tablesFolder});
}
