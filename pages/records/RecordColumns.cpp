/*
 * Turns a category's field designs into a list of columns, each with a caption, a folded short
 * name, a design to make its text with and the table cells that the text depends on. The lists are
 * built together on the first call to recordColumns and handed out by reference after that.
 * findColumn searches such a list by short name, folding the wanted name with the same foldedName,
 * so that both sides compare alike. The number reading stands apart from the columns: both
 * leadingNumber overloads share one template, so bytes and UTF-16 text follow the same rules.
 */
#include "pages/records/RecordColumns.h"

#include "pages/categories/Categories.h"
#include "pages/categories/Fields.h"
#include "pages/rules/BaitSizes.h"
#include "pages/rules/CellRules.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The table columns that a field's text is made from.
std::vector<int> cellsOf(const FieldDesign& field) {
    // These have to match the cells that RecordColumn::text draws on for the same rule, since a
    // filter or sort reads no others.
    switch (field.rule.kind) {
    case RuleKind::Swatch:
        return {field.column, field.column + 1, field.column + 2};
    case RuleKind::BaitSize:
        // The bait size is worked out from fixed columns, whatever field.column says.
        return {BaitColumns::FishSizeBase, BaitColumns::FishSizeStep, BaitColumns::SizeAdjust,
                BaitColumns::WeightBase,   BaitColumns::WeightStep,   BaitColumns::HookSize};
    case RuleKind::Caption:
        return {};
    default:
        return field.column == NoColumn ? std::vector<int>() : std::vector<int>{field.column};
    }
}

// A column that shows a cell as the table holds it, ampersands as typed.
RecordColumn plainColumn(RecordColumn::Kind kind, const QString& caption, int column) {
    RecordColumn plain;
    plain.kind = kind;
    plain.caption = caption;
    plain.shortName = foldedName(caption);
    plain.design.value.ampersands = Ampersands::AsTyped;
    plain.design.column = column;
    plain.cells = {column};
    return plain;
}

std::vector<RecordColumn> columnsOf(const CategoryDescription& category) {
    // The name stays first: the filter parser gives plain words column 0, an index in this list.
    std::vector<RecordColumn> columns{plainColumn(RecordColumn::Kind::Name, QStringLiteral("Name"), 0)};
    for (const FieldDesign& field : fieldsOf(category)) {
        if (!showsRecord(field)) {
            continue;
        }
        RecordColumn column;
        column.caption = fieldName(field);
        column.shortName = foldedName(column.caption);
        // The finished list is kept until the program ends, so the design pointed to must live as
        // long.
        column.field = &field;
        column.design = field;
        column.cells = cellsOf(field);
        columns.push_back(std::move(column));
    }
    if (category.picture.column != NoColumn) {
        columns.push_back(plainColumn(RecordColumn::Kind::Picture, QStringLiteral("Picture"), category.picture.column));
    }
    return columns;
}

char16_t unitOf(QChar c) {
    return c.unicode();
}
char16_t unitOf(char c) {
    // Going through unsigned char keeps byte 0xE9 at 0x00E9; a signed char would be widened to
    // 0xFFE9.
    return char16_t(static_cast<unsigned char>(c));
}

// Reads a number from bytes or UTF-16 text; a byte past ASCII is no digit.
template <typename Text> std::optional<double> readLeadingNumber(const Text& text) {
    // The index is cast to the text's own size type, signed for QStringView and unsigned for
    // std::string_view.
    const auto at = [&](qsizetype i) { return unitOf(text[decltype(text.size())(i)]); };
    const qsizetype size = qsizetype(text.size());
    qsizetype i = 0;
    while (i < size && at(i) == u' ') {
        ++i;
    }
    // Collects a cleaned copy for std::from_chars, which takes no plus sign and no decimal comma:
    // "+007,5" becomes "7.5".
    std::string number;
    if (i < size && (at(i) == u'-' || at(i) == u'+')) {
        if (at(i) == u'-') {
            number += '-';
        }
        ++i;
    }
    const auto isDigit = [&](qsizetype j) { return j < size && at(j) >= u'0' && at(j) <= u'9'; };
    bool digits = false;
    bool significant = false; // a whole digit other than a leading 0
    // Digits past a few hundred change nothing a double holds but the magnitude: those of the whole
    // part are counted alone, those of the fraction dropped.
    constexpr std::size_t KeptDigits = 400;
    qsizetype extraIntegerDigits = 0;
    for (; isDigit(i); ++i) {
        digits = true;
        if (!significant && at(i) == u'0') {
            continue;
        }
        significant = true;
        if (number.size() < KeptDigits) {
            number += char(at(i));
        } else {
            ++extraIntegerDigits;
        }
    }
    // Leading zeros were skipped, so a whole part of zeros, or none at all, gets a single 0:
    // "-0,5" becomes "-0.5" and ".5" becomes "0.5".
    if (!significant) {
        number += '0';
    }
    // The point counts only with a digit after it, so "3." reads as 3.
    if (i < size && (at(i) == u'.' || at(i) == u',') && isDigit(i + 1)) {
        number += '.';
        for (++i; isDigit(i); ++i) {
            digits = true;
            if (number.size() < KeptDigits) {
                number += char(at(i));
            }
        }
    }
    if (!digits) {
        return std::nullopt;
    }
    const bool negative = !number.empty() && number.front() == '-';
    // More whole digits than were kept means a value far above the largest double, about 1.8e308,
    // so no conversion is needed.
    if (extraIntegerDigits > 0) {
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves value untouched here, so the result is chosen by hand.
    if (error == std::errc::result_out_of_range) {
        // Past the range: infinite when it has whole digits, else too small to tell from zero.
        value = significant ? HUGE_VAL : 0.0;
        return negative ? -value : value;
    }
    if (error != std::errc()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

QString RecordColumn::text(const RecordText& record) const {
    if (design.rule.kind == RuleKind::Swatch) {
        static constexpr char digits[] = "0123456789abcdef";
        QString colour(7, u'#');
        for (int i = 0; i < 3; ++i) {
            // Component i fills characters 1 + 2i and 2 + 2i, high half first: a second component
            // of 0x1f puts "1" at 3 and "f" at 4.
            const unsigned component = colourComponent(record.cell(design.column + i));
            colour[1 + 2 * i] = QLatin1Char(digits[(component >> 4) & 0xF]);
            colour[2 + 2 * i] = QLatin1Char(digits[component & 0xF]);
        }
        return colour;
    }
    const std::optional<QString> shown = record.text(design);
    return shown ? shownText(*shown, design.value.ampersands) : QString();
}

const std::vector<RecordColumn>& recordColumns(const CategoryDescription& category) {
    // A static initialised by a lambda is filled once, even when several threads call first. A
    // category that pageOrder leaves out would keep an empty list.
    static const auto all = [] {
        std::array<std::vector<RecordColumn>, CategoryCount> lists;
        for (Category each : pageOrder()) {
            lists[std::size_t(each)] = columnsOf(describe(each));
        }
        return lists;
    }();
    return all[std::size_t(category.category)];
}

QString foldedName(QStringView caption) {
    QString folded;
    folded.reserve(caption.size());
    for (QChar c : caption) {
        if (c.isLetterOrNumber()) {
            folded += c.toLower();
        }
    }
    return folded;
}

ColumnLookup findColumn(const std::vector<RecordColumn>& columns, QStringView name) {
    ColumnLookup lookup;
    const QString folded = foldedName(name);
    // Every short name starts with an empty string, so without this return a name of mere
    // punctuation would match all columns.
    if (folded.isEmpty()) {
        return lookup;
    }
    std::vector<int> starting;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // An exact match wins over prefixes already gathered: with "dragmax" and "drag" in the
        // list, "drag" means the second, while "dragm" means the first.
        if (columns[i].shortName == folded) {
            lookup.column = int(i);
            return lookup;
        }
        if (columns[i].shortName.startsWith(folded)) {
            starting.push_back(int(i));
        }
    }
    if (starting.size() == 1) {
        lookup.column = starting.front();
    } else {
        for (int i : starting) {
            lookup.candidates << columns[std::size_t(i)].caption;
        }
    }
    return lookup;
}

std::optional<double> leadingNumber(QStringView text) {
    return readLeadingNumber(text);
}

std::optional<double> leadingNumber(std::string_view text) {
    return readLeadingNumber(text);
}
