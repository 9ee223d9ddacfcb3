#include "pages/CategoryPage.h"

#include "app/core/GamePath.h"
#include "pages/HookLink.h"
#include "pages/PageControls.h"
#include "pages/TGroupBox.h"
#include "pages/TImage.h"
#include "pages/TLabel.h"
#include "pages/TShape.h"
#include "pages/categories/Fields.h"
#include "pages/categories/RecordText.h"
#include "pages/pictures/PictureLoader.h"
#include "pages/rules/NumberFormat.h"
#include "tables/CellText.h"
#include "ui/BrenkStringGrid1.h"

#include <QPushButton>
#include <algorithm>
#include <unordered_map>
#include <utility>

CategoryPage::CategoryPage(const CategoryDescription& description, PageContext context, QWidget* parent)
    : QWidget(parent)
    , m_description(description)
    , m_context(std::move(context)) {
    setObjectName(qtText(description.pageName));
    m_list = PageControls::list(this, description.list);
    m_list->setAccessibleName(qtText(description.tabCaption));
    m_list->OnSelectCell = [this](QObject* Sender, int ACol, int ARow, bool& CanSelect) {
        selectCell(Sender, ACol, ARow, CanSelect);
    };
}

void CategoryPage::ensureBuilt() {
    if (m_built) {
        return;
    }
    m_built = true;
    m_title = PageControls::title(this, m_description.title);

    // Each box is made when its first row comes, so that the controls stand in the layout's order.
    std::unordered_map<const BoxDesign*, QWidget*> boxes;
    for (const FieldDesign& design : fieldsOf(m_description)) {
        QWidget* holder = this;
        if (design.box) {
            auto [box, added] = boxes.try_emplace(design.box, nullptr);
            if (added) {
                box->second = PageControls::box(this, *design.box);
            }
            holder = box->second;
        }
        addField(design, holder);
    }
    m_picture = PageControls::picture(this, m_description.picture);

    // The fills that came while the page had no controls, in their order.
    for (const int row : std::exchange(m_rowsToFill, {})) {
        fill(row);
    }
    // A page polished already polishes no more children of its own: its new controls are polished
    // here, as they would have been with it.
    if (testAttribute(Qt::WA_WState_Polished)) {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            child->ensurePolished();
        }
    }
}

void CategoryPage::showEvent(QShowEvent* event) {
    if (!m_built) {
        ensureBuilt();
        // The page is showing already, so show the controls just made, as its own show would have.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
                child->show();
            }
        }
    }
    QWidget::showEvent(event);
}

void CategoryPage::addField(const FieldDesign& design, QWidget* parent) {
    Field field{&design};
    if (design.caption.exists()) {
        field.caption = PageControls::label(parent, design.caption);
    }
    if (design.value.exists()) {
        field.value = PageControls::label(parent, design.value);
    }
    if (design.swatch.exists()) {
        field.swatch = PageControls::swatch(parent, design.swatch);
    }
    if (field.caption && field.value) {
        field.caption->keepClearOf(field.value);
    }
    nameForScreenReaders(field);
    switch (design.rule.kind) {
    case RuleKind::Hidden:
        // Never shown, whatever a fill writes into it.
        for (TLabel* label : {field.caption, field.value}) {
            if (label) {
                label->setVisible(false);
            }
        }
        break;
    case RuleKind::UnitWhenSet:
        // Shown once a record has a value for it.
        field.caption->setVisible(false);
        break;
    default:
        break;
    }
    m_fields.push_back(field);

    const HookLinkDesign& hookLink = m_description.hookLink;
    if (!hookLink.button.empty() && design.column == hookLink.referenceColumn && field.value) {
        m_hookReference = field.value;
        QPushButton* button = PageControls::hookLinkButton(parent, hookLink);
        connect(button, &QPushButton::clicked, this, &CategoryPage::followHookLink);
    }
}

void CategoryPage::nameForScreenReaders(const Field& field) {
    // A caption labels its value or swatch. The value's description names it as the page does,
    // after the box that holds it ("Effectiveness, splash"); the swatch is named so.
    QWidget* named = field.value ? static_cast<QWidget*>(field.value) : field.swatch;
    if (field.caption && named) {
        field.caption->setBuddy(named);
    }
    const QString name = fieldName(*field.design);
    if (field.value && !name.isEmpty()) {
        field.value->setAccessibleDescription(name);
    }
    if (field.swatch) {
        field.swatch->setAccessibleName(name);
    }
}

void CategoryPage::selectCell(QObject*, int, int ARow, bool&) {
    if (m_built) {
        fill(ARow);
        return;
    }
    // Kept for when the page is built. A fill sets the same controls whatever came before, so
    // only the last fill of a row counts.
    std::erase(m_rowsToFill, ARow);
    m_rowsToFill.push_back(ARow);
}

void CategoryPage::fill(int row) {
    const RecordText record(m_list->Cells(), row, systemDecimalSeparator());
    m_title->setCellText(record.cell(0));
    if (const auto colour = record.titleColour(m_description.title)) {
        m_title->setFontColour(*colour);
    }
    for (const Field& field : m_fields) {
        showField(field, record);
    }
    showPicture(record);
}

void CategoryPage::showField(const Field& field, const RecordText& record) const {
    const FieldDesign& design = *field.design;
    switch (design.rule.kind) {
    case RuleKind::Caption:
        return;
    case RuleKind::Swatch:
        field.swatch->setBrushColour(record.swatchColour(design));
        return;
    case RuleKind::Text:
    case RuleKind::Hidden:
        // The cell's own bytes go with its text: the hook link looks them up.
        if (design.column != NoColumn) {
            field.value->setCellText(record.cell(design.column));
        }
        return;
    case RuleKind::UnitWhenSet:
        field.caption->setVisible(record.captionShown(design));
        break;
    default:
        break;
    }
    if (const auto text = record.text(design)) {
        field.value->setText(*text);
    }
}

void CategoryPage::showPicture(const RecordText& record) const {
    const PictureDesign& design = m_description.picture;
    if (design.column == NoColumn) {
        return;
    }
    m_picture->setVisible(true);
    const QString joined =
        GamePath::join(*m_context.GameDir, qtText(design.folder) + cellDisplayText(record.cell(design.column)));
    const QString path = GamePath::resolve(joined);
    const PictureFormat format = pictureFormatFor(joined);
    const PictureCheck picture = checkPicture(path, format, m_picture->size());
    if (!picture.loaded) {
        m_picture->setVisible(false);
        return;
    }
    if (picture.pending) {
        m_picture->setPictureFile(path, format);
    } else {
        m_picture->setPicture(picture.image, path);
    }
}

void CategoryPage::followHookLink() const {
    if (m_context.FollowHookLink && m_hookReference) {
        m_context.FollowHookLink(m_hookReference->sourceBytes(), pagesToHooks(*this));
    }
}
