// The floor of the start-up benchmark: a window of the main window's size that draws one line of
// text in the windows' font, found as the program finds it, and ends its process as soon as it has
// painted once. What every program that shows text pays: Qt, the font configuration and one font.
#include "ui/FontFamilies.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class TextWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawText(QPoint(8, 20), QStringLiteral("Brenk Rudida for FS2"));
        // Start-up ends here: what the process would do after it (tearing the window down) is not timed.
        QTimer::singleShot(0, [] { std::_Exit(0); });
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList families = FontFamilies::msSansSerif();
    FontFamilies::insertSubstitutions(families);
    QFont font(FontFamilies::firstInstalled(families));
    font.setPixelSize(FontFamilies::windowPixelSize);
    TextWindow window;
    window.setFont(font);
    window.resize(683, 435);
    window.show();
    return application.exec();
}
