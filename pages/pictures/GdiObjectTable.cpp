#include "pages/pictures/GdiObjectTable.h"

#include <algorithm>
#include <utility>

GdiObjectTable::GdiObjectTable(std::size_t slotCount)
    : m_slots(slotCount) {}

std::optional<std::size_t> GdiObjectTable::lowestFreeSlot() {
    while (!m_freed.empty()) {
        ++m_slotsExamined;
        const std::size_t slot = m_freed.top();
        if (!m_slots[slot]) {
            return slot;
        }
        m_freed.pop();
    }
    if (m_untouched < m_slots.size()) {
        ++m_slotsExamined;
        return m_untouched;
    }
    return std::nullopt;
}

void GdiObjectTable::store(std::size_t slot, GdiObject object) {
    if (slot >= m_slots.size()) {
        return;
    }
    // Slots passed over by a store further on are free, below m_untouched from now on.
    for (; m_untouched < slot; ++m_untouched) {
        m_freed.push(m_untouched);
    }
    m_untouched = std::max(m_untouched, slot + 1);
    m_slots[slot] = std::move(object);
}

const GdiObject* GdiObjectTable::find(std::size_t slot) const {
    if (slot >= m_slots.size() || !m_slots[slot]) {
        return nullptr;
    }
    return &*m_slots[slot];
}

void GdiObjectTable::remove(std::size_t slot) {
    // Only a slot that held something is new to the free ones, which keeps the queue no longer than the stores.
    if (slot < m_slots.size() && m_slots[slot]) {
        m_slots[slot].reset();
        m_freed.push(slot);
    }
}
