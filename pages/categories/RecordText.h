#pragma once

#include "pages/categories/CategoryDescription.h"
#include "pages/rules/BaitSizes.h"
#include "tables/CategoryTable.h"

#include <QChar>
#include <QColor>
#include <QString>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

// One record of a category, read through the category's description: what each field shows
// for it. The pages show these texts; the command line exports them.
class RecordText {
public:
    // Texts of any length, as the export gives them.
    static constexpr qsizetype WholeTexts = std::numeric_limits<qsizetype>::max();

    // `decimalSeparator` is used for the numbers that are worked out (the Baits size boxes). The
    // texts of cells are cut to their first `maxCharacters` characters, and only those are
    // decoded: a page shows no more of a cell of megabytes.
    RecordText(const CategoryTable& table, int row, QChar decimalSeparator, qsizetype maxCharacters = WholeTexts);
    // A record whose cells were read already, column by column.
    RecordText(std::span<const std::string_view> cells, QChar decimalSeparator);

    // The record's cell; a missing one reads as empty.
    std::string_view cell(int column) const {
        if (m_table) {
            return m_table->cell(column, m_row);
        }
        return column >= 0 && std::size_t(column) < m_cells.size() ? m_cells[std::size_t(column)] : std::string_view();
    }

    // The text the field shows for this record. Nothing where the field keeps what it showed
    // before (a code outside a table that leaves its field as it is) and where the field shows
    // no text of the record (swatches, fixed captions, a hidden field without a column).
    std::optional<QString> text(const FieldDesign& field) const;

    // Whether the field's caption shows for this record: a trace length without a value hides it.
    bool captionShown(const FieldDesign& field) const;

    // The fill colour of a swatch field.
    QColor swatchColour(const FieldDesign& field) const;

    // The title's colour for this record, or nothing where the title keeps its colour.
    std::optional<QColor> titleColour(const TitleDesign& title) const;

private:
    QString baitSize(SizeBox box, SizeRow row) const;
    QString cellText(std::string_view cell) const;

    const CategoryTable* m_table = nullptr;
    int m_row = 0;
    std::span<const std::string_view> m_cells;
    QChar m_decimalSeparator;
    qsizetype m_maxCharacters = WholeTexts;
    mutable std::optional<BaitSizeBoxes> m_baitSizes; // worked out once, when first asked for
};

// Whether a field of a unit rule shows its cell with the unit, or is emptied: a spool of exactly
// "0" and a trace length that is not there.
bool showsUnit(const Rule& rule, std::string_view cell);

// What a field is called outside its page, as the page shows it: its caption trimmed and
// without a trailing colon, after the caption of the box that holds it ("Drag, min"); the
// field's own name where it has no caption.
QString fieldName(const FieldDesign& field);

// Whether the field shows something of the record on the page: not a fixed caption, nor a
// field that is never shown.
bool showsRecord(const FieldDesign& field);

// The text as a label shows it: with mnemonic marks, a single ampersand is not shown (the
// character after it is underlined) and "&&" shows as one.
QString shownText(const QString& text, Ampersands ampersands);
