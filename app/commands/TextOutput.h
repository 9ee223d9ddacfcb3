#pragma once

#include <functional>
#include <string>
#include <string_view>

// Where a command writes its output: standard output or error in the program, a string in tests.
using TextSink = std::function<void(std::string_view text)>;

// Collects text and hands it to a sink in large pieces, so that writing a line costs no call
// to the system. What is left when it goes is dropped: the writer flushes when its output is
// complete, so that a failed write, which the sink throws, ends the output there.
class BufferedOutput {
public:
    explicit BufferedOutput(TextSink sink)
        : m_sink(std::move(sink)) {}
    BufferedOutput(const BufferedOutput&) = delete;
    BufferedOutput& operator=(const BufferedOutput&) = delete;

    // The buffer to append to; hand it on with `written()`.
    std::string& buffer() { return m_buffer; }
    void written() {
        if (m_buffer.size() >= FlushSize) {
            flush();
        }
    }
    // Hands `text` on after what the buffer holds, without copying it into the buffer.
    void writeThrough(std::string_view text) {
        flush();
        if (!text.empty()) {
            m_sink(text);
        }
    }
    void flush() {
        if (!m_buffer.empty()) {
            m_sink(m_buffer);
            m_buffer.clear();
        }
    }

private:
    static constexpr std::size_t FlushSize = 1 << 16;
    TextSink m_sink;
    std::string m_buffer;
};

// A value as one field of a CSV record (RFC 4180): quoted when it holds a comma, a quote or a
// line break, with its quotes doubled.
void appendCsvField(std::string& out, std::string_view value);

// A value as a JSON string, quotes included.
void appendJsonString(std::string& out, std::string_view value);

// A value (UTF-8) as text that a terminal shows without acting on it: C0 controls and DEL are
// written as "\x1b", C1 controls and the bidirectional embeddings, overrides and isolates (which
// would reorder the rest of the line) as "\u009b", and a byte that is no part of UTF-8 as "\xff".
// Everything else, backslashes included, is kept as it is.
void appendTerminalText(std::string& out, std::string_view value);
