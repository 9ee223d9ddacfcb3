#pragma once

#include <cstddef>
#include <string_view>

// How the numbers in table text begin. The record count of a table file and the integer and
// real-number rules by which the pages read cells all take an optional sign this way, and the
// two integer readers the same hexadecimal prefixes.
namespace NumberScanner {

// The position of the first byte from `pos` on that is not a space (the space character only).
std::size_t skipSpaces(std::string_view text, std::size_t pos);

struct Sign {
    std::size_t end;
    bool negative;
};

// One optional "+" or "-" at `pos`.
Sign sign(std::string_view text, std::size_t pos);

struct Radix {
    std::size_t end;
    unsigned base;
};

// The base of the digits at `pos`: 16 after "$", "x", "X", "0x" or "0X", 10 otherwise.
Radix radix(std::string_view text, std::size_t pos);

// The value of `c` as a digit of `base` (10 or 16), or -1 when it is none.
int digitValue(char c, unsigned base);

} // namespace NumberScanner
