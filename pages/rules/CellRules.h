#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The rules by which the category pages turn cells into field texts, colours
// and numbers. A cell is the raw bytes of CategoryTable::cell(); free text is
// shown through cellDisplayText() (tables/CellText.h).

// The integer rule: never fails and is defined for any bytes. Leading spaces,
// one sign, then decimal digits, or hexadecimal ones after "$", "x", "X", "0x"
// or "0X". Reading stops at the first other character, or before a digit that
// would take the value past 32 bits. A number that runs to the end of the cell
// keeps its sign and wraps to 32 bits ("$FFFFFFFF" is -1); one followed by
// anything else, a blank included, loses its sign ("-7 " is 7, "1F" is 1).
std::int32_t integerRule(std::string_view cell);

// How much of a cell a number rule reads: all of it, a leading part (the rest is ignored), or
// nothing (no digit: the number is 0).
enum class NumberReading { Whole, Part, Nothing };

// The integer rule with how much of the cell it read.
struct IntegerRead {
    std::int32_t value;
    NumberReading reading;
};
IntegerRead readInteger(std::string_view cell);

// A colour component: the low 8 bits of the cell's integer (-1 is 255, 300 is 44).
std::uint8_t colourComponent(std::string_view cell);

// The fill colour of a swatch from its red, green and blue cells; three empty
// cells give black.
QColor swatchColour(std::string_view red, std::string_view green, std::string_view blue);

// One row of a decode table: the code a cell must equal byte for byte, and
// the word shown for it (UTF-8).
struct CodeWord {
    std::string_view code;
    const char* word;
};

// What a field shows when its cell matches none of the table's codes.
enum class UnlistedCode {
    KeepText, // the field keeps what it shows: decodeCode() gives nothing
    Empty,    // the field is emptied
    CatchAll, // the word of the table's last row, whose code is never compared
};

// The code rule: the word of the first row whose code equals the cell exactly
// (same length, same bytes: "01", "1 " and "1.0" do not match "1"); for an
// unlisted cell, what `whenUnlisted` says. No value means the field must be
// left as it is. Typical use:
//     if (const auto word = decodeCode(cell, kBaitTypes, UnlistedCode::KeepText))
//         typeLabel->setText(*word);
std::optional<QString> decodeCode(std::string_view cell, std::span<const CodeWord> table, UnlistedCode whenUnlisted);

// The same as the word's UTF-8 text.
std::optional<std::string_view> decodeWord(std::string_view cell, std::span<const CodeWord> table,
                                           UnlistedCode whenUnlisted);

// Whether the cell is one of the table's codes; under a catch-all every cell is.
bool isListedCode(std::string_view cell, std::span<const CodeWord> table, UnlistedCode whenUnlisted);

// Flags shared by many pages. A three-way flag is "yes", "no" or empty:
// decode it with kYesNoFlag and UnlistedCode::Empty. A two-way flag is "yes"
// for "1" and "no" for anything else: decode it with kYesElseNoFlag and
// UnlistedCode::CatchAll.
inline constexpr CodeWord kYesNoFlag[] = {{"0", "no"}, {"1", "yes"}};
inline constexpr CodeWord kYesElseNoFlag[] = {{"1", "yes"}, {{}, "no"}};

// The unit rule: the cell's text followed at once by the unit (UTF-8, its
// leading blank included, e.g. " kg"). The cell is not read as a number, so
// an empty cell shows the unit alone.
QString withUnit(std::string_view cell, std::string_view unit);
