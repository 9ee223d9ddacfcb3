#pragma once

#include "pages/Pages.h"
#include "ui/BrenkStringGrid1.h"
#include "ui/PlatformServices.h"

#include <QByteArray>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

class QAction;
class QTabWidget;
class ProgramPage;
class RecordTableAccess;
class TForm3;

// The main window: the page control with the ten tackle pages and the program page.
//
// Its creation runs FormCreate, which settles the game folder, loads the ten
// table files and fills every page with its first record.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // `programDir` is the executable's folder with its trailing separator; the tables
    // are read from the working folder.
    TForm1(PlatformServices services, const QString& programDir, QWidget* parent = nullptr);

    // The About window to show instead of one of its own (tests give theirs).
    void setAboutWindow(TForm3* about) { m_about = about; }

    CategoryPage* page(Category category) const { return m_pages[std::size_t(category)]; }
    TStringGrid* list(Category category) const { return page(category)->list(); }
    // The ways into the table window of every record, and the window once opened.
    RecordTableAccess* recordTables() const { return m_recordTables; }

    QString IniFileName;
    QString GameDir;
    std::array<std::int32_t, CategoryCount> TackleCounts{};

    QTabWidget* PageControl1 = nullptr;

    void Button1Click();
    void Button2Click();
    void Button7Click();
    // Asks for another tables folder and starts the program anew on it.
    void openTablesFolder();

    // The page in front and the record selected on it, for a program started anew on the same tables to show
    // again: the record by its name, as its table holds it, and its place among the records of that name.
    struct ShownRecord {
        std::optional<Category> category; // none: the program page
        QByteArray name;
        int occurrence = 0; // from 1; 0: no record
    };
    ShownRecord shownRecord() const;
    // Brings that page to the front and selects the record of that name as the program selects a row: the n-th
    // of the name, else its first; where the table holds none of that name, the selection stays as it is.
    void showRecord(const ShownRecord& shown);
    // Starts the program anew on the tables of its folder, showing the page and record that this window shows,
    // and closes this window (F5).
    void reloadTables();
    QAction* reloadAction = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(QObject* Sender);
    // Keyboard use: the tab row is a keyboard stop after the shown page's own stops, and a page
    // that is shown gives its first stop (its list, or the program page's first button) the focus.
    void setUpKeyboard();
    void focusShownPage();
    void settleGameFolder();
    void loadTables();
    void writeCounts();
    void showStartupError(const QString& message);

    PlatformServices m_services;
    QString m_programDirGiven;
    std::array<CategoryPage*, CategoryCount> m_pages{};
    ProgramPage* m_programPage = nullptr;
    RecordTableAccess* m_recordTables = nullptr;
    TForm3* m_about = nullptr;
};

// A shown record as options of the window's command line, and back from them (the program page when they name
// no page).
QStringList shownRecordOptions(const TForm1::ShownRecord& shown);
TForm1::ShownRecord shownRecordFrom(const QString& page, const QString& record);
