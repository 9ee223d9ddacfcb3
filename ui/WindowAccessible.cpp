#include "ui/WindowAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* windowFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TForm1") && object->isWidgetType()) {
        // A window's name is its caption.
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

namespace WindowAccessible {

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(windowFactory);
        return true;
    }();
    (void)installed;
}

} // namespace WindowAccessible
