/*
 * Puts one filter in front of Qt's accessibility updates. An event that reaches filter() is
 * dropped, taken over by a registered announcer, or passed by handOn() to the earlier handler or
 * the platform. The events that announceFocusSoon() sends come through the same filter, but a
 * child index of 0 or more keeps them from the announcers.
 */
#include "pages/AccessibleEvents.h"

#include "pages/ScreenReader.h"

#include <QAccessible>
#include <QWidget>
#include <vector>

namespace {

QAccessible::UpdateHandler handlerBefore = nullptr;
std::vector<AccessibleEvents::FocusAnnouncer> focusAnnouncers;

void filter(QAccessibleEvent* event);

void handOn(QAccessibleEvent* event) {
    if (handlerBefore) {
        handlerBefore(event);
        return;
    }
    // Without a handler Qt gives the event to the platform's bridge to assistive tools.
    QAccessible::installUpdateHandler(nullptr);
    // With filter() still installed this call would come straight back here and never end, so the
    // filter returns only afterwards.
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&filter);
}

bool changesWhatIsRead(QAccessible::Event kind) {
    switch (kind) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        return true;
    default:
        return false;
    }
}

void filter(QAccessibleEvent* event) {
    auto* widget = qobject_cast<QWidget*>(event->object());
    // isVisible() is also false under a hidden parent, so labels on a hidden page are covered.
    // Objects that are not widgets pass.
    if (widget && changesWhatIsRead(event->type()) && !widget->isVisible()) {
        return;
    }
    if (event->type() == QAccessible::Focus && event->child() < 0) {
        for (const AccessibleEvents::FocusAnnouncer announce : focusAnnouncers) {
            if (announce(event)) {
                return;
            }
        }
    }
    handOn(event);
}

} // namespace

namespace AccessibleEvents {

void install() {
    // A second install would save filter() as its own predecessor, and handOn() would then call it
    // forever.
    static const bool installed = [] {
        handlerBefore = QAccessible::installUpdateHandler(&filter);
        return true;
    }();
    (void)installed;
}

void addFocusAnnouncer(FocusAnnouncer announcer) {
    install();
    focusAnnouncers.push_back(announcer);
}

void announceFocusSoon(QWidget* widget, FocusedPart focusedPart) {
    // Set on the widget while its announcement waits.
    static constexpr char waiting[] = "brenkFocusAnnouncementWaiting";
    if (!ScreenReader::listens() || widget->property(waiting).toBool()) {
        return;
    }
    widget->setProperty(waiting, true);
    // With the widget as context, Qt drops the call if the widget is destroyed first.
    QMetaObject::invokeMethod(
        widget,
        [widget, focusedPart] {
            widget->setProperty(waiting, false);
            if (widget->hasFocus()) {
                QAccessibleEvent focus(widget, QAccessible::Focus);
                focus.setChild(focusedPart(widget));
                QAccessible::updateAccessibility(&focus);
            }
        },
        Qt::QueuedConnection);
}

} // namespace AccessibleEvents
