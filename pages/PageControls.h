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

TLabel* label(QWidget* parent, const LabelSpec& spec);
TLabel* title(QWidget* parent, const TitleSpec& spec);
TGroupBox* box(QWidget* parent, const BoxSpec& spec);
TShape* swatch(QWidget* parent, const SwatchSpec& spec);
TImage* picture(QWidget* parent, const PictureSpec& spec);
TStringGrid* list(QWidget* parent, const ListSpec& spec);
// The "J" button beside a hook reference.
QPushButton* hookLinkButton(QWidget* parent, const HookLinkSpec& spec);

} // namespace PageControls
