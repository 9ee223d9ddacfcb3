#include "ui/zast2.h"

#include "pages/TLabel.h"
#include "pages/categories/Colour.h"
#include "ui/DesignPalette.h"
#include "ui/Fonts.h"
#include "ui/WindowAccessible.h"
#include "ui/WindowSystemHints.h"

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint) {
    Fonts::registerSubstitutes();
    setObjectName(QStringLiteral("Form2"));
    WindowAccessible::installFactory(); // before the caption: setting it makes the window's interface
    DesignPalette::applyTo(this);
    setWindowTitle(QString());
    // It has no caption for the window manager to show, but screen readers name it all the same.
    setAccessibleName(QStringLiteral("Brenk Rudida"));
    setAccessibleDescription(QStringLiteral("Wait... Loading"));
    setFixedSize(408, 171);
    move(110, 134);
    setCursor(Qt::WaitCursor);

    auto* title = new TLabel(this);
    title->setObjectName(QStringLiteral("SplashTitle"));
    title->setFont(Fonts::programTitleFont());
    title->setFontColour(toQColor(Colour::Navy));
    title->setAutoSize(false);
    title->setGeometry(35, 35, 331, 49);
    title->setText(QStringLiteral("Brenk Rudida for FS2"));

    auto* wait = new TLabel(this);
    wait->setObjectName(QStringLiteral("SplashWait"));
    wait->setFont(Fonts::sansSerif(16, true));
    wait->setAutoSize(false);
    wait->setGeometry(143, 109, 123, 20);
    wait->setText(QStringLiteral("Wait... Loading"));

    // The flags above leave out the title bar and its buttons; the window manager still has to
    // be told to keep a frame and to show no caption.
    WindowSystemHints::showBareDialogFrame(*this);
    WindowSystemHints::showNoCaption(*this);
}
