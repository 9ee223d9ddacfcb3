#pragma once

#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Bounds-checked little-endian reads over a byte range.
//
// A read outside the range yields 0 and marks the reader failed, so a parser
// reads every field of a record and checks ok() once before acting on them.
class ByteReader {
public:
    ByteReader(const uchar* data, std::size_t size)
        : m_data(data)
        , m_size(size) {}

    std::size_t size() const { return m_size; }
    const uchar* data() const { return m_data; }
    bool ok() const { return m_ok; }
    bool has(std::size_t offset, std::size_t count) const { return offset <= m_size && count <= m_size - offset; }

    // A reader over [offset, offset + count), or a failed empty one.
    ByteReader sub(std::size_t offset, std::size_t count) const {
        if (!has(offset, count)) {
            ByteReader empty(nullptr, 0);
            empty.m_ok = false;
            return empty;
        }
        return ByteReader(m_data + offset, count);
    }

    std::uint8_t u8(std::size_t offset) { return has(offset, 1) ? m_data[offset] : fail(); }
    std::uint16_t u16(std::size_t offset) {
        if (!has(offset, 2)) {
            return fail();
        }
        return std::uint16_t(m_data[offset] | (m_data[offset + 1] << 8));
    }
    std::int16_t i16(std::size_t offset) { return std::int16_t(u16(offset)); }
    std::uint32_t u32(std::size_t offset) {
        if (!has(offset, 4)) {
            return fail();
        }
        return std::uint32_t(m_data[offset]) | (std::uint32_t(m_data[offset + 1]) << 8) |
               (std::uint32_t(m_data[offset + 2]) << 16) | (std::uint32_t(m_data[offset + 3]) << 24);
    }
    std::int32_t i32(std::size_t offset) { return std::int32_t(u32(offset)); }
    float f32(std::size_t offset) {
        const std::uint32_t bits = u32(offset);
        float value;
        static_assert(sizeof value == sizeof bits);
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    std::uint8_t fail() {
        m_ok = false;
        return 0;
    }

    const uchar* m_data;
    std::size_t m_size;
    bool m_ok = true;
};
