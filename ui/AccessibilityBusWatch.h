#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusMessage;

// Learns from the desktop's accessibility bus whether a screen reader follows the keyboard
// focus, and tells ScreenReader. A screen reader asks the bus's registry for the focus events of
// every program; the registry tells who asks for which events, and when that changes.
// Without a session bus or an accessibility bus it learns nothing, and nothing changes.
class AccessibilityBusWatch : public QObject {
    Q_OBJECT

public:
    explicit AccessibilityBusWatch(QObject* parent = nullptr);

    // Asks the session bus for the accessibility bus, without waiting for the answer, and again
    // whenever one comes; it never starts one.
    void start();

    // Whether the events that assistive tools listen for (as the registry names them, such as
    // "focus:" or "object:state-changed:focused") include those a screen reader follows the focus by.
    static bool includeFocusEvents(const QStringList& events);

private slots:
    // Named as a slot: the bus connects its signals by name.
    void askForListeners();

private:
    void askForBus();
    void watchRegistry(const QString& address);
    void readListeners(const QDBusMessage& reply);

    QDBusConnection m_bus{QString()};
};
