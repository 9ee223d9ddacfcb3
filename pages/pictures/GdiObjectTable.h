#pragma once

#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <variant>
#include <vector>

// A GDI pen as a metafile creates it.
struct GdiPen {
    int style = 0;    // PS_SOLID, PS_NULL, ...
    double width = 0; // logical units; 0 draws one pixel wide
    QRgb colour = 0xff000000;
};

// A GDI brush: solid, hatched, patterned or null.
struct GdiBrush {
    int style = 0; // BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN ...
    QRgb colour = 0xff000000;
    int hatch = 0;
    QImage pattern; // for pattern brushes
};

// A GDI logical font.
struct GdiFont {
    int height = 0;     // logical units; negative means character height, 0 a default size
    int escapement = 0; // tenths of a degree, counter-clockwise
    int weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 0;
    QString face;
};

// An object-table entry; monostate stands for palettes and regions, which
// take a slot but draw nothing.
using GdiObject = std::variant<std::monostate, GdiPen, GdiBrush, GdiFont>;

// The object table of one playback: numbered slots that hold the objects a
// metafile creates until it deletes them. A WMF puts each new object into the
// lowest free slot; an EMF names the slot itself.
//
// A file may create hundreds of thousands of objects into a table of 65535
// slots, so finding the lowest free slot must not walk the table: it takes
// the smallest of the slots emptied so far, or the first slot never used.
class GdiObjectTable {
public:
    explicit GdiObjectTable(std::size_t slotCount);

    std::size_t size() const { return m_slots.size(); }

    // The lowest slot that holds nothing; nothing when every slot is taken.
    std::optional<std::size_t> lowestFreeSlot();

    // Puts `object` into `slot`, replacing what it held; a slot past the end is ignored.
    void store(std::size_t slot, GdiObject object);

    // What `slot` holds; null when it is empty or past the end.
    const GdiObject* find(std::size_t slot) const;

    // Empties `slot`.
    void remove(std::size_t slot);

    // How many slots the free-slot searches have looked at so far: the measure of their work.
    std::uint64_t slotsExamined() const { return m_slotsExamined; }

private:
    std::vector<std::optional<GdiObject>> m_slots;
    // No slot from here on has held an object yet.
    std::size_t m_untouched = 0;
    // Free slots below m_untouched, smallest on top. An entry stays behind when its slot is filled
    // again; the search drops it then.
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> m_freed;
    std::uint64_t m_slotsExamined = 0;
};
