#pragma once

class QString;
class QWidget;

// Makes the page controls readable by screen readers: a label is static text that reads as
// drawn and is labelled by the caption whose buddy it is; a swatch is a graphic named by its
// caption that tells its colour; a picture box is a graphic named after its picture file.
namespace ControlAccessible {
void installFactory();

// Whether assistive tools hear of changes to `control`: only while they listen, and only while it
// is shown. A page that is not shown changes only at start-up, before anything read it, and is read
// afresh when it is shown.
bool reportsChangesOf(const QWidget* control);

// These tell assistive tools what changed, once for each change of what the control shows, and do
// nothing while none hears of it: a label's text reads as its name, so a change of the text is a
// change of the name.
void textChanged(QWidget* label, const QString& shownBefore, const QString& shownNow);
void nameChanged(QWidget* control);
void descriptionChanged(QWidget* control);
} // namespace ControlAccessible
