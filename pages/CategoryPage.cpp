#include "pages/CategoryPage.h"

#include "app/core/GamePath.h"
#include "pages/HookLink.h"
#include "pages/PageControls.h"
#include "pages/ScreenReader.h"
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
    connect(&ScreenReader::instance(), &ScreenReader::followsFocusChanged, this, [this] {
        if (m_built) {
            arrangeKeyboardStops();
        }
    });
}

void CategoryPage::ensureBuilt() {
    if (m_built) {
        return;
    }
    m_built = true;
    m_title = PageControls::title(this, m_description.title);

    // Each box is made when its first row comes, so that the controls stand in the layout's order.
    std::unordered_map<const BoxDesign*, QWidget*> boxes;
    const std::vector<FieldDesign>& fields = fieldsOf(m_description);
    // The picture is read after the page's fields and before the credits at its foot.
    const std::size_t firstCredit = fields.size() - m_description.credits.size();
    std::size_t pictureStop = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i == firstCredit) {
            pictureStop = m_keyboardStops.size();
        }
        const FieldDesign& design = fields[i];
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
    if (firstCredit == fields.size()) {
        pictureStop = m_keyboardStops.size();
    }
    m_picture = PageControls::picture(this, m_description.picture);
    m_keyboardStops.insert(m_keyboardStops.begin() + std::ptrdiff_t(pictureStop), KeyboardStop{m_picture});
    arrangeKeyboardStops();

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
    addKeyboardStops(field);

    const HookLinkDesign& hookLink = m_description.hookLink;
    if (!hookLink.button.empty() && design.column == hookLink.referenceColumn && field.value) {
        m_hookReference = field.value;
        QPushButton* button = PageControls::hookLinkButton(parent, hookLink);
        connect(button, &QPushButton::clicked, this, &CategoryPage::followHookLink);
        // It stands beside the reference it follows, and is read after it.
        m_keyboardStops.push_back({button, false});
    }
}

void CategoryPage::addKeyboardStops(const Field& field) {
    // A value is read with its caption; a heading, which has no value, by itself.
    if (field.value) {
        m_keyboardStops.push_back({field.value});
    }
    if (field.swatch) {
        m_keyboardStops.push_back({field.swatch});
    }
    if (field.caption && !field.value && !field.swatch) {
        m_keyboardStops.push_back({field.caption});
    }
}

std::vector<QWidget*> CategoryPage::keyboardStops() const {
    std::vector<QWidget*> stops;
    for (const KeyboardStop& stop : m_keyboardStops) {
        if (stop.control->focusPolicy() != Qt::NoFocus) {
            stops.push_back(stop.control);
        }
    }
    return stops;
}

void CategoryPage::arrangeKeyboardStops() {
    const bool reading = ScreenReader::followsFocus();
    for (const KeyboardStop& stop : m_keyboardStops) {
        if (stop.readingStop) {
            if (!reading && stop.control->hasFocus()) {
                m_list->setFocus(Qt::OtherFocusReason);
            }
            stop.control->setFocusPolicy(reading ? Qt::TabFocus : Qt::NoFocus);
        }
    }
    // Controls made after the window's other controls stand at the end of its focus chain: they are
    // put back after the list, in reading order.
    QWidget* previous = m_list;
    for (QWidget* stop : keyboardStops()) {
        setTabOrder(previous, stop);
        previous = stop;
    }
    for (const Field& field : m_fields) {
        stopAtValueWithCaptionOnly(field);
    }
}

void CategoryPage::stopAtValueWithCaptionOnly(const Field& field) const {
    // A value whose caption a record hides shows nothing, and would read as nothing.
    if (field.design->rule.kind == RuleKind::UnitWhenSet && ScreenReader::followsFocus()) {
        field.value->setFocusPolicy(field.caption->isHidden() ? Qt::NoFocus : Qt::TabFocus);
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
    m_filledRow = row;
    const RecordText record(m_list->cells(), row, systemDecimalSeparator(), MaxShownCharacters);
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
        stopAtValueWithCaptionOnly(field);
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
    // No path that long names a file, and a picture outside the game folder is never read.
    const std::string_view cell = record.cell(design.column);
    if (cell.size() > GamePath::LongestPath) {
        m_picture->setVisible(false);
        return;
    }
    const QString relative = qtText(design.folder) + cellDisplayText(cell);
    if (GamePath::leavesFolder(relative)) {
        m_picture->setVisible(false);
        return;
    }
    const QString joined = GamePath::join(*m_context.gameDir, relative);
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
    if (!m_context.followHookLink || !m_hookReference) {
        return;
    }
    // After a fill, the reference whole from the table: a label keeps no more of a cell than it shows.
    QByteArray reference = m_hookReference->sourceBytes();
    if (m_filledRow) {
        const std::string_view cell = m_list->cells().cell(m_description.hookLink.referenceColumn, *m_filledRow);
        reference = QByteArray(cell.data(), qsizetype(cell.size()));
    }
    m_context.followHookLink(reference, pagesToHooks(*this));
}
