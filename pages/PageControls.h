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

// Moves a caption that would run into its value on the same row to the left, to stand a few
// pixels clear of it: the substitute fonts are wider than the ones the layouts were drawn with.
void keepClearOf(TLabel* caption, const TLabel* value);

} // namespace PageControls
