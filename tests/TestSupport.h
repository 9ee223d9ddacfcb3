#pragma once

#include "ui/Luref.h"
#include "ui/PlatformServices.h"

#include <QColor>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <utility>

// Records error boxes instead of showing them.
class FakeMessageBox : public MessageBoxService {
public:
    void showError(QWidget*, const QString& title, const QString& text) override {
        titles << title;
        messages << text;
    }
    QStringList titles;
    QStringList messages;
};

// Answers the folder chooser with a prepared folder, or empty text for cancel.
class FakeFolderChooser : public FolderChooser {
public:
    QString ChooseFolder(const QString& instruction, const QString& startFolder) override {
        instructions << instruction;
        startFolders << startFolder;
        return answer;
    }
    QString answer;
    QStringList instructions;
    QStringList startFolders;
};

class FakeUrlOpener : public UrlOpener {
public:
    void openUrl(const QString& address) override { opened << address; }
    QStringList opened;
};

// Records the folders the program was to be started anew on.
class FakeProgramStarter : public ProgramStarter {
public:
    bool startOn(const QString& tablesFolder, const QStringList& options) override {
        startedOn << tablesFolder;
        startOptions << options;
        return starts;
    }
    bool starts = true;
    QStringList startedOn;
    QList<QStringList> startOptions;
};

struct FakeServices {
    FakeMessageBox messageBox;
    FakeFolderChooser folderChooser;
    FakeUrlOpener urlOpener;
    FakeProgramStarter programStarter;
    PlatformServices services() { return {&messageBox, &folderChooser, &urlOpener, &programStarter}; }
};

// A temporary working folder for table files, a program folder and a game folder.
// The process works in the table folder while the fixture lives, with a home folder of its own and no
// XDG_CONFIG_HOME or WINEPREFIX, so that no user's own settings or Wine prefix take part.
class ProgramFixture {
public:
    ProgramFixture();
    ~ProgramFixture();
    ProgramFixture(const ProgramFixture&) = delete;
    ProgramFixture& operator=(const ProgramFixture&) = delete;

    QString tablesDir() const;
    QString programDir() const;
    QString gameDir() const;

    // Writes a table file: the count line, then one line per cell (CR LF ends).
    void writeTable(const QString& name, const QString& countLine, const QStringList& cells = {});
    // Writes a table of `columns` columns whose cells are given row by row (each row's cells in column order).
    void writeRecords(const QString& name, int columns, const QList<QStringList>& records);
    // Writes every table file with a count of 0.
    void writeEmptyTables();
    // Writes a file into the game folder, creating folders as needed.
    void writeGameFile(const QString& relativePath, const QByteArray& bytes);
    // Lets the game folder be found through the settings file.
    void installGame();
    // Copies our sample tables into the table folder and lets the sample game folder be found.
    void useSampleData();

    // Creates the main window in this fixture, as start-up does.
    std::unique_ptr<TForm1> createMainWindow();

    FakeServices fakes;

private:
    QTemporaryDir m_root;
    QString m_previousWorkingDir;
    QList<std::pair<const char*, QByteArray>> m_previousEnvironment;
};

// Builds every category page under `root`, as showing each would: a page's controls beside its list
// are made when it is first shown.
void buildPages(QWidget* root);

// The text of a page's label as it shows it.
QString shownText(QWidget* root, const char* labelName);

// Brings the list's page to the front and presses the mouse on `row`, as a user picks a record.
void pick(TForm1* window, const QString& listName, int row);

// The window's control of that name and type; a missing one ends the test run.
template <typename Control> Control* control(QWidget* window, const QString& name) {
    buildPages(window);
    auto* found = window->findChild<Control*>(name);
    if (!found) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

// A picture file of one colour in the given format ("JPG", "BMP", "PNG").
QByteArray pictureBytes(const QColor& colour, const char* format, QSize size = {40, 30});
