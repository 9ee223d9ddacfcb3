#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

// The bytes of a table file, in storage that nothing writes before the file is read into it:
// zeroing it first would touch every page of a large file twice.
class FileBytes {
public:
    FileBytes() = default;
    explicit FileBytes(std::size_t capacity)
        : m_data(capacity > 0 ? new char[capacity] : nullptr)
        , m_capacity(capacity) {}
    explicit FileBytes(std::string_view bytes)
        : FileBytes(bytes.size()) {
        if (!bytes.empty()) {
            std::memcpy(m_data.get(), bytes.data(), bytes.size());
        }
        m_size = bytes.size();
    }

    char* data() { return m_data.get(); }
    const char* data() const { return m_data.get(); }
    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_capacity; }
    std::string_view view() const { return {m_data.get(), m_size}; }

    // The first `size` bytes, up to the capacity, hold the file.
    void setSize(std::size_t size) { m_size = size; }
    // Room for `capacity` bytes, the bytes held kept.
    void reserve(std::size_t capacity) {
        if (capacity <= m_capacity) {
            return;
        }
        FileBytes larger(capacity);
        if (m_size > 0) {
            std::memcpy(larger.data(), data(), m_size);
        }
        larger.m_size = m_size;
        *this = std::move(larger);
    }

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
};
