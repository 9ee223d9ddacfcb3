#include "ui/ProgramPage.h"

#include "BuildConfig.h"
#include "pages/TGroupBox.h"
#include "pages/TLabel.h"
#include "ui/Fonts.h"

#include <QFrame>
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

    // Focus order on the page: the website button, then Exit, then About.
    m_keyboardOrder = {Button7, Button1, Button2};
    for (std::size_t i = 1; i < m_keyboardOrder.size(); ++i) {
        setTabOrder(m_keyboardOrder[i - 1], m_keyboardOrder[i]);
    }
}
