#include "app/commands/RecordWriter.h"

#include "app/commands/TextOutput.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<unsigned char, 256> byteClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned found = byte >= 0x80 ? ByteClass::NotAscii : 0;
        if (byte == '&') {
            found |= ByteClass::Ampersand;
        }
        if (byte == ',' || byte == '"' || byte == '\r' || byte == '\n') {
            found |= ByteClass::CsvSpecial;
        }
        if (byte == '"' || byte == '\\' || byte < 0x20) {
            found |= ByteClass::JsonSpecial;
        }
        classes[byte] = static_cast<unsigned char>(found);
    }
    return classes;
}();

} // namespace

unsigned byteClassesOf(std::string_view text) {
    unsigned classes = 0;
    for (char c : text) {
        classes |= byteClasses[static_cast<unsigned char>(c)];
    }
    return classes;
}

RecordWriter::RecordWriter(OutputFormat format, const std::vector<std::string>& keys, std::string& out)
    : m_format(format)
    , m_escapedClasses(format == OutputFormat::Csv ? ByteClass::CsvSpecial : ByteClass::JsonSpecial)
    , m_out(out)
    , m_keys(keys)
    , m_room(PieceSize * 2, '\0')
    , m_at(m_room.data())
    , m_end(m_room.data() + m_room.size()) {
    for (std::size_t i = 0; format == OutputFormat::Json && i < keys.size(); ++i) {
        std::string prefix = i > 0 ? ", " : "{";
        appendJsonString(prefix, keys[i]);
        prefix += ": \"";
        m_prefixes.push_back(std::move(prefix));
    }
}

void RecordWriter::writeStart(int records) {
    if (m_format == OutputFormat::Json) {
        reserve(2);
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

void RecordWriter::value(std::string_view text, std::string_view suffix, unsigned classes) {
    if ((classes & m_escapedClasses) != 0) {
        m_joined.assign(text);
        m_joined += suffix;
        writeEscaped(m_joined);
        return;
    }
    const bool json = m_format == OutputFormat::Json;
    const std::string_view prefix = json ? std::string_view(m_prefixes[m_next]) : std::string_view(",", m_next > 0);
    ++m_next;
    reserve(prefix.size() + text.size() + suffix.size() + 1);
    put(prefix);
    put(text);
    put(suffix);
    if (json) {
        put('"');
    }
}

void RecordWriter::writeEscaped(std::string_view text) {
    if (m_format == OutputFormat::Csv) {
        m_escaped = m_next > 0 ? "," : "";
        appendCsvField(m_escaped, text);
    } else {
        const std::string& prefix = m_prefixes[m_next];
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
    if (std::size_t(m_at - m_room.data()) >= PieceSize) {
        handOn();
    }
}

void RecordWriter::grow(std::size_t bytes) {
    const std::size_t used = std::size_t(m_at - m_room.data());
    m_room.resize(std::max(m_room.size() * 2, used + bytes));
    m_at = m_room.data() + used;
    m_end = m_room.data() + m_room.size();
}

void RecordWriter::handOn() {
    m_out.append(m_room.data(), std::size_t(m_at - m_room.data()));
    m_at = m_room.data();
}
