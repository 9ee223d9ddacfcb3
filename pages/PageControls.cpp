#include "pages/PageControls.h"

#include "pages/TGroupBox.h"
#include "pages/TImage.h"
#include "pages/TLabel.h"
#include "pages/TShape.h"
#include "ui/BrenkStringGrid1.h"

#include <QPushButton>
#include <algorithm>

namespace PageControls {

namespace {

QRect toQRect(const Rect& place) {
    return {place.x, place.y, place.width, place.height};
}

template <typename Control> Control* named(Control* control, std::string_view name) {
    control->setObjectName(qtText(name));
    return control;
}

} // namespace

TLabel* label(QWidget* parent, const LabelSpec& spec) {
    auto* label = named(new TLabel(parent), spec.name);
    if (spec.align == Align::Right) {
        // Its right edge stays where it is as the text grows to the left.
        label->setAlignment(Qt::AlignRight);
        label->setGeometry(spec.at.x, spec.at.y, 0, 0);
    } else {
        label->move(spec.at.x, spec.at.y);
    }
    label->setFontColour(toQColor(spec.colour));
    if (spec.ampersands == Ampersands::AsTyped) {
        label->setShowAccelChar(false);
    }
    label->setText(qtText(spec.text));
    return label;
}

TLabel* title(QWidget* parent, const TitleSpec& spec) {
    auto* title = named(new TLabel(parent), spec.name);
    title->setAutoSize(false);
    title->setShowAccelChar(false);
    title->setAlignment(Qt::AlignHCenter);
    title->setGeometry(toQRect(spec.place));
    QFont font = title->font();
    font.setBold(true);
    font.setPixelSize(spec.pixelSize);
    title->setFont(font);
    title->setFontColour(toQColor(spec.colour));
    title->setText(qtText(spec.placeholder));
    return title;
}

TGroupBox* box(QWidget* parent, const BoxSpec& spec) {
    auto* box = named(new TGroupBox(qtText(spec.caption), parent), spec.name);
    box->setGeometry(toQRect(spec.place));
    QPalette colours = box->palette();
    colours.setColor(QPalette::WindowText, toQColor(spec.colour));
    box->setPalette(colours);
    return box;
}

TShape* swatch(QWidget* parent, const SwatchSpec& spec) {
    const auto shape = spec.shape == SwatchShape::Rectangle ? TShape::Kind::Rectangle : TShape::Kind::RoundRect;
    auto* swatch = named(new TShape(shape, parent), spec.name);
    swatch->setGeometry(toQRect(spec.place));
    return swatch;
}

TImage* picture(QWidget* parent, const PictureSpec& spec) {
    auto* box = named(new TImage(parent), spec.name);
    box->setGeometry(toQRect(spec.place));
    return box;
}

TStringGrid* list(QWidget* parent, const ListSpec& spec) {
    TStringGrid* grid = spec.kind == ListKind::WholeRow ? new TBrenkStringGrid1(parent) : new TStringGrid(parent);
    named(grid, spec.name);
    grid->setGeometry(toQRect(spec.place));
    grid->setColCount(spec.ownColumns);
    return grid;
}

QPushButton* hookLinkButton(QWidget* parent, const HookLinkSpec& spec) {
    auto* button = named(new QPushButton(QStringLiteral("J"), parent), spec.button);
    button->setGeometry(toQRect(spec.place));
    button->setToolTip(QStringLiteral("Информация о крючке"));
    // The caption "J" says nothing to a screen reader's user.
    button->setAccessibleName(QStringLiteral("Show this hook on the Hooks page"));
    return button;
}

} // namespace PageControls
