/*
 * Formats values as CSV or JSON in an internal room and appends them to the output string in large
 * pieces. The constructor prepares what precedes each value, so a plain value is prefix, bytes and
 * closing, while one with special bytes takes the escaping path. Each record runs from
 * startRecord() through one value per key to endRecord(), and handOn() must follow the last, or
 * the bytes still in the room never reach the output.
 */
#include "app/commands/RecordWriter.h"

#include "app/commands/TextOutput.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

bool hasNoClassesBesideLineEnds(std::string_view bytes) {
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i controls = _mm_set1_epi8(0x1F);
    for (; at + 16 <= bytes.size(); at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at));
        const auto is = [&](char c) { return _mm_cmpeq_epi8(block, _mm_set1_epi8(c)); };
        // SSE2 compares bytes only as signed, so the unsigned minimum with 0x1F finds control
        // bytes: 0x09 stays itself and matches, 0x41 becomes 0x1F and does not.
        const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(block, controls), block);
        const __m128i lineEnd = _mm_or_si128(is('\r'), is('\n'));
        const __m128i marked = _mm_or_si128(_mm_or_si128(is('&'), is(',')), _mm_or_si128(is('"'), is('\\')));
        // Bytes from 0x80 on have their top bit set, which the mask gathers with the rest.
        const __m128i classed = _mm_or_si128(_mm_or_si128(marked, _mm_andnot_si128(lineEnd, control)), block);
        if (_mm_movemask_epi8(classed) != 0) {
            return false;
        }
    }
#endif
    // Takes the last bytes, fewer than sixteen, or all of them without SSE2. A class added to the
    // table needs a matching test in the block loop above.
    for (; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c != '\r' && c != '\n' && ByteClass::OfByte[static_cast<unsigned char>(c)] != 0) {
            return false;
        }
    }
    return true;
}

RecordWriter::RecordWriter(OutputFormat format, const std::vector<std::string>& keys, std::string& out)
    : m_format(format)
    , m_escapedClasses(format == OutputFormat::Csv ? ByteClass::CsvSpecial : ByteClass::JsonSpecial)
    , m_out(&out)
    , m_keys(keys)
    , m_room(PieceSize * 2, '\0')
    , m_at(m_room.data())
    , m_end(m_room.data() + m_room.size()) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (format == OutputFormat::Csv) {
            // The inline value() writes a comma regardless and advances by this prefix's length,
            // so it must be one comma or empty.
            m_prefixes.push_back(i > 0 ? "," : "");
            continue;
        }
        std::string prefix = i > 0 ? ", " : "{";
        appendJsonString(prefix, keys[i]);
        prefix += ": \"";
        m_prefixes.push_back(std::move(prefix));
    }
    if (format == OutputFormat::Json) {
        m_closing = "\"";
    }
}

void RecordWriter::writeStart(int records) {
    if (m_format == OutputFormat::Json) {
        reserve(2);
        // With no records the line stays open, and writeEnd() completes it to "[]".
        put(records > 0 ? std::string_view("[\n") : std::string_view("["));
        return;
    }
    startRecord();
    for (const std::string& key : m_keys) {
        value(key);
    }
    endRecord(false);
}

void RecordWriter::writeEnd() {
    if (m_format == OutputFormat::Json) {
        reserve(2);
        put("]\n");
    }
    handOn();
}

void RecordWriter::writeEscaped(std::string_view text, std::string_view suffix) {
    if (!suffix.empty()) {
        m_joined.assign(text);
        m_joined += suffix;
        text = m_joined;
    }
    const std::string& prefix = m_prefixes[m_next];
    if (m_format == OutputFormat::Csv) {
        m_escaped = prefix;
        appendCsvField(m_escaped, text);
    } else {
        // Drops the prefix's opening quote, as appendJsonString() writes its own.
        m_escaped.assign(prefix, 0, prefix.size() - 1);
        appendJsonString(m_escaped, text);
    }
    ++m_next;
    reserve(m_escaped.size());
    put(m_escaped);
}

void RecordWriter::endRecord(bool last) {
    reserve(3);
    if (m_format == OutputFormat::Csv) {
        put("\r\n");
    } else {
        put(last ? std::string_view("}\n") : std::string_view("},\n"));
    }
    // Each record thus starts with under 65536 of the initial 131072 bytes used, and grow() is
    // needed only for a very long one.
    if (std::size_t(m_at - m_room.data()) >= PieceSize) {
        handOn();
    }
}

void RecordWriter::grow(std::size_t bytes) {
    // Resizing may move the room, so the position is kept as an offset.
    const std::size_t used = std::size_t(m_at - m_room.data());
    m_room.resize(std::max(m_room.size() * 2, used + bytes));
    m_at = m_room.data() + used;
    m_end = m_room.data() + m_room.size();
}

void RecordWriter::handOn() {
    m_out->append(m_room.data(), std::size_t(m_at - m_room.data()));
    m_at = m_room.data();
}
