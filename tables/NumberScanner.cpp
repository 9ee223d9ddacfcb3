/*
 * Scans the parts of a number. The scanning functions take a position and return the one after
 * what they matched, unchanged without a match, so sign() leads into radix(), whose base goes to
 * digitValue().
 */
#include "tables/NumberScanner.h"

namespace NumberScanner {

std::size_t skipSpaces(std::string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    return pos;
}

Sign sign(std::string_view text, std::size_t pos) {
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        return {pos + 1, text[pos] == '-'};
    }
    return {pos, false};
}

Radix radix(std::string_view text, std::size_t pos) {
    if (pos < text.size() && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
        return {pos + 1, 16};
    }
    // substr() throws for a start past the end, so the position is held to the size; the prefix is
    // then empty.
    const std::string_view prefix = text.substr(pos < text.size() ? pos : text.size(), 2);
    if (prefix == "0x" || prefix == "0X") {
        return {pos + 2, 16};
    }
    return {pos, 10};
}

int digitValue(char c, unsigned base) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (base == 16) {
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
    }
    return -1;
}

} // namespace NumberScanner
