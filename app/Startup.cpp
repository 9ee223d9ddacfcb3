#include "app/Startup.h"

#include "BuildConfig.h"
#include "app/core/GameFolder.h"
#include "ui/Luref.h"
#include "ui/Unit3.h"
#include "ui/zast2.h"

#include <QApplication>
#include <QIcon>
#include <memory>

int runProgram(int argc, char** argv) {
    QApplication application(argc, argv);
    // The application id names the window class (WM_CLASS) that desktops match with the desktop
    // entry. No display name is set: Qt would append it to every window's caption.
    application.setApplicationName(QString::fromLatin1(BuildConfig::ApplicationId));
    application.setApplicationVersion(QString::fromLatin1(BuildConfig::Version));
    application.setDesktopFileName(QString::fromLatin1(BuildConfig::ApplicationId));
    application.setWindowIcon(QIcon::fromTheme(QString::fromLatin1(BuildConfig::ApplicationId)));

    auto splash = std::make_unique<TForm2>();
    splash->show();
    // Paint the splash at once: the loading below keeps the event loop away.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    splash->repaint();

    QtMessageBox messageBox;
    QtFolderChooser folderChooser;
    QtUrlOpener urlOpener;
    TForm1 mainWindow({&messageBox, &folderChooser, &urlOpener}, currentProgramDir());

    TForm3 about(&mainWindow);
    mainWindow.setAboutWindow(&about);

    splash->hide();
    splash.reset();

    mainWindow.show();
    return application.exec();
}
