#pragma once

#include <QLocale>
#include <array>

// The Windows 8-bit code pages in which table cells may be written, and the
// one Windows would pick for a user's language.
enum class CodePage {
    Windows1250, // Central European
    Windows1251, // Cyrillic
    Windows1252, // Western, and the fallback
    Windows1253, // Greek
    Windows1254, // Turkish
    Windows1257, // Baltic
};

// The characters of the bytes 0x80 to 0xFF (0x00 to 0x7F are ASCII in every
// code page). A byte the code page leaves undefined maps to U+FFFD.
using CodePageHighHalf = std::array<char16_t, 128>;
const CodePageHighHalf& codePageHighHalf(CodePage codePage);

// The code page of the locale's language, as Windows chooses the code page for
// programs that are not Unicode; languages written in several scripts go by the
// locale's script.
CodePage codePageForLocale(const QLocale& locale);
