/*
 * Turns the raw bytes of a table cell into integers, colour components and words. Numbers go
 * through readInteger(), from which integerRule() takes just the value, and the colour functions
 * build on that. Words go through decodeWord(), whose bytes decodeCode() turns into a QString. The
 * functions keep no state and report no error: a cell that fits no form still gives a defined
 * result.
 */
#include "pages/rules/CellRules.h"

#include "tables/CellText.h"
#include "tables/NumberScanner.h"

#include <algorithm>

std::int32_t integerRule(std::string_view cell) {
    return readInteger(cell).value;
}

IntegerRead readInteger(std::string_view cell) {
    // Most cells are a few decimal digits: nine of them always fit.
    if (!cell.empty() && cell.size() <= 9) {
        // The arithmetic is unsigned and the loop runs on past a non-digit, whose meaningless
        // value is dropped because `digits` is then false. 999999999 is below 2^31, so the cast
        // keeps it.
        std::uint32_t value = 0;
        bool digits = true;
        for (char c : cell) {
            digits = digits && c >= '0' && c <= '9';
            value = value * 10 + std::uint32_t(c - '0');
        }
        if (digits) {
            return {std::int32_t(value), NumberReading::Whole};
        }
    }
    const auto [afterSign, negative] = NumberScanner::sign(cell, NumberScanner::skipSpaces(cell, 0));
    const auto [digitsStart, base] = NumberScanner::radix(cell, afterSign);
    std::size_t pos = digitsStart;
    // Past this bound one more digit could leave 32 bits: 214748364 * 10 + 9
    // and 0x0FFFFFFF * 16 + 15 both still fit an unsigned 32-bit value.
    const std::uint32_t limit = base == 10 ? 214748364u : 0x0FFFFFFFu;
    std::uint32_t value = 0;
    // "4294967295" stops after nine digits: 429496729 is already past the limit, so that is the
    // value and the reading is Part.
    for (; pos < cell.size(); ++pos) {
        const int digit = NumberScanner::digitValue(cell[pos], base);
        if (digit < 0 || value > limit) {
            break;
        }
        value = value * base + static_cast<std::uint32_t>(digit);
    }
    // For "-7", 0u - 7 is 0xFFFFFFF9, which the cast below turns into -7.
    if (pos == cell.size() && negative) {
        value = 0u - value;
    }
    // Nothing is tested first, because an empty cell or a lone "-" also leaves `pos` at the end
    // and would otherwise count as Whole.
    const NumberReading reading = pos == digitsStart  ? NumberReading::Nothing
                                  : pos < cell.size() ? NumberReading::Part
                                                      : NumberReading::Whole;
    // Two's complement wrap, defined since C++20.
    return {static_cast<std::int32_t>(value), reading};
}

std::uint8_t colourComponent(std::string_view cell) {
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(integerRule(cell)) & 0xFFu);
}

QColor swatchColour(std::string_view red, std::string_view green, std::string_view blue) {
    return QColor(colourComponent(red), colourComponent(green), colourComponent(blue));
}

std::optional<std::string_view> decodeWord(std::string_view cell, std::span<const CodeWord> table,
                                           UnlistedCode whenUnlisted) {
    // An empty table has no last row to fall back on; the test also keeps size() - 1 from
    // wrapping.
    const bool catchAll = whenUnlisted == UnlistedCode::CatchAll && !table.empty();
    const std::span<const CodeWord> compared = catchAll ? table.first(table.size() - 1) : table;
    for (const CodeWord& row : compared) {
        if (row.code == cell) {
            return row.word;
        }
    }
    switch (whenUnlisted) {
    case UnlistedCode::KeepText:
        return std::nullopt;
    case UnlistedCode::CatchAll:
        if (catchAll) {
            return table.back().word;
        }
        break;
    case UnlistedCode::Empty:
        break;
    }
    // An empty word, unlike no value, tells the caller to clear the field.
    return std::string_view();
}

std::optional<QString> decodeCode(std::string_view cell, std::span<const CodeWord> table, UnlistedCode whenUnlisted) {
    const auto word = decodeWord(cell, table, whenUnlisted);
    if (!word) {
        return std::nullopt;
    }
    return QString::fromUtf8(word->data(), qsizetype(word->size()));
}

bool isListedCode(std::string_view cell, std::span<const CodeWord> table, UnlistedCode whenUnlisted) {
    if (whenUnlisted == UnlistedCode::CatchAll) {
        return true;
    }
    return std::any_of(table.begin(), table.end(), [cell](const CodeWord& row) { return row.code == cell; });
}

QString withUnit(std::string_view cell, std::string_view unit) {
    return cellDisplayText(cell) + QString::fromUtf8(unit.data(), qsizetype(unit.size()));
}
