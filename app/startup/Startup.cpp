#include "app/startup/Startup.h"

#include "BuildConfig.h"
#include "app/core/GameFolder.h"
#include "app/core/TablesFolder.h"
#include "ui/ScreenReaderWatch.h"
#include "ui/WindowAccessible.h"
#include "ui/WindowSystemHints.h"
#include "ui/zast2.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QIcon>
#include <QTimer>
#include <memory>

namespace {

// Shows the splash and has it painted before the loading keeps the event loop away. Under a
// window manager the window reaches the screen only after a round trip through the manager, and
// a paint before that is lost: wait until it is viewable, a moment at most, without user input.
void showPainted(QWidget& splash) {
    splash.show();
    const QDeadlineTimer deadline(2000);
    QTimer wakeUp; // so that the wait below looks at the deadline even when no event comes
    wakeUp.start(20);
    while (!WindowSystemHints::isViewable(splash) && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    splash.repaint();
}

} // namespace

void setUpApplication(QApplication& application) {
    // Screen readers name the application "Brenk Rudida" all the same.
    WindowAccessible::installFactory();
    // The application id names the window class (WM_CLASS) that desktops match with the desktop
    // entry. No display name is set: Qt would append it to every window's caption.
    application.setApplicationName(QString::fromLatin1(BuildConfig::ApplicationId));
    application.setApplicationVersion(QString::fromLatin1(BuildConfig::Version));
    application.setDesktopFileName(QString::fromLatin1(BuildConfig::ApplicationId));
    application.setWindowIcon(QIcon::fromTheme(QString::fromLatin1(BuildConfig::ApplicationId)));
}

std::unique_ptr<TForm1> startWindows(PlatformServices services) {
    auto splash = std::make_unique<TForm2>();
    showPainted(*splash);

    auto mainWindow = std::make_unique<TForm1>(services, currentProgramDir());

    splash->hide();
    splash.reset();

    mainWindow->show();
    return mainWindow;
}

int runProgram(int argc, char** argv, const TablesStart& tables) {
    QApplication application(argc, argv);
    setUpApplication(application);
    TablesFolder::enterAtStart(settingsLocationFor(currentProgramDir()), tables.openedFolder, tables.fromDesktop);
    QtMessageBox messageBox;
    QtFolderChooser folderChooser;
    QtUrlOpener urlOpener;
    QtProgramStarter programStarter;
    const std::unique_ptr<TForm1> mainWindow = startWindows({&messageBox, &folderChooser, &urlOpener, &programStarter});
    mainWindow->showRecord(shownRecordFrom(tables.showPage, tables.showRecord));
    // Whether a screen reader follows the focus, learnt once the window is up.
    startScreenReaderWatch(&application);
    return application.exec();
}
