/*
 * Turns a cell's bytes into a QString, whole or only its beginning. The bytes are searched for the
 * first one above 0x7F: without one they are decoded as Latin-1, otherwise as UTF-8 when the rest
 * is valid, and failing that byte by byte through the code page's table. The prefix variant
 * follows the same order but decodes little more than it keeps. Overloads without a code page pass
 * on systemCodePage().
 */
#include "tables/CellText.h"

#include <algorithm>
#include <cstddef>

namespace {

// RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int trailing = 0;
        unsigned char low = 0x80; // bounds of the first trailing byte
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            trailing = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            trailing = 2;
            // After E0, a second byte below A0 would spell a character under U+0800, which fits in
            // two bytes; after ED, one above 9F would give a surrogate.
            if (lead == 0xE0) {
                low = 0xA0;
            } else if (lead == 0xED) {
                high = 0x9F;
            }
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trailing = 3;
            if (lead == 0xF0) {
                low = 0x90;
            } else if (lead == 0xF4) {
                high = 0x8F;
            }
        } else {
            return false;
        }
        // A sequence cut off by the end is invalid; past this test, p[1] to p[trailing] can be
        // read.
        if (end - p <= trailing) {
            return false;
        }
        if (p[1] < low || p[1] > high) {
            return false;
        }
        for (int i = 2; i <= trailing; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF) {
                return false;
            }
        }
        p += trailing + 1;
    }
    return true;
}

std::size_t firstNonAscii(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            return i;
        }
    }
    return text.size();
}

// Each byte gives one UTF-16 unit, so the length is known beforehand; byte 0xE9 takes entry 0x69
// of the table.
QString decodeEightBit(std::string_view text, const CodePageHighHalf& highHalf) {
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = byte < 0x80 ? QChar(byte) : QChar(highHalf[byte - 0x80]);
    }
    return result;
}

} // namespace

QString cellDisplayText(std::string_view cell, CodePage codePage) {
    const std::size_t nonAscii = firstNonAscii(cell);
    if (nonAscii == cell.size()) {
        return QString::fromLatin1(cell.data(), static_cast<qsizetype>(cell.size()));
    }
    // The bytes skipped are ASCII, so the check begins where a character must begin.
    if (isValidUtf8(cell.substr(nonAscii))) {
        return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
    }
    return decodeEightBit(cell, codePageHighHalf(codePage));
}

QString cellDisplayText(std::string_view cell) {
    return cellDisplayText(cell, systemCodePage());
}

QString cellDisplayPrefix(std::string_view cell, qsizetype maxCharacters, CodePage codePage) {
    const std::size_t limit = std::size_t(std::max<qsizetype>(maxCharacters, 0));
    // No byte gives more than one UTF-16 unit, so a cell of no more bytes is kept whole.
    if (cell.size() <= limit) {
        return cellDisplayText(cell, codePage);
    }
    // Whether the cell is UTF-8 depends on all of it; the text kept only on its first bytes.
    const std::size_t nonAscii = firstNonAscii(cell);
    // ASCII reads alike in every decoding used here, so bytes past the limit cannot change the
    // text kept.
    if (nonAscii >= limit) {
        return QString::fromLatin1(cell.data(), static_cast<qsizetype>(limit));
    }
    if (isValidUtf8(cell.substr(nonAscii))) {
        // A character takes at most four bytes: cut there, at the start of a character.
        std::size_t end = std::min(cell.size(), limit * 4);
        // With a limit of 2 the cut falls at byte 8; if a character fills bytes 7 to 9, it moves
        // back to 7.
        while (end < cell.size() && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80) {
            --end;
        }
        return firstCharacters(QString::fromUtf8(cell.data(), static_cast<qsizetype>(end)), maxCharacters);
    }
    return decodeEightBit(cell.substr(0, limit), codePageHighHalf(codePage));
}

QString cellDisplayPrefix(std::string_view cell, qsizetype maxCharacters) {
    return cellDisplayPrefix(cell, maxCharacters, systemCodePage());
}

QString firstCharacters(const QString& text, qsizetype maxCharacters) {
    if (text.size() <= maxCharacters) {
        return text;
    }
    qsizetype end = std::max<qsizetype>(maxCharacters, 0);
    // text[end] exists because the text is longer than the limit. A pair met at a limit of 1 gives
    // empty text.
    if (end > 0 && text[end - 1].isHighSurrogate() && text[end].isLowSurrogate()) {
        --end;
    }
    return text.left(end);
}
