#pragma once

#include "pages/records/RecordColumns.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

// The filter language of the table window and of `export --where`:
//     bleak                 plain words: the record's name holds the word (any part, letter case ignored)
//     imitate:bleak         a field's text holds the words (letter case ignored)
//     weight<=10            a field's number compared: < <= > >= = != (point or comma: 2,5)
//     "Drag, max">=8        a field named by its caption, quoted
//     dragmax>=8 or bleak   terms side by side must all pass; "or" between terms passes either side
// A field is named by its short name (recordColumns()), or by any start of it that names one
// field alone. A record whose field holds no number passes no comparison.

// What went wrong in a filter, and where.
struct FilterError {
    QString message;        // names what went wrong and the text it concerns
    qsizetype position = 0; // where the faulty part begins in the filter's text (UTF-16 units)
    qsizetype length = 0;   // how long it is
    QStringList candidates; // the captions of the fields that an ambiguous name could mean
};

class RecordFilter {
public:
    // The most terms a filter may hold: each costs a look at every record.
    static constexpr int MaxTerms = 64;

    enum class Op { Contains, Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual };

    struct Term {
        int column = 0; // index in recordColumns()
        Op op = Op::Contains;
        QString words;     // Contains: what the column's text must hold
        double number = 0; // the others: what the column's number is compared with
    };

    // A filter that every record passes.
    RecordFilter() = default;

    // Whether every record passes (the filter holds no term).
    bool passesAll() const { return m_alternatives.empty(); }

    // A record passes when every term of one of the alternatives passes.
    const std::vector<std::vector<Term>>& alternatives() const { return m_alternatives; }

    // Whether a term passes for a column's text of a record.
    static bool passes(const Term& term, const QString& text);

    // The columns (indexes in recordColumns()) the filter reads, each once.
    std::vector<int> columnsUsed() const;

private:
    friend struct FilterParser;
    std::vector<std::vector<Term>> m_alternatives;
};

// A filter read from its text, or what is wrong with the text. Blank text is a filter that every
// record passes. The work is bounded by the text's length, whatever it holds.
struct ParsedFilter {
    RecordFilter filter;
    std::optional<FilterError> error;
};
ParsedFilter parseFilter(QStringView text, const std::vector<RecordColumn>& columns);

// One field to sort by.
struct SortKey {
    int column = 0; // index in recordColumns()
    bool descending = false;
};

// The sort fields of `export --sort`: "FIELD[,FIELD...]", each named as in a filter and followed
// by ":desc" to sort downwards (":asc", the default, upwards).
struct ParsedSort {
    std::vector<SortKey> keys;
    std::optional<FilterError> error;
};
ParsedSort parseSortFields(QStringView text, const std::vector<RecordColumn>& columns);
