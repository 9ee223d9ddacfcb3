/*
 * Works as a chain of asynchronous D-Bus calls: the session bus gives the address of the
 * accessibility bus, a private connection is opened to it, and the registry there is asked which
 * events have listeners. The chain starts over when the accessibility bus registers again, while a
 * registry signal repeats only the last question. The event names in the reply come down to one
 * yes or no, handed to ScreenReader. A failed or empty reply ends the chain and leaves the earlier
 * state as it was.
 */
#include "ui/AccessibilityBusWatch.h"

#include "pages/ScreenReader.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>

namespace {

const QString accessibilityBusService = QStringLiteral("org.a11y.Bus");
const QString registryService = QStringLiteral("org.a11y.atspi.Registry");
const QString registryPath = QStringLiteral("/org/a11y/atspi/registry");
const QString registryInterface = QStringLiteral("org.a11y.atspi.Registry");

// Calls `answered` with the reply to `call` once it comes; `context` going away drops it.
template <typename Answered> void whenAnswered(QObject* context, const QDBusPendingCall& call, Answered answered) {
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [answered](QDBusPendingCallWatcher* done) {
        // The watcher is still emitting its signal here, so its deletion waits for the event loop.
        done->deleteLater();
        answered(done->reply());
    });
}

} // namespace

AccessibilityBusWatch::AccessibilityBusWatch(QObject* parent)
    : QObject(parent) {}

void AccessibilityBusWatch::start() {
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) {
        return;
    }
    // The accessibility bus may come after the program: it is watched for, not started.
    auto* busComes =
        new QDBusServiceWatcher(accessibilityBusService, session, QDBusServiceWatcher::WatchForRegistration, this);
    connect(busComes, &QDBusServiceWatcher::serviceRegistered, this, [this] { askForBus(); });
    // A bus that is already up raises no registration signal, so it is asked for at once.
    askForBus();
}

void AccessibilityBusWatch::askForBus() {
    QDBusMessage getAddress = QDBusMessage::createMethodCall(accessibilityBusService, QStringLiteral("/org/a11y/bus"),
                                                             accessibilityBusService, QStringLiteral("GetAddress"));
    // A D-Bus call starts an activatable service by default, so without this the question itself
    // would launch the bus.
    getAddress.setAutoStartService(false);
    whenAnswered(this, QDBusConnection::sessionBus().asyncCall(getAddress), [this](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            watchRegistry(reply.arguments().constFirst().toString());
        }
    });
}

void AccessibilityBusWatch::watchRegistry(const QString& address) {
    if (m_bus.isConnected()) {
        // connectToBus returns the existing connection when its name is taken, whatever the
        // address, so the live one is given up first.
        QDBusConnection::disconnectFromBus(m_bus.name());
    }
    m_bus = QDBusConnection::connectToBus(address, QStringLiteral("brenk-rudida-accessibility-watch"));
    if (!m_bus.isConnected()) {
        return;
    }
    for (const QString& signal :
         {QStringLiteral("EventListenerRegistered"), QStringLiteral("EventListenerDeregistered")}) {
        m_bus.connect(registryService, registryPath, registryInterface, signal, this, SLOT(askForListeners()));
    }
    // Asked only after the signals are connected, so that a listener registering in between is not
    // missed.
    askForListeners();
}

void AccessibilityBusWatch::askForListeners() {
    QDBusMessage ask = QDBusMessage::createMethodCall(registryService, registryPath, registryInterface,
                                                      QStringLiteral("GetRegisteredEvents"));
    // Without a registry nobody listens yet; its first listener brings it, and the signal above.
    ask.setAutoStartService(false);
    whenAnswered(this, m_bus.asyncCall(ask), [this](const QDBusMessage& reply) { readListeners(reply); });
}

void AccessibilityBusWatch::readListeners(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return;
    }
    // An array of (bus name of the listener, event name).
    const auto listeners = reply.arguments().constFirst().value<QDBusArgument>();
    QStringList events;
    listeners.beginArray();
    while (!listeners.atEnd()) {
        QString listener;
        QString event;
        // `listeners` is const, which picks the overload that reads a structure; the non-const one
        // would begin writing.
        listeners.beginStructure();
        listeners >> listener >> event;
        listeners.endStructure();
        events << event;
    }
    listeners.endArray();
    // The full list is judged afresh, so following also ends once no focus listener remains; an
    // empty array gives false.
    ScreenReader::instance().setFollowsFocus(includeFocusEvents(events));
}

bool AccessibilityBusWatch::includeFocusEvents(const QStringList& events) {
    for (const QString& event : events) {
        // The registry keeps the names as they were asked for: "object:state-changed:focused",
        // or in the bus's own spelling, "Object:StateChanged:Focused".
        const QString name = event.toLower().remove(u'-');
        // The two broader names must match exactly: "object:state-changed:checked" becomes
        // "object:statechanged:checked", which begins with both yet says nothing of focus, and so
        // is passed over.
        if (name.startsWith(u"focus:") || name == u"object:" || name == u"object:statechanged" ||
            name.startsWith(u"object:statechanged:focused")) {
            return true;
        }
    }
    return false;
}
