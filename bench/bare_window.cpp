// The floor of the start-up benchmark: a bare Qt window of the main window's size, which ends
// its process as soon as it has painted once.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class BareWindow : public QWidget {
protected:
    // Start-up ends here: what the process would do after it (tearing the window down) is not timed.
    void paintEvent(QPaintEvent*) override {
        QTimer::singleShot(0, [] { std::_Exit(0); });
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    BareWindow window;
    window.resize(683, 435);
    window.show();
    return application.exec();
}
