#pragma once

#include "pages/categories/CategoryDescription.h"

// The title colour that the type code of a lure or a fly gives its page's title.
inline constexpr ColourCode TypeTitleColours[] = {
    {"1", Colour::Red},
    {"2", Colour::Blue},
    {"3", Colour::Green},
};
