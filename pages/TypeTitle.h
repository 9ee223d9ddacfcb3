#pragma once

#include "pages/TLabel.h"
#include "pages/rules/CellRules.h"

#include <string_view>

// The title colour that the type code of a lure or a fly gives its page's title,
// decoded by the code rule like the type word itself. Any other cell leaves the
// title in the colour it has, so it keeps that of the last listed type.
inline constexpr CodeWord kTypeTitleColours[] = {{"1", "#ff0000"}, {"2", "#0000ff"}, {"3", "#008000"}};

inline void showTypeTitleColour(TLabel* title, std::string_view typeCell) {
    if (const auto colour = decodeCode(typeCell, kTypeTitleColours, UnlistedCode::KeepText)) {
        title->setFontColour(QColor(*colour));
    }
}
