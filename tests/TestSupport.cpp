/*
 * Sets up throwaway folders for a test and drives the main window in them. The constructor swaps
 * the working folder and environment variables, which belong to the whole process, and the
 * destructor puts them back, so fixtures may nest but not overlap. Tests write tables and settings
 * first, then create the window; the free functions build its pages, read labels and click rows. A
 * QVERIFY that fails in a helper here marks the test failed but returns from that helper only.
 */
#include "TestSupport.h"

#include "app/core/GameFolder.h"
#include "pages/TLabel.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTabWidget>
#include <QTest>

ProgramFixture::ProgramFixture()
    : m_previousWorkingDir(QDir::currentPath()) {
    QDir root(m_root.path());
    root.mkpath(QStringLiteral("tables"));
    root.mkpath(QStringLiteral("program"));
    root.mkpath(QStringLiteral("game"));
    root.mkpath(QStringLiteral("home"));
    QDir::setCurrent(tablesDir());
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "WINEPREFIX"}) {
        // An unset variable is kept as a null QByteArray, one set to nothing as an empty one; the
        // destructor tells them apart by isNull.
        m_previousEnvironment.append({name, qgetenv(name)});
        qunsetenv(name);
    }
    qputenv("HOME", QFile::encodeName(m_root.filePath(QStringLiteral("home"))));
}

ProgramFixture::~ProgramFixture() {
    // The process leaves the temporary folder before m_root, destroyed after this body, removes
    // it; Windows refuses to delete a current folder.
    QDir::setCurrent(m_previousWorkingDir);
    for (const auto& [name, value] : m_previousEnvironment) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
}

QString ProgramFixture::tablesDir() const {
    return m_root.filePath(QStringLiteral("tables"));
}

QString ProgramFixture::programDir() const {
    return m_root.filePath(QStringLiteral("program"));
}

QString ProgramFixture::gameDir() const {
    return m_root.filePath(QStringLiteral("game"));
}

void ProgramFixture::writeTable(const QString& name, const QString& countLine, const QStringList& cells) {
    QFile file(QDir(tablesDir()).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(countLine.toUtf8() + "\r\n");
    for (const QString& cell : cells) {
        file.write(cell.toUtf8() + "\r\n");
    }
}

void ProgramFixture::writeRecords(const QString& name, int columns, const QList<QStringList>& records) {
    QStringList cells;
    for (int column = 0; column < columns; ++column) {
        for (const QStringList& record : records) {
            // A record that is too short gives a blank line here, which keeps the later cells in
            // their places.
            cells << record.value(column);
        }
    }
    writeTable(name, QString::number(records.size()), cells);
}

void ProgramFixture::writeEmptyTables() {
    for (int i = 0; i < CategoryCount; ++i) {
        writeTable(qtText(describe(Category(i)).tableFile), QStringLiteral("0"));
    }
}

void ProgramFixture::writeGameFile(const QString& relativePath, const QByteArray& bytes) {
    const QString path = QDir(gameDir()).filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void ProgramFixture::installGame() {
    writeGameFile(QStringLiteral("fishsim2.exe"), {});
    QFile settings(QDir(programDir()).filePath(QStringLiteral("fsinfo.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[app]\r\nfs2path=" + gameDir().toUtf8() + "\r\n");
}

void ProgramFixture::useSampleData() {
    const QDir sample(QStringLiteral(BRENK_SAMPLE_DIR));
    const QDir sampleTables(sample.filePath(QStringLiteral("tables")));
    for (const QString& name : sampleTables.entryList(QDir::Files)) {
        const QString copy = QDir(tablesDir()).filePath(name);
        // QFile::copy does not overwrite, so a table written earlier under this name has to go
        // first.
        QFile::remove(copy);
        QVERIFY(QFile::copy(sampleTables.filePath(name), copy));
    }
    QFile settings(QDir(programDir()).filePath(QStringLiteral("fsinfo.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // The game folder is the sample itself, not a copy, so files from writeGameFile are not in it.
    // Opening for writing truncates, so the later of this and installGame decides the path.
    settings.write("[app]\r\nfs2path=" + sample.filePath(QStringLiteral("game")).toUtf8() + "\r\n");
}

std::unique_ptr<TForm1> ProgramFixture::createMainWindow() {
    // The services point into this fixture's fakes, so the fixture must outlive the window.
    return std::make_unique<TForm1>(fakes.services(), programDirFrom(programDir()));
}

void buildPages(QWidget* root) {
    // findChildren leaves out the root itself, which may be a page.
    if (auto* page = qobject_cast<CategoryPage*>(root)) {
        page->ensureBuilt();
    }
    for (CategoryPage* page : root->findChildren<CategoryPage*>()) {
        page->ensureBuilt();
    }
}

QString shownText(QWidget* root, const char* labelName) {
    buildPages(root);
    auto* label = root->findChild<TLabel*>(QString::fromLatin1(labelName));
    // A missing label gives a text naming it, so a comparison fails readably instead of crashing.
    return label ? label->displayText() : QStringLiteral("<no label %1>").arg(QString::fromLatin1(labelName));
}

QByteArray pictureBytes(const QColor& colour, const char* format, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

void pick(TForm1* window, const QString& listName, int row) {
    auto* list = window->findChild<TStringGrid*>(listName);
    QVERIFY(list);
    // The list's parent must be the tab page itself, and it comes to the front before the click,
    // which needs a laid-out, visible list.
    window->PageControl1->setCurrentWidget(list->parentWidget());
    if (!window->isVisible()) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(row).center());
}
