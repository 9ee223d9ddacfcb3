/*
 * Parses the text of a filter and of a sort order against a list of columns, and tests a column's
 * text against a single term. A filter is read by FilterParser, whose parse calls term once per
 * word or comparison and collects the terms into alternatives, starting a new one at each bare
 * "or". Its methods share the position and the error: one that returns nothing has set the error,
 * and the callers pass that straight up. Error positions count from 0, while the messages show
 * them from 1. The sort list is simpler and is split at commas without the parser.
 */
#include "pages/records/RecordFilter.h"

#include "tables/CellText.h"

#include <algorithm>
#include <cmath>

namespace {

// The most characters of the user's text that a message quotes.
constexpr qsizetype QuotedCharacters = 40;

// The user's text as a message quotes it: its beginning, control characters shown as U+FFFD.
QString quoted(QStringView text) {
    // Cutting the view before toString keeps a very long input from being copied whole.
    QString shown = firstCharacters(text.left(QuotedCharacters + 1).toString(), QuotedCharacters);
    for (QChar& c : shown) {
        // Half of a surrogate pair is not printable by itself, so without the last test a
        // character outside the basic plane would turn into two replacement characters. Tabs and
        // line breaks count as spaces and stay.
        if (!c.isPrint() && !c.isSpace() && !c.isSurrogate()) {
            c = QChar::ReplacementCharacter;
        }
    }
    if (text.size() > QuotedCharacters) {
        shown += u'…';
    }
    return u'"' + shown + u'"';
}

// An unquoted name ends at any of these, so a name that holds one has to be quoted. A lone "!"
// counts too, and op() then reports it.
bool isOperatorStart(QChar c) {
    return c == u':' || c == u'<' || c == u'>' || c == u'=' || c == u'!';
}

// The fields that a name could mean, each quoted: "A", "B" or "C"; past the first few, how many
// more there are.
QString eitherOf(const QStringList& captions) {
    constexpr qsizetype Named = 5;
    QStringList quotedCaptions;
    for (const QString& caption : captions.mid(0, Named)) {
        quotedCaptions << u'"' + caption + u'"';
    }
    // Needs at least two captions, which findColumn ensures by listing candidates only when
    // several fit. Five captions give four joined by commas, then "or" and the fifth; seven give
    // five, then "or 2 more". takeLast shortens the list, so it has to run before the join.
    const QString last =
        captions.size() > Named ? QStringLiteral("%1 more").arg(captions.size() - Named) : quotedCaptions.takeLast();
    return quotedCaptions.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

FilterError errorAt(const QString& message, qsizetype position, qsizetype length) {
    return {.message = message, .position = position, .length = length, .candidates = {}};
}

} // namespace

// Reads a filter's text from left to right, a term at a time, and stops at the first error.
struct FilterParser {
    // Only a view: the caller's text must outlive the parser. Terms copy the words they keep.
    QStringView text;
    const std::vector<RecordColumn>& columns;
    // The next character to read; it only moves forward.
    qsizetype at = 0;
    std::optional<FilterError> error;

    // The end of the text counts as a blank, so after a false result text[at] can be read without
    // another bounds check.
    bool atBlank() const { return at >= text.size() || text[at].isSpace(); }

    void skipBlanks() {
        while (at < text.size() && text[at].isSpace()) {
            ++at;
        }
    }

    // A quoted piece from the quote at `at`, or nothing (and the error) when it is not closed.
    std::optional<QStringView> quotedPiece() {
        const qsizetype open = at;
        // There is no escape, so a piece cannot hold a quote itself. For "Drag, max">5 the quotes
        // are at 0 and 10, the piece is the 9 characters from 1, and reading goes on at 11.
        const qsizetype close = text.indexOf(u'"', open + 1);
        if (close < 0) {
            error = errorAt(QStringLiteral("unbalanced quote: the quote at %1 is not closed").arg(open + 1), open,
                            text.size() - open);
            return std::nullopt;
        }
        at = close + 1;
        return text.mid(open + 1, close - open - 1);
    }

    // The operator at `at`, moved past.
    std::optional<RecordFilter::Op> op() {
        using Op = RecordFilter::Op;
        // Call only where isOperatorStart holds for text[at]; that is why the default case can
        // take the character to be "!".
        const QChar first = text[at];
        const bool equals = at + 1 < text.size() && text[at + 1] == u'=';
        switch (first.unicode()) {
        case u':':
            ++at;
            return Op::Contains;
        // A second "=" is not taken as part of the operator: in "weight==5" the value is "=5",
        // which number() then rejects.
        case u'=':
            ++at;
            return Op::Equal;
        case u'<':
            at += equals ? 2 : 1;
            return equals ? Op::LessOrEqual : Op::Less;
        case u'>':
            at += equals ? 2 : 1;
            return equals ? Op::GreaterOrEqual : Op::Greater;
        default: // '!'
            if (!equals) {
                error = errorAt(QStringLiteral("\"!\" at %1 must be followed by \"=\"").arg(at + 1), at, 1);
                return std::nullopt;
            }
            at += 2;
            return Op::NotEqual;
        }
    }

    // The column a name means, or nothing and the error.
    std::optional<int> column(QStringView name, qsizetype start, qsizetype length) {
        const ColumnLookup lookup = findColumn(columns, name);
        if (lookup.column >= 0) {
            return lookup.column;
        }
        // Tested before the candidates, because an empty name has none either and would be
        // reported as an unknown field. For ":5" start and length are 0, so the message names
        // position 1, the operator itself.
        if (foldedName(name).isEmpty()) {
            error = errorAt(QStringLiteral("a field name must come before the operator at %1").arg(start + length + 1),
                            start, length);
        } else if (lookup.candidates.isEmpty()) {
            error = errorAt(QStringLiteral("unknown field %1 at %2").arg(quoted(name)).arg(start + 1), start, length);
        } else {
            error = errorAt(QStringLiteral("%1 at %2 could mean %3")
                                .arg(quoted(name))
                                .arg(start + 1)
                                .arg(eitherOf(lookup.candidates)),
                            start, length);
            error->candidates = lookup.candidates;
        }
        return std::nullopt;
    }

    // The number after a comparison: digits with one optional point or comma, and a unit of letters
    // after it if the user writes one.
    std::optional<double> number(QStringView value, qsizetype start, const QString& opText) {
        // This is also what "weight> 5" comes to, since an unquoted value ends at the first blank.
        if (value.isEmpty()) {
            error = errorAt(QStringLiteral("a number must follow \"%1\" at %2").arg(opText).arg(start + 1), start, 0);
            return std::nullopt;
        }
        // leadingNumber ignores whatever follows the number, so the value is scanned here first to
        // find where the number ends and to check the rest.
        qsizetype end = 0;
        if (end < value.size() && (value[end] == u'-' || value[end] == u'+')) {
            ++end;
        }
        qsizetype digits = 0;
        // QChar::isDigit accepts the digits of other scripts as well, but leadingNumber reads
        // ASCII only, hence the limit of 128.
        for (; end < value.size() && value[end].isDigit() && value[end].unicode() < 128; ++end) {
            ++digits;
        }
        if (end + 1 < value.size() && (value[end] == u'.' || value[end] == u',') && value[end + 1].isDigit() &&
            value[end + 1].unicode() < 128) {
            for (++end; end < value.size() && value[end].isDigit() && value[end].unicode() < 128; ++end) {
                ++digits;
            }
        }
        // "12kg" and "5%" pass. "12-15", "1.2.3" and "1e5" fail, because something other than a
        // unit character is left after the first number.
        const bool unitAfter = std::all_of(value.begin() + end, value.end(),
                                           [](QChar c) { return c.isLetter() || c == u'%' || c == u'°'; });
        const std::optional<double> read = digits > 0 && unitAfter ? leadingNumber(value) : std::nullopt;
        if (!read) {
            error = errorAt(QStringLiteral("%1 at %2 is not a number").arg(quoted(value)).arg(start + 1), start,
                            value.size());
            return std::nullopt;
        }
        // An infinite limit would let "<" pass for every finite number, so it is reported instead.
        if (std::isinf(*read)) {
            error = errorAt(QStringLiteral("%1 at %2 is too large a number").arg(quoted(value)).arg(start + 1), start,
                            value.size());
            return std::nullopt;
        }
        return *read;
    }

    // One term from `at`, or nothing and the error. `isOr` says it was a bare "or".
    std::optional<RecordFilter::Term> term(bool& isOr) {
        // Expects text[at] to exist and not to be blank, which parse ensures with skipBlanks and
        // its loop condition.
        isOr = false;
        const qsizetype start = at;
        QStringView name;
        bool nameQuoted = false;
        if (text[at] == u'"') {
            const auto piece = quotedPiece();
            if (!piece) {
                return std::nullopt;
            }
            name = *piece;
            nameQuoted = true;
        } else {
            // Stops at a quote as well, so that one in the middle of a word is reported below and
            // not taken as part of it.
            while (at < text.size() && !text[at].isSpace() && !isOperatorStart(text[at]) && text[at] != u'"') {
                ++at;
            }
            name = text.mid(start, at - start);
            if (at < text.size() && text[at] == u'"') {
                error = errorAt(QStringLiteral("a quote at %1 stands inside a word").arg(at + 1), at, 1);
                return std::nullopt;
            }
        }
        if (atBlank()) {
            // Plain words: the name holds them.
            if (!nameQuoted && name.compare(QLatin1String("or"), Qt::CaseInsensitive) == 0) {
                isOr = true;
                return RecordFilter::Term{};
            }
            return RecordFilter::Term{.column = 0, .op = RecordFilter::Op::Contains, .words = name.toString()};
        }
        // Only a quoted name gets here, as an unquoted one ends at a blank, an operator or the
        // quote handled above. Since at is just past the closing quote, the same number is that
        // quote's position counted from 1.
        if (!isOperatorStart(text[at])) {
            error = errorAt(QStringLiteral("a blank or an operator must follow the quote at %1").arg(at), at, 1);
            return std::nullopt;
        }
        // Measured in the text, quotes included, so that an error about the name marks all that
        // was typed.
        const qsizetype nameLength = at - start;
        const qsizetype opStart = at;
        const auto operation = op();
        if (!operation) {
            return std::nullopt;
        }
        const QString opText = text.mid(opStart, at - opStart).toString();
        const qsizetype valueStart = at;
        QStringView value;
        if (at < text.size() && text[at] == u'"') {
            const auto piece = quotedPiece();
            if (!piece) {
                return std::nullopt;
            }
            value = *piece;
            if (!atBlank()) {
                error = errorAt(QStringLiteral("a blank must follow the quote at %1").arg(at), at, 1);
                return std::nullopt;
            }
        } else {
            // Operators and quotes inside an unquoted value belong to it: "name:a:b" looks for
            // "a:b".
            while (!atBlank()) {
                ++at;
            }
            value = text.mid(valueStart, at - valueStart);
        }
        // The name is looked up only after the value has been read, so an unclosed quote in the
        // value is reported before an unknown field.
        const auto columnIndex = column(name, start, nameLength);
        if (!columnIndex) {
            return std::nullopt;
        }
        RecordFilter::Term term;
        term.column = *columnIndex;
        term.op = *operation;
        // The colon alone takes words; all other operators need a number.
        if (*operation == RecordFilter::Op::Contains) {
            if (value.isEmpty()) {
                error =
                    errorAt(QStringLiteral("words to look for must follow \":\" at %1").arg(opStart + 1), opStart, 1);
                return std::nullopt;
            }
            term.words = value.toString();
            return term;
        }
        const auto read = number(value, valueStart, opText);
        if (!read) {
            return std::nullopt;
        }
        term.number = *read;
        return term;
    }

    // For "trout weight>2 or bass" the result has two alternatives: the first with "trout" and the
    // comparison, the second with "bass".
    RecordFilter parse() {
        RecordFilter filter;
        std::vector<RecordFilter::Term> terms;
        // Counts over all alternatives together, so "or" does not start a new allowance.
        int termCount = 0;
        qsizetype orAt = -1; // an "or" that waits for the term after it
        skipBlanks();
        while (at < text.size()) {
            const qsizetype start = at;
            bool isOr = false;
            auto read = term(isOr);
            if (!read) {
                return {};
            }
            if (isOr) {
                // Catches an "or" that opens the text or directly follows another.
                if (terms.empty() || orAt >= 0) {
                    error = errorAt(QStringLiteral("\"or\" at %1 needs a term before it").arg(start + 1), start, 2);
                    return {};
                }
                filter.m_alternatives.push_back(std::move(terms));
                // A moved-from vector has no specified content, so it is cleared before the next
                // alternative is gathered.
                terms.clear();
                orAt = start;
            } else {
                // The term is already read at this point, so the error can mark its full length.
                if (++termCount > RecordFilter::MaxTerms) {
                    error =
                        errorAt(QStringLiteral("too many terms: a filter holds at most %1").arg(RecordFilter::MaxTerms),
                                start, at - start);
                    return {};
                }
                terms.push_back(std::move(*read));
                orAt = -1;
            }
            skipBlanks();
        }
        if (orAt >= 0) {
            error = errorAt(QStringLiteral("\"or\" at %1 needs a term after it").arg(orAt + 1), orAt, 2);
            return {};
        }
        // Blank text leaves no terms and gives a filter without alternatives, which is no error.
        if (!terms.empty()) {
            filter.m_alternatives.push_back(std::move(terms));
        }
        return filter;
    }
};

bool RecordFilter::passes(const Term& term, const QString& text) {
    if (term.op == Op::Contains) {
        return text.contains(term.words, Qt::CaseInsensitive);
    }
    // Text that does not begin with a number fails every comparison, even "!=". "12 g" passes
    // ">10", as the unit is ignored.
    const std::optional<double> number = leadingNumber(text);
    if (!number) {
        return false;
    }
    switch (term.op) {
    case Op::Less:
        return *number < term.number;
    case Op::LessOrEqual:
        return *number <= term.number;
    case Op::Greater:
        return *number > term.number;
    case Op::GreaterOrEqual:
        return *number >= term.number;
    case Op::Equal:
        // Exact comparison works for "0,5" against "0.50", since both sides are read by
        // leadingNumber and give the same double.
        return *number == term.number;
    case Op::NotEqual:
        return *number != term.number;
    case Op::Contains:
        break;
    }
    return false;
}

// Lists each column once, in the order of first use. The linear search stays cheap because the
// parser limits the number of terms.
std::vector<int> RecordFilter::columnsUsed() const {
    std::vector<int> used;
    for (const auto& terms : m_alternatives) {
        for (const Term& term : terms) {
            if (std::find(used.begin(), used.end(), term.column) == used.end()) {
                used.push_back(term.column);
            }
        }
    }
    return used;
}

ParsedFilter parseFilter(QStringView text, const std::vector<RecordColumn>& columns) {
    FilterParser parser{.text = text, .columns = columns, .at = 0, .error = std::nullopt};
    ParsedFilter parsed;
    parsed.filter = parser.parse();
    parsed.error = parser.error;
    // With an error the filter is empty, but blank text gives an empty filter too, so callers have
    // to look at the error to tell them apart.
    if (parsed.error) {
        parsed.filter = {};
    }
    return parsed;
}

ParsedSort parseSortFields(QStringView text, const std::vector<RecordColumn>& columns) {
    ParsedSort parsed;
    qsizetype start = 0;
    // The bound includes text.size() so that an empty text or a trailing comma still gives one
    // empty field to report: in "weight," the second field starts at 7, the text's size. After the
    // last real field start is one past the size and the loop ends.
    while (start <= text.size()) {
        // Quotes mean nothing here, so a caption with a comma, such as "Drag, max", has to be
        // given as "dragmax".
        qsizetype end = text.indexOf(u',', start);
        if (end < 0) {
            end = text.size();
        }
        QStringView field = text.mid(start, end - start);
        bool descending = false;
        // A colon demands a direction: "weight:" is an error, while "weight" alone sorts
        // ascending. In "a:up" the colon is at 1, so the error marks 2 characters from 2 and the
        // message says 3.
        if (const qsizetype colon = field.lastIndexOf(u':'); colon >= 0) {
            const QStringView direction = field.mid(colon + 1).trimmed();
            if (direction.compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0) {
                descending = true;
            } else if (direction.compare(QLatin1String("asc"), Qt::CaseInsensitive) != 0) {
                parsed.error = errorAt(QStringLiteral("%1 at %2 is no direction: desc or asc")
                                           .arg(quoted(direction))
                                           .arg(start + colon + 2),
                                       start + colon + 1, field.size() - colon - 1);
                // Keys read before the error are dropped, as on the other error paths, so a failed
                // parse never leaves half a sort order.
                parsed.keys.clear();
                return parsed;
            }
            field = field.left(colon);
        }
        // Blanks around the name need no trimming, because findColumn folds them away.
        const ColumnLookup lookup = findColumn(columns, field);
        if (lookup.column < 0) {
            FilterError error = errorAt(foldedName(field).isEmpty()
                                            ? QStringLiteral("a field to sort by is missing at %1").arg(start + 1)
                                        : lookup.candidates.isEmpty()
                                            ? QStringLiteral("unknown field %1 at %2").arg(quoted(field)).arg(start + 1)
                                            : QStringLiteral("%1 at %2 could mean %3")
                                                  .arg(quoted(field))
                                                  .arg(start + 1)
                                                  .arg(eitherOf(lookup.candidates)),
                                        start, field.size());
            error.candidates = lookup.candidates;
            parsed.error = error;
            parsed.keys.clear();
            return parsed;
        }
        // Checked before adding, so keys never grows beyond MaxTerms.
        if (parsed.keys.size() >= std::size_t(RecordFilter::MaxTerms)) {
            parsed.error = errorAt(QStringLiteral("too many fields to sort by: at most %1").arg(RecordFilter::MaxTerms),
                                   start, field.size());
            parsed.keys.clear();
            return parsed;
        }
        // Keys keep the order in which they were written, and a field named twice is kept twice.
        parsed.keys.push_back({.column = lookup.column, .descending = descending});
        start = end + 1;
    }
    return parsed;
}
