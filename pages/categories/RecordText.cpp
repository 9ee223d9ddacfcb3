/*
 * Turns the cells of one record into what a page or an export shows, following the field
 * descriptions. A field's rule picks the path in text(): plain cell text, a decoded code, a cell
 * with its unit, or a worked-out bait size. No result means "leave the field as it is", while an
 * empty string clears it, and callers have to keep the two apart. The free functions below answer
 * questions about a description or a label text without needing a record.
 */
#include "pages/categories/RecordText.h"

#include "tables/CellText.h"

// Only the table's address is kept, so the table must outlive this object.
RecordText::RecordText(const CategoryTable& table, int row, QChar decimalSeparator, qsizetype maxCharacters)
    : m_table(&table)
    , m_row(row)
    , m_decimalSeparator(decimalSeparator)
    , m_maxCharacters(maxCharacters) {}

// m_table stays null, which makes cell() read from the span. The span doesn't own the cells, so
// they must outlive this object.
RecordText::RecordText(std::span<const std::string_view> cells, QChar decimalSeparator)
    : m_cells(cells)
    , m_decimalSeparator(decimalSeparator) {}

std::optional<QString> RecordText::text(const FieldDesign& field) const {
    const Rule& rule = field.rule;
    switch (rule.kind) {
    case RuleKind::Text:
    case RuleKind::Hidden:
        if (field.column == NoColumn) {
            return std::nullopt;
        }
        return cellText(cell(field.column));
    case RuleKind::Code:
        return decodeCode(cell(field.column), rule.codes, rule.unlisted);
    case RuleKind::Unit:
    case RuleKind::UnitUnlessZero:
    case RuleKind::UnitWhenSet:
        // An empty string, not nullopt, so the value of the record shown before is cleared.
        if (!showsUnit(rule, cell(field.column))) {
            return QString();
        }
        if (m_maxCharacters == WholeTexts) {
            return withUnit(cell(field.column), rule.unit);
        }
        // The cut comes after the unit is added, so the unit counts towards the limit: with a
        // limit of 5, "100" and " kg" give "100 k".
        return firstCharacters(cellText(cell(field.column)) + qtText(rule.unit), m_maxCharacters);
    case RuleKind::BaitSize:
        return baitSize(rule.sizeBox, rule.sizeRow);
    case RuleKind::Swatch:
    case RuleKind::Caption:
        break;
    }
    return std::nullopt;
}

QString RecordText::cellText(std::string_view cell) const {
    return m_maxCharacters == WholeTexts ? cellDisplayText(cell) : cellDisplayPrefix(cell, m_maxCharacters);
}

bool RecordText::captionShown(const FieldDesign& field) const {
    return field.rule.kind != RuleKind::UnitWhenSet || !cell(field.column).empty();
}

QColor RecordText::swatchColour(const FieldDesign& field) const {
    // The :: is needed: without it the name would find this member instead of the free function.
    return ::swatchColour(cell(field.column), cell(field.column + 1), cell(field.column + 2));
}

std::optional<QColor> RecordText::titleColour(const TitleDesign& title) const {
    if (title.colourColumn == NoColumn) {
        return std::nullopt;
    }
    const std::string_view code = cell(title.colourColumn);
    // Codes must match exactly, so "01" does not find "1".
    for (const ColourCode& entry : title.colourCodes) {
        if (entry.code == code) {
            return toQColor(entry.colour);
        }
    }
    return std::nullopt;
}

QString RecordText::baitSize(SizeBox box, SizeRow row) const {
    // The first call works out all four boxes and later calls reuse them, even if the cells have
    // changed since.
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

bool showsUnit(const Rule& rule, std::string_view cell) {
    switch (rule.kind) {
    case RuleKind::UnitUnlessZero:
        return cell != "0";
    case RuleKind::UnitWhenSet:
        return !cell.empty();
    default:
        return true;
    }
}

namespace {

// Trimming first exposes the colon in "Imitate: ", and trimming again removes spaces that stood
// before it. Only one colon is dropped.
QString withoutTrailingColon(QString text) {
    text = text.trimmed();
    if (text.endsWith(u':')) {
        text.chop(1);
    }
    return text.trimmed();
}

} // namespace

QString fieldName(const FieldDesign& field) {
    QString name = field.caption.exists() ? withoutTrailingColon(qtText(field.caption.text)) : qtText(field.name);
    if (field.box && !field.box->caption.empty()) {
        name = withoutTrailingColon(qtText(field.box->caption)) + QStringLiteral(", ") + name;
    }
    return name;
}

bool showsRecord(const FieldDesign& field) {
    return field.rule.kind != RuleKind::Caption && field.rule.kind != RuleKind::Hidden;
}

QString shownText(const QString& text, Ampersands ampersands) {
    if (ampersands == Ampersands::AsTyped || !text.contains(u'&')) {
        return text;
    }
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                shown += u'&';
                // Skips the second mark of a pair, so "a&&b" gives "a&b" and "&&&" gives "&".
                ++i;
            }
            continue;
        }
        shown += text[i];
    }
    return shown;
}
