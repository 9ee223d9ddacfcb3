#include "ui/ProgramPage.h"

#include "BuildConfig.h"
#include "pages/Colours.h"
#include "pages/TGroupBox.h"
#include "pages/TLabel.h"
#include "ui/Fonts.h"

#include <QFrame>
#include <QPushButton>

namespace {

struct StatisticsRow {
    int top;
    const char* caption;
    const char* countLabel;
    int left; // name column; the Floats and Feeders rows sit a pixel further left
};

// In the box, Reels and Rods come before Floats and Feeders.
constexpr std::array<StatisticsRow, 10> statisticsRows{{
    {25, "Lures", "Label258", 16},
    {48, "Flies", "Label250", 16},
    {72, "Hooks", "Label251", 16},
    {96, "Lines", "Label252", 16},
    {119, "Reels", "Label253", 16},
    {143, "Rods", "Label254", 16},
    {167, "Floats", "Label2", 15},
    {190, "Feeders", "Label4", 15},
    {214, "Bait", "Label560", 16},
    {238, "Groundbaits", "Label569", 16},
}};

constexpr int countRightEdge = 238;

TLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour) {
    auto* label = new TLabel(parent);
    label->setFont(font);
    label->setFontColour(colour);
    label->setText(text);
    return label;
}

QFont sansSerif(int pixelSize, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

ProgramPage::ProgramPage(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet13"));

    QFont titleFont(QStringLiteral("Times New Roman"));
    titleFont.setBold(true);
    titleFont.setItalic(true);
    // A 50-pixel cell, made smaller where the name would not fit its place.
    titleFont.setPixelSize(Fonts::pixelSizeToFit(titleFont, QStringLiteral("Brenk Rudida for FS2"), 331, 45));
    auto* title = makeLabel(this, QStringLiteral("Brenk Rudida for FS2"), titleFont, Colours::navy());
    title->setObjectName(QStringLiteral("ProgramTitle"));
    title->setAutoSize(false);
    title->setGeometry(51, 11, 331, 49);

    auto* subtitle = makeLabel(this, QStringLiteral("Information utility"), sansSerif(17, true), Colours::windowText());
    subtitle->setObjectName(QStringLiteral("ProgramSubtitle"));
    subtitle->move(447, 12);

    auto* version =
        makeLabel(this, QString::fromLatin1(BuildConfig::VersionLine), sansSerif(15, true), Colours::desktop());
    version->setObjectName(QStringLiteral("ProgramVersion"));
    version->move(481, 44);

    auto* statistics = new TGroupBox(QStringLiteral(" Statistics "), this);
    statistics->setObjectName(QStringLiteral("GroupBox9"));
    statistics->setGeometry(56, 77, 289, 273);
    statistics->setFont(sansSerif(13, false));
    QPalette boxColours = statistics->palette();
    boxColours.setColor(QPalette::WindowText, Colours::green());
    statistics->setPalette(boxColours);

    for (std::size_t i = 0; i < statisticsRows.size(); ++i) {
        const StatisticsRow& row = statisticsRows[i];
        auto* name = makeLabel(statistics, QString::fromLatin1(row.caption), sansSerif(13, false), Colours::navy());
        name->setObjectName(QStringLiteral("Statistics") + QString::fromLatin1(row.caption));
        name->move(row.left, row.top);
        auto* count = new TLabel(statistics);
        count->setObjectName(QString::fromLatin1(row.countLabel));
        count->setFont(sansSerif(13, false));
        count->setFontColour(Colours::teal());
        count->setAlignment(Qt::AlignRight);
        count->setGeometry(countRightEdge - (16 - row.left), row.top, 0, 0);
        count->setText(QStringLiteral("1000"));
        countLabels[i] = count;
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

    // Focus order on the page: the website button, then Exit, then About.
    setTabOrder(Button7, Button1);
    setTabOrder(Button1, Button2);
}
