#include "ui/ScreenReaderWatch.h"

#include "ui/AccessibilityBusWatch.h"

void startScreenReaderWatch(QObject* parent) {
    auto* watch = new AccessibilityBusWatch(parent);
    watch->start();
}
