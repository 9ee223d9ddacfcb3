/*
 * Appends values to a caller's string in one of three escaped forms: a CSV field, a JSON string or
 * text for a terminal. Each function adds to the end of `out`, so a line can be built from several
 * calls. The CSV and JSON forms work byte by byte and pass bytes from 0x80 up through unchecked;
 * the terminal form decodes UTF-8 first, because what it escapes there depends on the whole
 * character.
 */
#include "app/commands/TextOutput.h"

#include <algorithm>
#include <cstdio>

void appendCsvField(std::string& out, std::string_view value) {
    // Most values are short: a look at each byte costs less than a search for each of four.
    const bool plain =
        std::none_of(value.begin(), value.end(), [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
    // An empty value counts as plain and adds nothing, not even quotes.
    if (plain) {
        out += value;
        return;
    }
    out += '"';
    for (char c : value) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

void appendJsonString(std::string& out, std::string_view value) {
    out += '"';
    for (char c : value) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Without the cast, a platform with signed char would see a UTF-8 byte such as 0xC3 as
            // negative, and so as below 0x20.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(static_cast<unsigned char>(c)));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

namespace {

void appendEscape(std::string& out, const char* format, unsigned value) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, format, value);
    out += escaped;
}

// The length of the UTF-8 sequence that `lead` begins, or 0 for a byte that begins none.
std::size_t sequenceLength(unsigned char lead) {
    // 0xC0 and 0xC1 could begin only overlong forms of ASCII, and leads above 0xF4 only values
    // beyond U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// A character beyond ASCII that a terminal acts on.
bool isTerminalControl(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

void appendTerminalText(std::string& out, std::string_view value) {
    for (std::size_t at = 0; at < value.size();) {
        const auto lead = static_cast<unsigned char>(value[at]);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7F) {
                appendEscape(out, "\\x%02x", lead);
            } else {
                out += char(lead);
            }
            ++at;
            continue;
        }
        const std::size_t length = sequenceLength(lead);
        bool whole = length > 0 && at + length <= value.size();
        // Keeps the lead's payload bits: for length 3 the mask is 0x0F, so E2 80 AE gives 0x2,
        // then 0x80, then 0x202E.
        char32_t character = lead & (0x7Fu >> length);
        for (std::size_t next = 1; whole && next < length; ++next) {
            const auto trailing = static_cast<unsigned char>(value[at + next]);
            whole = (trailing & 0xC0) == 0x80;
            character = (character << 6) | (trailing & 0x3Fu);
        }
        if (!whole) {
            // An 8-bit terminal reads a lone byte of 0x80 to 0x9F as a control.
            appendEscape(out, "\\x%02x", lead);
            // Only the lead is consumed, so the next byte is judged afresh: in E2 41 the E2 is
            // escaped and the "A" is kept.
            ++at;
            continue;
        }
        if (isTerminalControl(character)) {
            appendEscape(out, "\\u%04x", unsigned(character));
        } else {
            out.append(value.substr(at, length));
        }
        at += length;
    }
}
