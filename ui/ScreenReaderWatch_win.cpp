/*
 * Copies the Windows screen reader flag into ScreenReader, once when the watch is created and
 * again whenever a settings message announces that the flag was set.
 */
#include "pages/ScreenReader.h"
#include "ui/ScreenReaderWatch.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <windows.h>

namespace {

// Screen readers set the system's flag while they run (SPI_SETSCREENREADER) and the system tells every window.
bool screenReaderRunning() {
    // A query that fails counts as no screen reader running.
    BOOL running = FALSE;
    return ::SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

class ScreenReaderFlagWatch : public QObject, public QAbstractNativeEventFilter {
public:
    // The application object must already exist, since the filter is installed on it.
    explicit ScreenReaderFlagWatch(QObject* parent)
        : QObject(parent) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        ScreenReader::instance().setFollowsFocus(screenReaderRunning());
    }
    ~ScreenReaderFlagWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override {
        Q_UNUSED(result);
        const auto* msg = static_cast<const MSG*>(message);
        // The event type is tested before any field of the message is read. The message serves
        // only as a prompt: the flag itself is queried afresh.
        if (eventType == "windows_generic_MSG" && msg->message == WM_SETTINGCHANGE &&
            msg->wParam == SPI_SETSCREENREADER) {
            ScreenReader::instance().setFollowsFocus(screenReaderRunning());
        }
        // False lets the message travel on to Qt and the windows.
        return false;
    }
};

} // namespace

void startScreenReaderWatch(QObject* parent) {
    new ScreenReaderFlagWatch(parent);
}
