#pragma once

#include "pages/categories/CategoryDescription.h"

class QPushButton;
class QWidget;
class TGroupBox;
class TImage;
class TLabel;
class TShape;
class TStringGrid;

// Creates the controls of a category page from their descriptions, each a child of `parent`
// with its design name as objectName.
namespace PageControls {

TLabel* label(QWidget* parent, const LabelDesign& design);
TLabel* title(QWidget* parent, const TitleDesign& design);
TGroupBox* box(QWidget* parent, const BoxDesign& design);
TShape* swatch(QWidget* parent, const SwatchDesign& design);
TImage* picture(QWidget* parent, const PictureDesign& design);
TStringGrid* list(QWidget* parent, const ListDesign& design);
// The "J" button beside a hook reference.
QPushButton* hookLinkButton(QWidget* parent, const HookLinkDesign& design);

} // namespace PageControls
