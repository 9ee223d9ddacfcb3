#pragma once

// Small builders of cells, records and page facts that the tests share. Widget-free, so that the
// tests of plain logic use them too.

#include "pages/categories/Categories.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string_view>
#include <utility>

// Whether the tests run under AddressSanitizer, which reserves far more address space than any limit a
// test could set and keeps freed memory aside for a while, so that memory figures say nothing there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool UnderSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool UnderSanitizer = true;
#else
inline constexpr bool UnderSanitizer = false;
#endif
#else
inline constexpr bool UnderSanitizer = false;
#endif

// Cells are raw bytes; the test tables carry them as QByteArray.
inline std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A record whose every cell names its column ("c0", "c1", ...), so a field shows which column it
// was filled from.
inline QStringList numberedRecord(int columns) {
    QStringList cells;
    for (int column = 0; column < columns; ++column) {
        cells << QStringLiteral("c%1").arg(column);
    }
    return cells;
}

// `record` with the given cells put in.
inline QStringList withCells(QStringList record, std::initializer_list<std::pair<int, QString>> cells) {
    for (const auto& [column, text] : cells) {
        record[column] = text;
    }
    return record;
}

// Where a page's table and list are, as the design gives them: written here again rather than read
// from the program's own descriptions, so that a wrong description shows.
struct PageTable {
    const char* file;
    int columns;
    const char* list;
};

constexpr PageTable pageTable(Category category) {
    switch (category) {
    case Category::Lures:
        return {"lures.st3", 53, "StringGrid1"};
    case Category::Flies:
        return {"flies.st3", 52, "BrenkStringGrid13"};
    case Category::Hooks:
        return {"hooks.st3", 15, "BrenkStringGrid11"};
    case Category::Lines:
        return {"lines.st3", 11, "BrenkStringGrid12"};
    case Category::Floats:
        return {"floats.st3", 21, "StringGridFloat"};
    case Category::Reels:
        return {"reels.st3", 14, "BrenkStringGrid14"};
    case Category::Feeders:
        return {"feeders.st3", 8, "StringGridFeeder"};
    case Category::Rods:
        return {"rods.st3", 14, "BrenkStringGrid15"};
    case Category::Baits:
        return {"baits.st3", 39, "StringGridBait"};
    case Category::Groundbaits:
        return {"gbaits.st3", 28, "StringGridGBait"};
    }
    return {};
}
