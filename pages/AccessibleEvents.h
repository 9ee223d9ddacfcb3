#pragma once

class QAccessibleEvent;
class QWidget;

// What assistive tools hear from Qt goes through here first. Qt reports every change of a
// widget's name or description, shown or not, and every widget that takes the focus; a screen
// reader that hears of a hundred labels named while a page is being built falls behind and drops
// the focus changes that follow. So:
// - a change of a widget's name, description or text is passed on only while the widget is shown:
//   a widget that is not shown is read afresh when it is;
// - the focus of a widget that stands for its parts (a list, the tab row) may be announced as the
//   focus of the part that the user is on.
namespace AccessibleEvents {

// Once is enough; the controls that need it call it when they are made.
void install();

// Asked first of each focus event of a whole widget. It returns true when it has told assistive
// tools what to announce instead; the event then goes no further.
using FocusAnnouncer = bool (*)(QAccessibleEvent* event);
void addFocusAnnouncer(FocusAnnouncer announcer);

// Tells assistive tools, once the event loop comes round, that the part `focusedPart(widget)`
// of `widget` has the focus, if the widget has it then; several calls before that tell it once.
// Waiting lets a widget that holds the focus for a moment only (the tab row, while one page is
// hidden and the next not yet shown) go unannounced, and one that takes the focus and moves to
// another part in one step (the hook link: the Hooks list takes the focus, then the hook is
// chosen) be announced once, as it ends.
using FocusedPart = int (*)(const QWidget* widget);
void announceFocusSoon(QWidget* widget, FocusedPart focusedPart);

} // namespace AccessibleEvents
