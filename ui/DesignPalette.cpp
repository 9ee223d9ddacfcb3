#include "ui/DesignPalette.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace DesignPalette {

QPalette palette() {
    // The style's standard palette stays light whatever colours the desktop gives the
    // application palette; where the desktop leaves Qt its own light colours, the two are the same.
    QPalette colours = QApplication::style()->standardPalette();
    // Every role is the design's: none is left to follow the application palette.
    colours.setResolveMask(~QPalette::ResolveMask(0));
    return colours;
}

void applyTo(QWidget* window) {
    window->setPalette(palette());
}

} // namespace DesignPalette
