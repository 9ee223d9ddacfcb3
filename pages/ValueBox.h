#pragma once

#include "pages/CategoryPage.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <span>

// One row of a value box: its caption and its top in the box. A heading row
// stands indented, in the heading colour, and has no value beside it.
struct ValueBoxRow {
    const char* caption;
    int top;
    bool heading = false;
};

// How a box's values stand: left-aligned from `valueX`, or right-aligned with
// their right edge at `valueX`, growing to the left as their text gets longer.
enum class ValueAlignment { Left, Right };

// The layout of one value box of the Lures and Flies pages.
struct ValueBoxLayout {
    const char* name;
    QRect place;
    const char* caption;
    QColor captionColour;
    std::span<const ValueBoxRow> rows;
    QColor rowColour;
    QColor headingColour;
    int firstValueLabel; // the value labels are "Label<n>", numbered on from here, top to bottom
    QColor valueColour;
    ValueAlignment alignment;
    int valueX;
};

// The rows of the Month, Light and Temperature boxes, the same on both pages.
inline constexpr ValueBoxRow kMonthRows[] = {
    {"January", 18}, {"February", 34}, {"March", 50},      {"April", 66},    {"May", 82},       {"June", 98},
    {"July", 114},   {"August", 130},  {"September", 146}, {"October", 162}, {"November", 178}, {"December", 194},
};
inline constexpr ValueBoxRow kLightRows[] = {
    {"0-10", 18},  {"11-20", 34},  {"21-30", 50},  {"31-40", 66},  {"41-50", 82},
    {"51-60", 98}, {"61-70", 114}, {"71-80", 130}, {"81-90", 146}, {"91-100", 162},
};
inline constexpr ValueBoxRow kTemperatureRows[] = {
    {"0-3", 18},   {"3-6", 34},    {"6-9", 50},    {"9-12", 66},   {"12-15", 82},
    {"15-18", 98}, {"18-21", 114}, {"21-24", 130}, {"24-27", 146}, {"27-", 162},
};

// A framed box of captioned rows with a value label beside each row that is
// not a heading; a fill shows consecutive columns of a record in the values.
class ValueBox {
public:
    ValueBox() = default;
    ValueBox(CategoryPage& page, const ValueBoxLayout& layout);

    // Shows the columns from `firstColumn` on in the values, top to bottom, by the text rule.
    void show(const Record& record, int firstColumn) const;

    QGroupBox* box() const { return m_box; }
    const QList<TLabel*>& values() const { return m_values; }

private:
    QGroupBox* m_box = nullptr;
    QList<TLabel*> m_values;
};
