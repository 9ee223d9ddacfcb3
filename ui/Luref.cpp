#include "ui/Luref.h"

#include "BuildConfig.h"
#include "app/core/AppError.h"
#include "app/core/FileNames.h"
#include "app/core/GameFolder.h"
#include "app/core/TablesFolder.h"
#include "pages/HookLink.h"
#include "pages/TLabel.h"
#include "tables/TableLoader.h"
#include "ui/DesignPalette.h"
#include "ui/Fonts.h"
#include "ui/ProgramPage.h"
#include "ui/Unit3.h"
#include "ui/WindowAccessible.h"

#include <QPushButton>
#include <QTabWidget>

namespace {} // namespace

TForm1::TForm1(PlatformServices services, const QString& programDir, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_programDirGiven(programDir) {
    Fonts::registerSubstitutes();
    setObjectName(QStringLiteral("Form1"));
    WindowAccessible::installFactory(); // before the caption: setting it makes the window's interface
    DesignPalette::applyTo(this);
    setWindowTitle(QString::fromLatin1(BuildConfig::MainWindowCaption));
    setFont(Fonts::windowFont());
    setFixedSize(683, 435);
    move(209, 200);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 683, 435);
    PageControl1->setFocusPolicy(Qt::NoFocus);
    PageControl1->setUsesScrollButtons(false);

    PageContext context;
    context.GameDir = &GameDir;
    context.FollowHookLink = [this](const QByteArray& reference, int pagesForward) {
        followHookLink(*PageControl1, pagesForward, *list(Category::Hooks), reference);
    };
    m_pages = createCategoryPages(PageControl1, context);
    m_programPage = new ProgramPage(PageControl1);
    for (Category category : pageOrder()) {
        if (category == Category::Baits) {
            PageControl1->addTab(m_programPage, QStringLiteral("Brenk Rudida"));
        }
        PageControl1->addTab(page(category), qtText(describe(category).tabCaption));
    }
    PageControl1->setCurrentWidget(m_programPage);

    connect(m_programPage->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(m_programPage->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(m_programPage->Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(m_programPage->tablesButton, &QPushButton::clicked, this, &TForm1::openTablesFolder);
    // The tables are read from the working folder.
    m_programPage->showTablesFolder(FileNames::currentFolder(), TablesFolder::holdsSamples(QStringLiteral(".")));

    FormCreate(this);
}

void TForm1::FormCreate(QObject*) {
    try {
        settleGameFolder();
        TackleCounts.fill(0);
        for (Category category : nameWidthOrder()) {
            list(category)->setColWidth0(describe(category).list.nameColumnWidth);
        }
        loadTables();
        writeCounts();
    } catch (const std::exception& error) {
        showStartupError(QString::fromUtf8(error.what()));
    }
}

void TForm1::settleGameFolder() {
    const GameFolderResult folder = ::settleGameFolder(m_programDirGiven, *m_services.folderChooser);
    IniFileName = folder.IniFileName;
    GameDir = folder.GameDir;
}

void TForm1::loadTables() {
    for (Category category : loadOrder()) {
        const CategoryDescription& description = describe(category);
        TStringGrid* grid = list(category);
        // Looked for in the working folder, in any letter case.
        const QString fileName = TablesFolder::tableFileIn(QStringLiteral("."), qtText(description.tableFile));
        TableLoader::LoadCategoryTable(FileNames::encode(fileName).toStdString(), description.columns, grid->Cells(),
                                       TackleCounts[std::size_t(category)]);
        grid->tableChanged();
        // The first record is selected through the second, so the page is filled for row 1, then row 0.
        const std::int32_t count = TackleCounts[std::size_t(category)];
        if (count >= 2) {
            grid->setRow(1);
            grid->setRow(0);
        } else if (count == 1) {
            bool canSelect = true;
            if (grid->OnSelectCell) {
                grid->OnSelectCell(grid, 0, 0, canSelect);
            }
        }
    }
}

void TForm1::writeCounts() {
    for (Category category : statisticsOrder()) {
        m_programPage->countLabel(category)->setText(QString::number(TackleCounts[std::size_t(category)]));
    }
}

void TForm1::showStartupError(const QString& message) {
    m_services.messageBox->showError(nullptr, QString::fromLatin1(BuildConfig::ApplicationTitle),
                                     messageWithFullStop(message));
}

void TForm1::Button1Click() {
    close();
}

void TForm1::Button2Click() {
    // Made when first asked for, owned by this window: nothing of it shows before, and making it
    // at start-up would only delay the window.
    if (!m_about) {
        m_about = new TForm3(this);
    }
    m_about->exec();
}

void TForm1::Button7Click() {
    m_services.urlOpener->openUrl(QString::fromUtf8(BuildConfig::WebsiteUrl));
}

void TForm1::openTablesFolder() {
    // The tables of a run are loaded once, at its start: other tables need a run of their own.
    const QString folder =
        m_services.folderChooser->ChooseFolder(QStringLiteral("Choose the folder that holds the FS2 tables"),
                                               GameDir.isEmpty() ? chooserStartFolder() : GameDir);
    if (folder.isEmpty()) {
        return;
    }
    if (!m_services.programStarter->startOn(folder)) {
        m_services.messageBox->showError(this, QString::fromLatin1(BuildConfig::ApplicationTitle),
                                         QStringLiteral("Unable to start the program on %1.").arg(folder));
        return;
    }
    close();
}
