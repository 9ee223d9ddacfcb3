#include "pages/ScreenReader.h"

#include <QAccessible>

// Qt's word on whether assistive tools listen, followed as it changes.
class ScreenReader::Activation : public QAccessible::ActivationObserver {
public:
    Activation()
        : m_active(QAccessible::isActive()) {
        QAccessible::installActivationObserver(this);
    }
    void accessibilityActiveChanged(bool active) override { m_active = active; }
    bool active() const { return m_active; }

private:
    bool m_active;
};

ScreenReader::ScreenReader()
    : m_activation(new Activation) {}

ScreenReader& ScreenReader::instance() {
    // Made once and kept to the end of the process: Qt holds on to its observers, and the pages
    // that follow it may outlive any owner.
    static ScreenReader* const reader = new ScreenReader;
    return *reader;
}

bool ScreenReader::listens() {
    return instance().m_activation->active();
}

bool ScreenReader::followsFocus() {
    return instance().m_followsFocus;
}

void ScreenReader::setFollowsFocus(bool follows) {
    if (follows == m_followsFocus) {
        return;
    }
    m_followsFocus = follows;
    emit followsFocusChanged(follows);
}
