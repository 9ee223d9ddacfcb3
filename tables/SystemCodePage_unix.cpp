/*
 * Picks the code page from the system locale once, when first asked.
 */
#include "tables/CellText.h"

CodePage systemCodePage() {
    static const CodePage codePage = codePageForLocale(QLocale::system());
    return codePage;
}
