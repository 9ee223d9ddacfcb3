/*
 * Starts an accessibility bus watch as a child of the given parent.
 */
#include "ui/AccessibilityBusWatch.h"
#include "ui/ScreenReaderWatch.h"

void startScreenReaderWatch(QObject* parent) {
    auto* watch = new AccessibilityBusWatch(parent);
    watch->start();
}
