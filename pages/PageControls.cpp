/*
 * Turns plain design structs into Qt widgets. Each factory creates one control, names and places
 * it, applies its looks and returns it, leaving later fills and signal handling to the caller. The
 * parent passed in owns the control, since Qt deletes children with their parent, so the returned
 * pointer is good only as long as that parent lives.
 */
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

// Returns the control it was given, with its own type, so that creating and naming fit in one
// expression.
template <typename Control> Control* named(Control* control, std::string_view name) {
    control->setObjectName(qtText(name));
    return control;
}

} // namespace

TLabel* label(QWidget* parent, const LabelDesign& design) {
    auto* label = named(new TLabel(parent), design.name);
    if (design.align == Align::Right) {
        // Its right edge stays where it is as the text grows to the left.
        label->setAlignment(Qt::AlignRight);
        // Starts with no width, so at.x is the right edge: at x 90, a text 20 pixels wide covers
        // 70 to 90. The alignment is set before the text arrives for this reason.
        label->setGeometry(design.at.x, design.at.y, 0, 0);
    } else {
        label->move(design.at.x, design.at.y);
    }
    label->setFontColour(toQColor(design.colour));
    if (design.ampersands == Ampersands::AsTyped) {
        label->setShowAccelChar(false);
    }
    label->setText(qtText(design.text));
    return label;
}

TLabel* title(QWidget* parent, const TitleDesign& design) {
    auto* title = named(new TLabel(parent), design.name);
    // The title keeps its given rectangle, in which the text is centred; sized to its text it
    // would lose that centring.
    title->setAutoSize(false);
    title->setShowAccelChar(false);
    title->setAlignment(Qt::AlignHCenter);
    title->setGeometry(toQRect(design.place));
    QFont font = title->font();
    font.setBold(true);
    font.setPixelSize(design.pixelSize);
    title->setFont(font);
    title->setFontColour(toQColor(design.colour));
    title->setText(qtText(design.placeholder));
    return title;
}

TGroupBox* box(QWidget* parent, const BoxDesign& design) {
    auto* box = named(new TGroupBox(qtText(design.caption), parent), design.name);
    box->setGeometry(toQRect(design.place));
    // A copy of the palette is changed and set back, so roles other than the caption's colour stay
    // as they were.
    QPalette colours = box->palette();
    colours.setColor(QPalette::WindowText, toQColor(design.colour));
    box->setPalette(colours);
    return box;
}

TShape* swatch(QWidget* parent, const SwatchDesign& design) {
    const auto shape = design.shape == SwatchShape::Rectangle ? TShape::Kind::Rectangle : TShape::Kind::RoundRect;
    auto* swatch = named(new TShape(shape, parent), design.name);
    swatch->setGeometry(toQRect(design.place));
    return swatch;
}

TImage* picture(QWidget* parent, const PictureDesign& design) {
    auto* box = named(new TImage(parent), design.name);
    box->setGeometry(toQRect(design.place));
    return box;
}

TStringGrid* list(QWidget* parent, const ListDesign& design) {
    TStringGrid* grid = design.kind == ListKind::WholeRow ? new TBrenkStringGrid1(parent) : new TStringGrid(parent);
    named(grid, design.name);
    grid->setGeometry(toQRect(design.place));
    grid->setColCount(design.ownColumns);
    return grid;
}

// The click is left unconnected here; whoever asks for the button supplies the handler.
QPushButton* hookLinkButton(QWidget* parent, const HookLinkDesign& design) {
    auto* button = named(new QPushButton(QStringLiteral("J"), parent), design.button);
    button->setGeometry(toQRect(design.place));
    button->setToolTip(QStringLiteral("Информация о крючке"));
    // The caption "J" says nothing to a screen reader's user.
    button->setAccessibleName(QStringLiteral("Show this hook on the Hooks page"));
    return button;
}

} // namespace PageControls
