#include "ui/ProgramPage.h"

#include "BuildConfig.h"
#include "pages/TGroupBox.h"
#include "pages/TLabel.h"
#include "ui/Fonts.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// The counts' right edges stand this far right of their captions' left edges.
constexpr int countRightOfCaption = 222;

TLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour) {
    auto* label = new TLabel(parent);
    label->setFont(font);
    label->setFontColour(colour);
    label->setText(text);
    return label;
}

} // namespace

ProgramPage::ProgramPage(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet13"));

    auto* title =
        makeLabel(this, QStringLiteral("Brenk Rudida for FS2"), Fonts::programTitleFont(), toQColor(Colour::Navy));
    title->setObjectName(QStringLiteral("ProgramTitle"));
    title->setAutoSize(false);
    title->setGeometry(51, 11, 331, 49);

    auto* subtitle = makeLabel(this, QStringLiteral("Information utility"), Fonts::sansSerif(17, true),
                               toQColor(Colour::WindowText));
    subtitle->setObjectName(QStringLiteral("ProgramSubtitle"));
    subtitle->move(447, 12);

    auto* version = makeLabel(this, QString::fromLatin1(BuildConfig::VersionLine), Fonts::sansSerif(15, true),
                              toQColor(Colour::Desktop));
    version->setObjectName(QStringLiteral("ProgramVersion"));
    version->move(481, 44);

    auto* statistics = new TGroupBox(QStringLiteral(" Statistics "), this);
    statistics->setObjectName(QStringLiteral("GroupBox9"));
    statistics->setGeometry(56, 77, 289, 273);
    statistics->setFont(Fonts::sansSerif(13, false));
    QPalette boxColours = statistics->palette();
    boxColours.setColor(QPalette::WindowText, toQColor(Colour::Green));
    statistics->setPalette(boxColours);

    // In the box, Reels and Rods come before Floats and Feeders.
    for (Category category : statisticsOrder()) {
        const StatisticsRow& row = describe(category).statistics;
        auto* name = makeLabel(statistics, qtText(row.caption), Fonts::sansSerif(13, false), toQColor(Colour::Navy));
        name->setObjectName(QStringLiteral("Statistics") + qtText(row.caption));
        name->move(row.left, row.top);
        auto* count = new TLabel(statistics);
        count->setObjectName(qtText(row.countLabel));
        count->setFont(Fonts::sansSerif(13, false));
        count->setFontColour(toQColor(Colour::Teal));
        count->setAlignment(Qt::AlignRight);
        count->setGeometry(row.left + countRightOfCaption, row.top, 0, 0);
        count->setText(QStringLiteral("1000"));
        // Screen readers read the count after its category: "Lures 18".
        name->setBuddy(count);
        m_countLabels[std::size_t(category)] = count;
    }

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(427, 138, 185, 113);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);

    Button7 = new QPushButton(QString::fromUtf8(BuildConfig::WebsiteName), panel);
    Button7->setObjectName(QStringLiteral("Button7"));
    Button7->setGeometry(53, 72, 89, 25);

    Button1 = new QPushButton(QStringLiteral("Exit"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(576, 320, 75, 25);

    Button2 = new QPushButton(QStringLiteral("About"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(408, 320, 75, 25);

    // Below the designed controls, in the page's free row: the tables folder and the button that opens another.
    m_tablesFolder = new QLabel(this);
    m_tablesFolder->setObjectName(QStringLiteral("TablesFolder"));
    m_tablesFolder->setTextFormat(Qt::PlainText);
    m_tablesFolder->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_tablesFolder->setGeometry(56, 364, 494, 25);

    tablesButton = new QPushButton(QStringLiteral("Open Tables..."), this);
    tablesButton->setObjectName(QStringLiteral("TablesButton"));
    tablesButton->setGeometry(562, 364, 89, 25);
    tablesButton->setToolTip(QStringLiteral("Shows the tables of another folder"));

    // Focus order on the page: the website button, then Exit, then About; then the tables button below them.
    m_keyboardOrder = {Button7, Button1, Button2, tablesButton};
    for (std::size_t i = 1; i < m_keyboardOrder.size(); ++i) {
        setTabOrder(m_keyboardOrder[i - 1], m_keyboardOrder[i]);
    }
}

void ProgramPage::showTablesFolder(const QString& folder, bool samples) {
    const QString path = QDir::toNativeSeparators(folder);
    const QString lead = samples ? QStringLiteral("Sample tables: ") : QStringLiteral("Tables: ");
    // A long path loses its middle, where its folders matter least.
    const QFontMetrics metrics(m_tablesFolder->font());
    const int room = m_tablesFolder->width() - metrics.horizontalAdvance(lead);
    m_tablesFolder->setText(lead + metrics.elidedText(path, Qt::ElideMiddle, room));
    m_tablesFolder->setToolTip(path);
    m_tablesFolder->setAccessibleDescription(path);
    // The line is no keyboard stop: a screen reader tells it with the button that opens other tables.
    tablesButton->setAccessibleDescription(lead + path);
}
