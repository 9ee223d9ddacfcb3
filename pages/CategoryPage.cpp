#include "pages/CategoryPage.h"

#include "app/core/GamePath.h"
#include "pages/Colours.h"
#include "pages/TGroupBox.h"
#include "pages/pictures/PictureLoader.h"
#include "tables/CellText.h"

#include <QFont>

CategoryPage::CategoryPage(const QString& objectName, PageContext context, QWidget* parent)
    : QWidget(parent)
    , m_context(context) {
    setObjectName(objectName);
}

TLabel* CategoryPage::addTitle(const char* name, const QRect& place, const QColor& colour, int pixelSize) {
    auto* title = new TLabel(this);
    title->setObjectName(QString::fromLatin1(name));
    title->setAutoSize(false);
    title->setShowAccelChar(false);
    title->setAlignment(Qt::AlignHCenter);
    title->setGeometry(place);
    QFont font = title->font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    title->setFont(font);
    title->setFontColour(colour);
    title->setText(QStringLiteral("Нет данных"));
    return title;
}

TLabel* CategoryPage::addLabel(QWidget* parent, const char* name, int x, int y, const QString& text,
                               const QColor& colour) {
    auto* label = new TLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    label->setFontColour(colour.isValid() ? colour : Colours::windowText());
    label->setText(text);
    return label;
}

TLabel* CategoryPage::addLabel(const char* name, int x, int y, const QString& text, const QColor& colour) {
    return addLabel(this, name, x, y, text, colour);
}

TLabel* CategoryPage::addRightAlignedLabel(QWidget* parent, const char* name, int right, int y, const QString& text,
                                           const QColor& colour) {
    auto* label = new TLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight);
    label->setGeometry(right, y, 0, 0);
    label->setFontColour(colour.isValid() ? colour : Colours::windowText());
    label->setText(text);
    return label;
}

void CategoryPage::addCaptions(std::span<const Caption> captions) {
    for (const Caption& caption : captions) {
        addLabel(caption.name, caption.x, caption.y, QString::fromLatin1(caption.text),
                 caption.navy ? Colours::navy() : Colours::windowText());
    }
}

QGroupBox* CategoryPage::addGroupBox(const char* name, const QRect& place, const QString& caption,
                                     const QColor& colour) {
    auto* box = new TGroupBox(caption, this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    QPalette colours = box->palette();
    colours.setColor(QPalette::WindowText, colour);
    box->setPalette(colours);
    return box;
}

TShape* CategoryPage::addSwatch(const char* name, const QRect& place, TShape::Kind kind) {
    auto* swatch = new TShape(kind, this);
    swatch->setObjectName(QString::fromLatin1(name));
    swatch->setGeometry(place);
    return swatch;
}

TImage* CategoryPage::addPicture(const char* name, const QRect& place) {
    auto* box = new TImage(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    return box;
}

TLabel* CategoryPage::addCreatorValue(const char* name, int x, int y) {
    TLabel* creator = addLabel(name, x, y, QStringLiteral("автор аддона"), Colours::navy());
    creator->setShowAccelChar(false);
    return creator;
}

TLabel* CategoryPage::addAddonValue(const char* name, int x, int y) {
    return addLabel(name, x, y, QStringLiteral("название аддона"), Colours::blue());
}

TLabel* CategoryPage::addNoteField(const char* name, int x, int y) {
    TLabel* note = addLabel(name, x, y, QStringLiteral("Примечание"), Colours::fuchsia());
    note->setVisible(false);
    return note;
}

void CategoryPage::showText(TLabel* label, std::string_view cell) {
    label->setCellText(cell);
}

void CategoryPage::showWithUnit(TLabel* label, std::string_view cell, const char* unit) {
    label->setText(withUnit(cell, unit));
}

void CategoryPage::showCode(TLabel* label, std::string_view cell, CodeTable table, UnlistedCode whenUnlisted) {
    if (const auto word = decodeCode(cell, table, whenUnlisted)) {
        label->setText(*word);
    }
}

void CategoryPage::showSwatch(TShape* swatch, std::string_view red, std::string_view green, std::string_view blue) {
    swatch->setBrushColour(swatchColour(red, green, blue));
}

void CategoryPage::showPicture(TImage* box, const char* folderText, std::string_view cell) const {
    box->setVisible(true);
    const QString joined = GamePath::join(*m_context.GameDir, QString::fromLatin1(folderText) + cellDisplayText(cell));
    const Picture picture = loadPicture(GamePath::resolve(joined), pictureFormatFor(joined), box->size());
    if (!picture.loaded) {
        box->setVisible(false);
        return;
    }
    box->setPicture(picture.image);
}
