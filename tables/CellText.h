#pragma once

#include "tables/WindowsCodePages.h"

#include <QString>
#include <string_view>

// The one conversion of a cell's bytes to the text shown for it.
//
// Table files carry no mark of their encoding: they are written in the Windows
// code page of their author, or now and then in UTF-8. A cell that is valid
// UTF-8 and holds a byte above 0x7F is read as UTF-8 (8-bit text almost never
// forms valid UTF-8 by chance); any other cell is read in the code page of the
// user's language. Pure ASCII reads the same either way.

// The most characters of a text that the window lays out, draws or gives a screen reader: more than
// the widest window shows of any text whose characters take up room. A longer text is shown by its
// beginning; the table and the export keep it whole.
inline constexpr qsizetype MaxShownCharacters = 2048;

// Decodes in the code page of the system locale's language (fixed for the run).
QString cellDisplayText(std::string_view cell);

// Decodes in the given code page when the cell is not UTF-8.
QString cellDisplayText(std::string_view cell, CodePage codePage);

// The first `maxCharacters` UTF-16 units of the text that cellDisplayText() gives for the cell,
// found without decoding the rest: a cell of megabytes costs what is kept. A surrogate pair that
// the limit would cut is left out whole.
QString cellDisplayPrefix(std::string_view cell, qsizetype maxCharacters);
QString cellDisplayPrefix(std::string_view cell, qsizetype maxCharacters, CodePage codePage);

// The first `maxCharacters` UTF-16 units of `text`, without a high surrogate cut from its pair.
QString firstCharacters(const QString& text, qsizetype maxCharacters);

// The system's 8-bit code page, looked up once: on Windows the ANSI code page where it is one of ours,
// elsewhere (and for any other ANSI code page) the one Windows picks for QLocale::system()'s language.
CodePage systemCodePage();
