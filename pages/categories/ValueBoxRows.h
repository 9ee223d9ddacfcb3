#pragma once

#include "pages/categories/CategoryDescription.h"

// The rows of the Month, Light and Temperature boxes, the same on the Lures and Flies pages:
// from 18 on, every 16 pixels.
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
