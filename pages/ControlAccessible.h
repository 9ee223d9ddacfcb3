#pragma once

class QString;
class QWidget;

// Makes the page controls readable by screen readers: a label is static text that reads as
// drawn and is labelled by the caption whose buddy it is; a swatch is a graphic named by its
// caption that tells its colour; a picture box is a graphic named after its picture file.
namespace ControlAccessible {
void installFactory();

// These tell assistive tools what changed, and do nothing while none listens.
void textChanged(QWidget* label, const QString& shownBefore, const QString& shownNow);
void nameChanged(QWidget* control);
void descriptionChanged(QWidget* control);
} // namespace ControlAccessible
