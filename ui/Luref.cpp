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
#include "ui/PageControlAccessible.h"
#include "ui/ProgramPage.h"
#include "ui/Unit3.h"
#include "ui/WindowAccessible.h"
#include "ui/records/RecordTableAccess.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

TForm1::TForm1(PlatformServices services, const QString& programDir, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_programDirGiven(programDir) {
    Fonts::registerSubstitutes();
    setObjectName(QStringLiteral("Form1"));
    WindowAccessible::installFactory(); // before the caption: setting it makes the window's interface
    PageControlAccessible::installFactory();
    DesignPalette::applyTo(this);
    setWindowTitle(QString::fromLatin1(BuildConfig::MainWindowCaption));
    setFont(Fonts::windowFont());
    setFixedSize(683, 435);
    move(209, 200);
    m_recordTables = new RecordTableAccess(*this); // before the pages, whose tables its window reads

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 683, 435);
    PageControl1->setFocusPolicy(Qt::NoFocus);
    PageControl1->setUsesScrollButtons(false);

    PageContext context;
    context.gameDir = &GameDir;
    context.followHookLink = [this](const QByteArray& reference, int pagesForward) {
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
    reloadAction = new QAction(QStringLiteral("Reload Tables"), this);
    reloadAction->setObjectName(QStringLiteral("reloadAction"));
    reloadAction->setShortcut(QKeySequence(Qt::Key_F5));
    reloadAction->setShortcutContext(Qt::WindowShortcut);
    addAction(reloadAction);
    connect(reloadAction, &QAction::triggered, this, &TForm1::reloadTables);
    // The tables are read from the working folder.
    m_programPage->showTablesFolder(FileNames::currentFolder(), TablesFolder::holdsSamples(QStringLiteral(".")));
    setUpKeyboard();
    m_recordTables->addWaysIn(*m_programPage);
    // Each list's context menu also loads the tables again.
    for (Category category : pageOrder()) {
        page(category)->list()->addAction(reloadAction);
    }

    FormCreate(this);
}

void TForm1::setUpKeyboard() {
    // The tab row is a keyboard stop, where the arrow keys move between the pages, as in the page
    // controls of other programs; the page control itself is none.
    QTabBar* tabs = PageControl1->tabBar();
    tabs->setFocusPolicy(Qt::TabFocus);
    // Each page's stops stand together in the focus chain; the tab row comes after the program
    // page's buttons, so that the first of them has the focus when the window first shows.
    setTabOrder(m_programPage->keyboardOrder().back(), tabs);
    focusShownPage();
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::focusShownPage);
    // A click on a tab gives the page the focus, even while the tab row has it.
    tabs->installEventFilter(this);
}

void TForm1::focusShownPage() {
    // The arrow keys on the tab row leave the focus there, to move on.
    if (PageControl1->tabBar()->hasFocus()) {
        return;
    }
    QWidget* shown = PageControl1->currentWidget();
    if (auto* page = qobject_cast<CategoryPage*>(shown)) {
        page->list()->setFocus(Qt::OtherFocusReason);
    } else if (shown == m_programPage) {
        m_programPage->keyboardOrder().front()->setFocus(Qt::OtherFocusReason);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PageControl1->tabBar() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        PageControl1->tabBar()->clearFocus();
        focusShownPage();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused push button, as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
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
        TableLoader::LoadCategoryTable(FileNames::encode(fileName).toStdString(), description.columns, grid->cells(),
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

TForm1::ShownRecord TForm1::shownRecord() const {
    ShownRecord shown;
    const auto* page = qobject_cast<const CategoryPage*>(PageControl1->currentWidget());
    if (!page) {
        return shown;
    }
    for (Category category : pageOrder()) {
        if (this->page(category) == page) {
            shown.category = category;
        }
    }
    const TStringGrid* grid = page->list();
    const std::string_view name = grid->cells().cell(0, grid->row());
    shown.name = QByteArray(name.data(), qsizetype(name.size()));
    CategoryTable::ColumnReader names = grid->cells().readColumn(0);
    for (int row = 0; row <= grid->row(); ++row) {
        shown.occurrence += names.next() == name ? 1 : 0;
    }
    return shown;
}

void TForm1::showRecord(const ShownRecord& shown) {
    if (!shown.category) {
        return;
    }
    PageControl1->setCurrentWidget(page(*shown.category));
    if (shown.occurrence < 1) {
        return;
    }
    TStringGrid* grid = list(*shown.category);
    const std::string_view name(shown.name.constData(), std::size_t(shown.name.size()));
    CategoryTable::ColumnReader names = grid->cells().readColumn(0);
    int first = -1;
    int seen = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (names.next() != name) {
            continue;
        }
        first = first < 0 ? row : first;
        if (++seen == shown.occurrence) {
            grid->setRow(row);
            return;
        }
    }
    if (first >= 0) {
        grid->setRow(first);
    }
}

void TForm1::reloadTables() {
    const QString folder = FileNames::currentFolder();
    if (!m_services.programStarter->startOn(folder, shownRecordOptions(shownRecord()))) {
        m_services.messageBox->showError(this, QString::fromLatin1(BuildConfig::ApplicationTitle),
                                         QStringLiteral("Unable to start the program on %1.").arg(folder));
        return;
    }
    close();
}

QStringList shownRecordOptions(const TForm1::ShownRecord& shown) {
    if (!shown.category) {
        return {};
    }
    QStringList options{QStringLiteral("--show-page"), qtText(describe(*shown.category).key)};
    if (shown.occurrence > 0) {
        // As text that any command line carries, whatever bytes the name holds.
        options << QStringLiteral("--show-record")
                << QString::number(shown.occurrence) + u':' + QString::fromLatin1(shown.name.toPercentEncoding());
    }
    return options;
}

TForm1::ShownRecord shownRecordFrom(const QString& page, const QString& record) {
    TForm1::ShownRecord shown;
    if (const CategoryDescription* category = findCategory(page.toStdString())) {
        shown.category = category->category;
    }
    const qsizetype colon = record.indexOf(u':');
    bool ok = false;
    const int occurrence = record.left(colon).toInt(&ok);
    if (colon > 0 && ok && occurrence > 0) {
        shown.occurrence = occurrence;
        shown.name = QByteArray::fromPercentEncoding(record.mid(colon + 1).toLatin1());
    }
    return shown;
}

void TForm1::openTablesFolder() {
    // The tables of a run are loaded once, at its start: other tables need a run of their own.
    const QString folder =
        m_services.folderChooser->ChooseFolder(QStringLiteral("Choose the folder that holds the FS2 tables"),
                                               GameDir.isEmpty() ? chooserStartFolder() : GameDir);
    if (folder.isEmpty()) {
        return;
    }
    if (!m_services.programStarter->startOn(folder, {})) {
        m_services.messageBox->showError(this, QString::fromLatin1(BuildConfig::ApplicationTitle),
                                         QStringLiteral("Unable to start the program on %1.").arg(folder));
        return;
    }
    close();
}
