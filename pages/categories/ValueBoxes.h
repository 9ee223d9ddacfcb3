#pragma once

#include "pages/categories/CategoryDescription.h"

// The four boxes of values that the Lures and Flies pages share: the same captions, rows and
// colours; each page names its own labels and columns and places its values.

// Where a page puts one of these boxes, and the labels and columns its values take.
struct ValueBoxPlace {
    std::string_view name;
    Rect place;
    int firstValueLabel;
    int firstColumn;
};

// Where a box's values stand: their left edge, or their right edge when right-aligned.
struct ValuesAt {
    int x;
    Align align;
};

// Effectiveness: navy row captions, purple headings and values.
constexpr ValueBoxDesign effectivenessBox(const ValueBoxPlace& box, std::span<const BoxRow> rows, ValuesAt values) {
    return {.box = {.name = box.name, .place = box.place, .caption = " Effectiveness ", .colour = Colour::Purple},
            .rows = rows,
            .rowColour = Colour::Navy,
            .headingColour = Colour::Purple,
            .firstValueLabel = box.firstValueLabel,
            .firstColumn = box.firstColumn,
            .valueX = values.x,
            .valueAlign = values.align,
            .valueColour = Colour::Purple};
}

// Month, Light and Temperature: rows from 18 on, every 16 pixels, captioned in the hot-light colour.
inline constexpr BoxRow MonthRows[] = {
    {.caption = "January", .top = 18},  {.caption = "February", .top = 34},  {.caption = "March", .top = 50},
    {.caption = "April", .top = 66},    {.caption = "May", .top = 82},       {.caption = "June", .top = 98},
    {.caption = "July", .top = 114},    {.caption = "August", .top = 130},   {.caption = "September", .top = 146},
    {.caption = "October", .top = 162}, {.caption = "November", .top = 178}, {.caption = "December", .top = 194},
};
inline constexpr BoxRow LightRows[] = {
    {.caption = "0-10", .top = 18},    {.caption = "11-20", .top = 34},  {.caption = "21-30", .top = 50},
    {.caption = "31-40", .top = 66},   {.caption = "41-50", .top = 82},  {.caption = "51-60", .top = 98},
    {.caption = "61-70", .top = 114},  {.caption = "71-80", .top = 130}, {.caption = "81-90", .top = 146},
    {.caption = "91-100", .top = 162},
};
inline constexpr BoxRow TemperatureRows[] = {
    {.caption = "0-3", .top = 18},    {.caption = "3-6", .top = 34},    {.caption = "6-9", .top = 50},
    {.caption = "9-12", .top = 66},   {.caption = "12-15", .top = 82},  {.caption = "15-18", .top = 98},
    {.caption = "18-21", .top = 114}, {.caption = "21-24", .top = 130}, {.caption = "24-27", .top = 146},
    {.caption = "27-", .top = 162},
};

// A box of rows captioned in the hot-light colour, its values in the box's colour.
constexpr ValueBoxDesign hotLightBox(const ValueBoxPlace& box, std::string_view caption, Colour colour,
                                     std::span<const BoxRow> rows, ValuesAt values) {
    return {.box = {.name = box.name, .place = box.place, .caption = caption, .colour = colour},
            .rows = rows,
            .rowColour = Colour::HotLight,
            .headingColour = Colour::HotLight,
            .firstValueLabel = box.firstValueLabel,
            .firstColumn = box.firstColumn,
            .valueX = values.x,
            .valueAlign = values.align,
            .valueColour = colour};
}

constexpr ValueBoxDesign monthBox(const ValueBoxPlace& box, ValuesAt values) {
    return hotLightBox(box, " Month ", Colour::Maroon, MonthRows, values);
}

// The Light and Temperature values end at 90 on both pages.
inline constexpr ValuesAt LightAndTemperatureValues{.x = 90, .align = Align::Right};

constexpr ValueBoxDesign lightBox(const ValueBoxPlace& box) {
    return hotLightBox(box, " Light ", Colour::Purple, LightRows, LightAndTemperatureValues);
}

constexpr ValueBoxDesign temperatureBox(const ValueBoxPlace& box) {
    return hotLightBox(box, " Temperature ", Colour::Maroon, TemperatureRows, LightAndTemperatureValues);
}
