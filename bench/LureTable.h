#pragma once

#include "pages/categories/Categories.h"

#include <cstdio>
#include <string>
#include <vector>

// The cell of the benchmark's Lures table at `column` of record `row`: every cell its rule reads whole (listed
// codes, whole numbers, plain text).
inline std::string lureCell(int column, std::size_t row) {
    switch (column) {
    case 0:
        return "Lure " + std::to_string(row);
    case 1:
        return std::to_string(row % 3 + 1);
    case 3:
        return "Roach";
    case 5:
        return "fs2";
    case 50:
        return "Harbour Tackle";
    case 51:
        return "Base Set";
    case 52:
        return "lure" + std::to_string(row % 40) + ".jpg";
    default:
        return std::to_string((row * 7 + std::size_t(column)) % 256);
    }
}

// A record of a copy of that table: the record of the table at `row`, that record with a weight of its own, or a
// record that the table does not hold.
struct LureRecord {
    enum Kind { Same, Changed, Added };
    std::size_t row;
    Kind kind = Same;
};

// Writes a Lures table of these records.
inline bool writeLureRecords(const std::string& path, const std::vector<LureRecord>& records) {
    const int columns = describe(Category::Lures).columns;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    std::fprintf(file, "%zu\r\n", records.size());
    std::string chunk;
    for (int column = 0; column < columns; ++column) {
        for (const LureRecord& record : records) {
            if (record.kind == LureRecord::Added && column == 0) {
                chunk += "Added lure " + std::to_string(record.row);
            } else if (record.kind == LureRecord::Changed && column == 2) {
                chunk += "999";
            } else {
                chunk += lureCell(column, record.row);
            }
            chunk += "\r\n";
            if (chunk.size() > (1u << 20)) {
                std::fwrite(chunk.data(), 1, chunk.size(), file);
                chunk.clear();
            }
        }
    }
    std::fwrite(chunk.data(), 1, chunk.size(), file);
    std::fclose(file);
    return true;
}

// A Lures table file of about `targetBytes`. Returns the number of records.
inline std::size_t writeLureTable(const std::string& path, std::size_t targetBytes) {
    const std::size_t rows = targetBytes / (std::size_t(describe(Category::Lures).columns) * 5);
    std::vector<LureRecord> records;
    records.reserve(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        records.push_back({row});
    }
    return writeLureRecords(path, records) ? rows : 0;
}
