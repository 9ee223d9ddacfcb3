#pragma once

#include "pages/categories/CategoryDescription.h"

// The four boxes of values that the Lures and Flies pages share: the same captions, rows and
// colours; each page names its own labels and columns and places its values.

// Effectiveness: navy row captions, purple headings and values.
constexpr ValueBoxDesign effectivenessBox(std::string_view name, Rect place, std::span<const BoxRow> rows,
                                          int firstValueLabel, int firstColumn, int valueX, Align valueAlign) {
    return {.box = {name, place, " Effectiveness ", Colour::Purple},
            .rows = rows,
            .rowColour = Colour::Navy,
            .headingColour = Colour::Purple,
            .firstValueLabel = firstValueLabel,
            .firstColumn = firstColumn,
            .valueX = valueX,
            .valueAlign = valueAlign,
            .valueColour = Colour::Purple};
}

// Month, Light and Temperature: rows from 18 on, every 16 pixels, captioned in the hot-light colour.
inline constexpr BoxRow MonthRows[] = {
    {"January", 18}, {"February", 34}, {"March", 50},      {"April", 66},    {"May", 82},       {"June", 98},
    {"July", 114},   {"August", 130},  {"September", 146}, {"October", 162}, {"November", 178}, {"December", 194},
};
inline constexpr BoxRow LightRows[] = {
    {"0-10", 18},  {"11-20", 34},  {"21-30", 50},  {"31-40", 66},  {"41-50", 82},
    {"51-60", 98}, {"61-70", 114}, {"71-80", 130}, {"81-90", 146}, {"91-100", 162},
};
inline constexpr BoxRow TemperatureRows[] = {
    {"0-3", 18},   {"3-6", 34},    {"6-9", 50},    {"9-12", 66},   {"12-15", 82},
    {"15-18", 98}, {"18-21", 114}, {"21-24", 130}, {"24-27", 146}, {"27-", 162},
};

// A box of rows captioned in the hot-light colour, its values in the box's colour.
constexpr ValueBoxDesign hotLightBox(std::string_view name, Rect place, std::string_view caption, Colour colour,
                                     std::span<const BoxRow> rows, int firstValueLabel, int firstColumn, int valueX,
                                     Align valueAlign) {
    return {.box = {name, place, caption, colour},
            .rows = rows,
            .rowColour = Colour::HotLight,
            .headingColour = Colour::HotLight,
            .firstValueLabel = firstValueLabel,
            .firstColumn = firstColumn,
            .valueX = valueX,
            .valueAlign = valueAlign,
            .valueColour = colour};
}

constexpr ValueBoxDesign monthBox(std::string_view name, Rect place, int firstValueLabel, int firstColumn, int valueX,
                                  Align valueAlign) {
    return hotLightBox(name, place, " Month ", Colour::Maroon, MonthRows, firstValueLabel, firstColumn, valueX,
                       valueAlign);
}

// The Light and Temperature values end at 90 on both pages.
constexpr ValueBoxDesign lightBox(std::string_view name, Rect place, int firstValueLabel, int firstColumn) {
    return hotLightBox(name, place, " Light ", Colour::Purple, LightRows, firstValueLabel, firstColumn, 90,
                       Align::Right);
}

constexpr ValueBoxDesign temperatureBox(std::string_view name, Rect place, int firstValueLabel, int firstColumn) {
    return hotLightBox(name, place, " Temperature ", Colour::Maroon, TemperatureRows, firstValueLabel, firstColumn, 90,
                       Align::Right);
}
