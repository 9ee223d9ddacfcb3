// Feeds arbitrary cells to the integer and real-number rules, the cell text
// decoding and the number formatting, which must be defined for any bytes; the
// beginning of a cell's text, decoded alone, must be the beginning of the whole.
#include "pages/rules/CellRules.h"
#include "pages/rules/NumberFormat.h"
#include "tables/CellText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const int precision = data[0] % 20;
    const int decimals = data[1] % 12;
    const std::string_view cell(reinterpret_cast<const char*>(data + 2), size - 2);

    const std::int32_t integer = integerRule(cell);
    // Written out in full, every integer reads back as itself.
    if (integerRule(std::to_string(integer)) != integer) {
        std::abort();
    }
    (void)colourComponent(cell);

    for (const CodePage codePage : {CodePage::Windows1250, CodePage::Windows1251, CodePage::Windows1252,
                                    CodePage::Windows1253, CodePage::Windows1254, CodePage::Windows1257}) {
        // No byte turns into more than one UTF-16 unit.
        const QString whole = cellDisplayText(cell, codePage);
        if (whole.size() > static_cast<qsizetype>(cell.size())) {
            std::abort();
        }
        if (cellDisplayPrefix(cell, precision, codePage) != firstCharacters(whole, precision)) {
            std::abort();
        }
    }

    const double value = realNumberRule(cell);
    if (std::isnan(value)) {
        std::abort();
    }
    const QString text = formatFixed(value, precision, decimals, QLatin1Char('.'));
    if (text.isEmpty() || text.size() > 40 + decimals) {
        std::abort();
    }
    // Formatting what it wrote must not change it.
    if (std::isfinite(value) && !text.contains(QLatin1Char('E'))) {
        const QByteArray again = text.toLatin1();
        const double reread = realNumberRule(std::string_view(again.constData(), again.size()));
        if (formatFixed(reread, precision, decimals, QLatin1Char('.')) != text) {
            std::abort();
        }
    }
    return 0;
}
