#include "CategoryTable.h"

#include <limits>

void CategoryTable::setRowCount(std::int64_t rows) {
    m_rowCount = rows < 1 ? 1 : int(std::min<std::int64_t>(rows, std::numeric_limits<int>::max()));
}

void CategoryTable::adoptBuffer(std::string buffer, std::vector<std::uint32_t> lineStarts, int columnCount) {
    m_buffer = std::move(buffer);
    m_lineStarts = std::move(lineStarts);
    m_columnCount = columnCount;
    m_written.clear();
}

std::string_view CategoryTable::line(std::size_t index) const {
    // A line runs up to the next line's start; its LF, or CR LF, is not part of the cell.
    const std::size_t begin = m_lineStarts[index];
    std::size_t end = m_lineStarts[index + 1];
    if (end > begin && m_buffer[end - 1] == '\n') {
        --end;
    }
    if (end > begin && m_buffer[end - 1] == '\r') {
        --end;
    }
    return std::string_view(m_buffer).substr(begin, end - begin);
}

std::string_view CategoryTable::cell(int column, int row) const {
    if (column < 0 || row < 0) {
        return {};
    }
    if (!m_written.empty()) {
        auto it = m_written.find(key(column, row));
        if (it != m_written.end()) {
            return it->second;
        }
    }
    if (column >= m_columnCount || row >= m_rowCount || m_lineStarts.size() < 2) {
        return {};
    }
    const std::uint64_t index = std::uint64_t(column) * std::uint64_t(m_rowCount) + std::uint64_t(row);
    if (index >= m_lineStarts.size() - 1) {
        return {};
    }
    return line(std::size_t(index));
}

void CategoryTable::setCell(int column, int row, std::string text) {
    if (column < 0 || row < 0) {
        return;
    }
    m_written[key(column, row)] = std::move(text);
}

std::size_t CategoryTable::memoryUsage() const {
    std::size_t bytes = m_buffer.capacity() + m_lineStarts.capacity() * sizeof(std::uint32_t);
    for (const auto& [k, text] : m_written) {
        bytes += sizeof(k) + sizeof(text) + text.capacity() + 16;
    }
    return bytes;
}
