/*
 * Supplies accessibility interfaces for the application object and for certain window classes,
 * matched by class name in a factory that is registered once.
 */
#include "ui/WindowAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

// The application, named by its title.
class ApplicationInterface : public QAccessibleApplication {
public:
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return QStringLiteral("Brenk Rudida");
        }
        return QAccessibleApplication::text(kind);
    }
};

QAccessibleInterface* windowFactory(const QString& className, QObject* object) {
    // Qt tries a class's own name first and then those of its base classes, so windows derived
    // from these match too. A name alone does not prove that the object is a widget, hence the
    // type test before the cast.
    if ((className == QLatin1String("TForm1") || className == QLatin1String("TForm2") ||
         className == QLatin1String("RecordTableWindow") || className == QLatin1String("CompareWindow")) &&
        object->isWidgetType()) {
        // A window's name is its caption, or the name it is given.
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (className == QLatin1String("QApplication")) {
        return new ApplicationInterface;
    }
    // Null leaves every other object to Qt's remaining factories.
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
