#pragma once

#include "pages/categories/Categories.h"

#include <cstdio>
#include <string>

// A Lures table file of about `targetBytes`, whose every cell its rule reads whole: listed codes,
// whole numbers, plain text. Returns the number of records.
inline std::size_t writeLureTable(const std::string& path, std::size_t targetBytes) {
    const int columns = describe(Category::Lures).columns;
    const std::size_t rows = targetBytes / (std::size_t(columns) * 5);
    const auto cell = [](int column, std::size_t row) -> std::string {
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
    };
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return 0;
    }
    std::fprintf(file, "%zu\r\n", rows);
    std::string chunk;
    for (int column = 0; column < columns; ++column) {
        for (std::size_t row = 0; row < rows; ++row) {
            chunk += cell(column, row);
            chunk += "\r\n";
            if (chunk.size() > (1u << 20)) {
                std::fwrite(chunk.data(), 1, chunk.size(), file);
                chunk.clear();
            }
        }
    }
    std::fwrite(chunk.data(), 1, chunk.size(), file);
    std::fclose(file);
    return rows;
}
