#pragma once

#include "app/commands/CommandLine.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// What the bytes of a value ask of its writing, each class a bit: one look at each byte tells
// all of them at once.
namespace ByteClass {
inline constexpr unsigned NotAscii = 1;    // the text is decoded from its code page
inline constexpr unsigned Ampersand = 2;   // a mnemonic mark, in a field that has them
inline constexpr unsigned CsvSpecial = 4;  // a CSV field that holds it is quoted
inline constexpr unsigned JsonSpecial = 8; // a JSON string escapes it

// The classes of each byte value.
inline constexpr std::array<unsigned char, 256> OfByte = [] {
    std::array<unsigned char, 256> classes{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned found = byte >= 0x80 ? NotAscii : 0;
        if (byte == '&') {
            found |= Ampersand;
        }
        if (byte == ',' || byte == '"' || byte == '\r' || byte == '\n') {
            found |= CsvSpecial;
        }
        if (byte == '"' || byte == '\\' || byte < 0x20) {
            found |= JsonSpecial;
        }
        classes[byte] = static_cast<unsigned char>(found);
    }
    return classes;
}();
} // namespace ByteClass

// The classes of all the bytes of `text`, joined. Values are mostly a few bytes: the loop in
// place costs less than a call.
inline unsigned byteClassesOf(std::string_view text) {
    unsigned classes = 0;
    for (char c : text) {
        classes |= ByteClass::OfByte[static_cast<unsigned char>(c)];
    }
    return classes;
}

// Whether no byte of `bytes` other than CR and LF has a class: the lines between them, or the
// consecutive cells of a table, then have none. Sixteen bytes are looked at at once.
bool hasNoClassesBesideLineEnds(std::string_view bytes);

// Bytes that most values lie in (a table file, read whole): a value no longer than sixteen bytes
// that starts sixteen bytes or more before their end is copied sixteen bytes at once, the bytes
// after it copied along and then written over.
class ReadableBytes {
public:
    static constexpr std::size_t Block = 16;

    ReadableBytes() = default;
    explicit ReadableBytes(std::string_view bytes)
        : m_begin(reinterpret_cast<std::uintptr_t>(bytes.data()))
        , m_lastBlockStart(bytes.size() >= Block ? bytes.size() - Block : 0)
        , m_hasBlocks(bytes.size() >= Block) {}

    bool holdsBlockOf(std::string_view text) const {
        return m_hasBlocks && text.size() <= Block &&
               reinterpret_cast<std::uintptr_t>(text.data()) - m_begin <= m_lastBlockStart;
    }

private:
    std::uintptr_t m_begin = 0;
    std::size_t m_lastBlockStart = 0;
    bool m_hasBlocks = false;
};

// Writes records as CSV records (RFC 4180) or as the objects of a JSON array, one value after
// another: a value is copied as it is, and only one whose bytes ask for it is quoted or escaped.
//
// The values are copied into room of its own, which grows only for a record longer than any
// before, and handed on to `out` in pieces of PieceSize: appending each few bytes to a string
// would cost a call and its checks every time.
class RecordWriter {
public:
    static constexpr std::size_t PieceSize = 1 << 16;

    // `keys` are the names of the values, in order: the CSV header row and the JSON keys.
    RecordWriter(OutputFormat format, const std::vector<std::string>& keys, std::string& out);

    // The bytes that values mostly lie in: those are copied sixteen bytes at once.
    void readFrom(const ReadableBytes& source) { m_source = source; }
    // Hands on what is written so far, from now on to `out`.
    void writeTo(std::string& out) {
        handOn();
        m_out = &out;
    }
    // Hands on all that is written so far.
    void handOn();

    // The CSV header row, or the JSON array's opening.
    void writeStart(int records);
    // The JSON array's closing; hands on all that is left.
    void writeEnd();

    // The values of a record, from its first: each value() call writes the next one.
    void startRecord() { m_next = 0; }
    void value(std::string_view text) { value(text, byteClassesOf(text)); }
    // `classes` are byteClassesOf(text), known already.
    void value(std::string_view text, unsigned classes) { value(text, {}, classes); }
    // A value made of `text` and `suffix` together; `classes` are those of both.
    void value(std::string_view text, std::string_view suffix, unsigned classes) {
        if ((classes & m_escapedClasses) != 0) {
            writeEscaped(text, suffix);
            return;
        }
        const std::string_view prefix = m_prefixes[m_next++];
        reserve(prefix.size() + text.size() + ReadableBytes::Block + suffix.size() + m_closing.size());
        if (m_format == OutputFormat::Csv) {
            // A comma before every value but the first.
            *m_at = ',';
            m_at += prefix.size();
        } else {
            put(prefix);
        }
        if (m_source.holdsBlockOf(text)) {
            std::memcpy(m_at, text.data(), ReadableBytes::Block);
            m_at += text.size();
        } else {
            put(text);
        }
        put(suffix);
        put(m_closing);
    }
    // Ends the record; hands on a full piece.
    void endRecord(bool last);

private:
    void writeEscaped(std::string_view text, std::string_view suffix);
    // Makes room for `bytes` more.
    void reserve(std::size_t bytes) {
        if (std::size_t(m_end - m_at) < bytes) {
            grow(bytes);
        }
    }
    void grow(std::size_t bytes);
    // Most values are a few bytes: copied in place, they cost less than a call.
    void put(std::string_view text) {
        char* at = m_at;
        for (char c : text) {
            *at++ = c;
        }
        m_at = at;
    }
    void put(char c) { *m_at++ = c; }

    OutputFormat m_format;
    unsigned m_escapedClasses;
    std::string* m_out;
    ReadableBytes m_source;
    std::vector<std::string> m_keys;
    // What comes before each value: in CSV the comma after the one before, in JSON the key, its
    // punctuation and the value's opening quote (which an escaped value writes itself).
    std::vector<std::string> m_prefixes;
    std::string_view m_closing; // what ends a value that is not escaped: JSON's closing quote
    std::size_t m_next = 0;
    std::string m_room;
    char* m_at = nullptr;  // where the next byte goes
    char* m_end = nullptr; // the end of the room
    std::string m_joined;  // a value of two parts, to be escaped as one
    std::string m_escaped; // a value quoted or escaped, with what comes before it
};
