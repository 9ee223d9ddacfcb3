#include "pages/categories/RecordText.h"

#include "tables/CellText.h"

RecordText::RecordText(const CategoryTable& table, int row, QChar decimalSeparator)
    : m_table(table)
    , m_row(row)
    , m_decimalSeparator(decimalSeparator) {}

std::optional<QString> RecordText::text(const FieldSpec& field) const {
    const Rule& rule = field.rule;
    switch (rule.kind) {
    case RuleKind::Text:
    case RuleKind::Hidden:
        if (field.column == NoColumn) {
            return std::nullopt;
        }
        return cellDisplayText(cell(field.column));
    case RuleKind::Code:
        return decodeCode(cell(field.column), rule.codes, rule.unlisted);
    case RuleKind::Unit:
        return withUnit(cell(field.column), rule.unit);
    case RuleKind::UnitUnlessZero:
        return cell(field.column) == "0" ? QString() : withUnit(cell(field.column), rule.unit);
    case RuleKind::UnitWhenSet:
        return cell(field.column).empty() ? QString() : withUnit(cell(field.column), rule.unit);
    case RuleKind::BaitSize:
        return baitSize(rule.sizeBox, rule.sizeRow);
    case RuleKind::Swatch:
    case RuleKind::Caption:
        break;
    }
    return std::nullopt;
}

bool RecordText::captionShown(const FieldSpec& field) const {
    return field.rule.kind != RuleKind::UnitWhenSet || !cell(field.column).empty();
}

QColor RecordText::swatchColour(const FieldSpec& field) const {
    return ::swatchColour(cell(field.column), cell(field.column + 1), cell(field.column + 2));
}

std::optional<QColor> RecordText::titleColour(const TitleSpec& title) const {
    if (title.colourColumn == NoColumn) {
        return std::nullopt;
    }
    const std::string_view code = cell(title.colourColumn);
    for (const ColourCode& entry : title.colourCodes) {
        if (entry.code == code) {
            return toQColor(entry.colour);
        }
    }
    return std::nullopt;
}

QString RecordText::baitSize(SizeBox box, SizeRow row) const {
    if (!m_baitSizes) {
        m_baitSizes = baitSizeBoxes([this](int column) { return cell(column); }, m_decimalSeparator);
    }
    const BaitSizeBoxes& sizes = *m_baitSizes;
    const BaitSizeBox& shown = box == SizeBox::Min1   ? sizes.min1
                               : box == SizeBox::Max1 ? sizes.max1
                               : box == SizeBox::Min5 ? sizes.min5
                                                      : sizes.max5;
    switch (row) {
    case SizeRow::HookSize:
        return shown.hookSize;
    case SizeRow::Weight:
        return shown.weight;
    case SizeRow::FishSize:
        return shown.minFishSize;
    }
    return {};
}

namespace {

QString withoutTrailingColon(QString text) {
    text = text.trimmed();
    if (text.endsWith(u':')) {
        text.chop(1);
    }
    return text.trimmed();
}

} // namespace

QString fieldName(const FieldSpec& field) {
    QString name = field.caption.exists() ? withoutTrailingColon(qtText(field.caption.text)) : qtText(field.name);
    if (field.box && !field.box->caption.empty()) {
        name = withoutTrailingColon(qtText(field.box->caption)) + QStringLiteral(", ") + name;
    }
    return name;
}

bool showsRecord(const FieldSpec& field) {
    return field.rule.kind != RuleKind::Caption && field.rule.kind != RuleKind::Hidden;
}
