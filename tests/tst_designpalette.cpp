// Under a dark desktop theme the program's windows keep the light face their text colours were
// chosen for, while Qt's own dialogs follow the desktop.
#include "TestSupport.h"
#include "pages/TLabel.h"
#include "ui/DesignPalette.h"
#include "ui/PlatformServices.h"
#include "ui/Unit3.h"
#include "ui/zast2.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// A dark theme's colours, as a dark desktop gives them to the application.
QPalette darkDesktop() {
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

// How many pixels of `shot` are drawn in `colour`, or nearly so where text is smoothed.
int pixelsNear(const QImage& shot, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                                 std::abs(pixel.blue() - colour.blue());
            count += distance <= 48;
        }
    }
    return count;
}

// The control `name` as the window shows it: "main" (with `page` in front), "splash" or "about".
QImage shotOf(const QString& windowKind, const QString& page, const QString& name) {
    ProgramFixture fixture;
    fixture.useSampleData();
    std::unique_ptr<QWidget> window;
    if (windowKind == QLatin1String("main")) {
        auto main = fixture.createMainWindow();
        main->PageControl1->setCurrentWidget(control<QWidget>(main.get(), page));
        window = std::move(main);
    } else if (windowKind == QLatin1String("splash")) {
        window = std::make_unique<TForm2>();
    } else {
        window = std::make_unique<TForm3>();
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        return {};
    }
    QWidget* shown = control<QWidget>(window.get(), name);
    return window->grab(QRect(shown->mapTo(window.get(), QPoint(0, 0)), shown->size())).toImage();
}

// The face of the modal dialog that `open` shows, read while it is up; the dialog is then closed.
QColor faceOfDialog(const std::function<void()>& open) {
    QColor face;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&face, &poll] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            poll.stop();
            face = dialog->palette().color(QPalette::Window);
            dialog->close();
        }
    });
    poll.start(10);
    open();
    return face;
}

} // namespace

class TestDesignPalette : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_desktop = QApplication::palette();
        QApplication::setPalette(darkDesktop());
    }
    void cleanupTestCase() { QApplication::setPalette(m_desktop); }

    // A control grabbed under the dark theme looks as under the light one: its text in the
    // designed colour, on the light face.
    void windowsKeepTheDesignedColours_data() {
        QTest::addColumn<QString>("windowKind");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("textColour");
        QTest::newRow("Lures caption") << "main"
                                       << "TabSheet1"
                                       << "Label218" << QColor(0, 0, 128);
        QTest::newRow("Lures value") << "main"
                                     << "TabSheet1"
                                     << "Label223" << QColor(Qt::black);
        QTest::newRow("Lures list") << "main"
                                    << "TabSheet1"
                                    << "StringGrid1" << QColor(Qt::black);
        QTest::newRow("record count") << "main"
                                      << "TabSheet13"
                                      << "Label258" << QColor(0, 128, 128);
        QTest::newRow("splash title") << "splash" << QString() << "SplashTitle" << QColor(0, 0, 128);
        QTest::newRow("About text") << "about" << QString() << "Memo1" << QColor(Qt::black);
    }
    void windowsKeepTheDesignedColours() {
        QFETCH(QString, windowKind);
        QFETCH(QString, page);
        QFETCH(QString, name);
        QFETCH(QColor, textColour);
        const QImage underDarkTheme = shotOf(windowKind, page, name);
        QVERIFY(!underDarkTheme.isNull());
        QVERIFY(pixelsNear(underDarkTheme, textColour) > 0);

        QApplication::setPalette(DesignPalette::palette());
        const QImage underLightTheme = shotOf(windowKind, page, name);
        QApplication::setPalette(darkDesktop());
        QCOMPARE(underDarkTheme, underLightTheme);
    }

    // The folder chooser and the error box are Qt's and follow the desktop, beside our windows.
    void dialogsFollowTheDesktop() {
#ifdef Q_OS_WIN
        QSKIP("Windows has the shell's folder browser, which the system draws");
#endif
        ProgramFixture fixture;
        fixture.writeEmptyTables();
        auto window = fixture.createMainWindow();
        const QColor desktopFace = darkDesktop().color(QPalette::Window);
        QCOMPARE(QApplication::palette().color(QPalette::Window), desktopFace);
        QCOMPARE(faceOfDialog([&window] { QtMessageBox().showError(window.get(), "title", "text"); }), desktopFace);
        QCOMPARE(faceOfDialog([] { QtFolderChooser().ChooseFolder("instruction", QDir::tempPath()); }), desktopFace);
    }

private:
    QPalette m_desktop;
};

QTEST_MAIN(TestDesignPalette)
#include "tst_designpalette.moc"
