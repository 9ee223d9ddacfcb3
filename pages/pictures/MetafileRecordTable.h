#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

// One line of a metafile player's record table: a record type and the function that plays it.
template <typename Type, typename Play> struct MetafileRecord {
    Type type;
    Play play;
};

// Which function plays each record type of a metafile. The table is written in whatever order reads best (the
// records of one kind together) and kept sorted by type, so that finding a record's function is a binary search.
template <typename Type, typename Play, std::size_t Count> class MetafileRecordTable {
public:
    using Record = MetafileRecord<Type, Play>;

    constexpr explicit MetafileRecordTable(const Record (&records)[Count]) {
        std::copy(records, records + Count, m_records.begin());
        std::sort(m_records.begin(), m_records.end(), typeBefore);
    }

    // False when a type is listed twice, which would leave one of its functions unused.
    constexpr bool eachTypeOnce() const {
        return std::adjacent_find(m_records.begin(), m_records.end(),
                                  [](const Record& a, const Record& b) { return a.type == b.type; }) == m_records.end();
    }

    // The function that plays `type`; null for a type the player skips.
    constexpr Play find(Type type) const {
        const auto found = std::lower_bound(m_records.begin(), m_records.end(), type,
                                            [](const Record& record, Type wanted) { return record.type < wanted; });
        return found != m_records.end() && found->type == type ? found->play : nullptr;
    }

private:
    static constexpr bool typeBefore(const Record& a, const Record& b) { return a.type < b.type; }

    std::array<Record, Count> m_records{};
};

// The table of `records`, whose count the list itself gives: metafileRecordTable<std::uint32_t, Play>({...}).
template <typename Type, typename Play, std::size_t Count>
constexpr MetafileRecordTable<Type, Play, Count>
metafileRecordTable(const MetafileRecord<Type, Play> (&records)[Count]) {
    return MetafileRecordTable<Type, Play, Count>(records);
}
