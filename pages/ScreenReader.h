#pragma once

#include <QObject>

// What the program knows of the assistive tools that read it. Two things are told apart:
// - assistive tools listen: Qt's accessibility is on, and the pages report what changes on them;
// - a screen reader follows the keyboard focus: the values of a page then become keyboard stops
//   after its list, so that a blind user can hear each of them with the keyboard alone.
// Qt says the first; the desktop's accessibility bus says the second (AccessibilityBusWatch).
// Tests may say either: QAccessible::setActive() for the first, once there is an instance, and
// setFollowsFocus() for the second.
class ScreenReader : public QObject {
    Q_OBJECT

public:
    static ScreenReader& instance();

    static bool listens();
    static bool followsFocus();
    void setFollowsFocus(bool follows);

signals:
    void followsFocusChanged(bool follows);

private:
    class Activation;

    ScreenReader();

    Activation* m_activation; // kept, as the instance is, to the end of the process
    bool m_followsFocus = false;
};
