/*
 * Maps the process's ANSI code page to a CodePage, or asks the locale when none fits, and keeps
 * the first answer.
 */
#include "tables/CellText.h"

#include <windows.h>

namespace {

CodePage ansiCodePage() {
    switch (::GetACP()) {
    case 1250:
        return CodePage::Windows1250;
    case 1251:
        return CodePage::Windows1251;
    case 1252:
        return CodePage::Windows1252;
    case 1253:
        return CodePage::Windows1253;
    case 1254:
        return CodePage::Windows1254;
    case 1257:
        return CodePage::Windows1257;
    default:
        return codePageForLocale(QLocale::system());
    }
}

} // namespace

CodePage systemCodePage() {
    // Initialised once, even when several threads call together.
    static const CodePage codePage = ansiCodePage();
    return codePage;
}
