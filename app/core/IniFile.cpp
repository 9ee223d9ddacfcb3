#include "app/core/IniFile.h"

#include "app/core/AppError.h"
#include "app/core/AtomicReplace.h"
#include "app/core/RegularFile.h"

#include <QStringDecoder>
#include <cerrno>
#include <utility>
#include <vector>

namespace {

// One line of the content: its text runs from `start` to `end`, its line break up to `next`.
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype next = 0;

    bool hasLineBreak() const { return next > end; }
};

// A stretch of the content, [from, to).
struct Span {
    qsizetype from = 0;
    qsizetype to = 0;

    bool isEmpty() const { return from == to; }
};

enum class LineKind { Other, Section, Key };

// What a line says: a section header with its name, a key with its name and value, or neither.
struct ParsedLine {
    LineKind kind = LineKind::Other;
    Span name;
    Span value;
};

// Where the reading rule finds a key, and where a missing key would go.
struct KeyLocation {
    std::optional<std::size_t> keyLine;
    Span value;
    std::optional<std::size_t> sectionLine;
    std::size_t lastLineOfSection = 0; // the last non-blank line of the first matching section
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

Span trimmed(const QByteArray& content, Span span) {
    while (span.from < span.to && isBlank(content[span.from])) {
        ++span.from;
    }
    while (span.to > span.from && isBlank(content[span.to - 1])) {
        --span.to;
    }
    return span;
}

std::vector<Line> splitLines(const QByteArray& content) {
    std::vector<Line> lines;
    // A UTF-8 byte order mark is not part of the first line's text.
    qsizetype start = content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < content.size()) {
        const qsizetype newline = content.indexOf('\n', start);
        if (newline < 0) {
            lines.push_back({start, content.size(), content.size()});
            break;
        }
        const qsizetype end = newline > start && content[newline - 1] == '\r' ? newline - 1 : newline;
        lines.push_back({start, end, newline + 1});
        start = newline + 1;
    }
    return lines;
}

ParsedLine parseLine(const QByteArray& content, const Line& line) {
    const Span text = trimmed(content, {line.start, line.end});
    if (text.isEmpty() || content[text.from] == ';') {
        return {};
    }
    if (content[text.from] == '[') {
        const qsizetype close = content.indexOf(']', text.from + 1);
        const qsizetype nameEnd = close < 0 || close >= text.to ? text.to : close;
        return {LineKind::Section, trimmed(content, {text.from + 1, nameEnd}), {}};
    }
    const qsizetype equals = content.indexOf('=', text.from);
    if (equals < 0 || equals >= text.to) {
        return {};
    }
    return {LineKind::Key, trimmed(content, {text.from, equals}), trimmed(content, {equals + 1, text.to})};
}

// A byte order mark inside a line is text like any other, so the decoder must not drop it.
QString decoded(const QByteArray& content, Span span) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(content.constData() + span.from, span.to - span.from));
}

bool nameMatches(const QByteArray& content, Span span, const QString& name) {
    return decoded(content, span).compare(name, Qt::CaseInsensitive) == 0;
}

// The first key of that name in any section of that name, in file order.
KeyLocation locateKey(const QByteArray& content, const std::vector<Line>& lines, const QString& section,
                      const QString& key) {
    KeyLocation location;
    bool inMatchingSection = false;
    bool inFirstMatchingSection = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const ParsedLine parsed = parseLine(content, lines[index]);
        if (parsed.kind == LineKind::Section) {
            inMatchingSection = nameMatches(content, parsed.name, section);
            inFirstMatchingSection = inMatchingSection && !location.sectionLine;
            if (inFirstMatchingSection) {
                location.sectionLine = index;
                location.lastLineOfSection = index;
            }
            continue;
        }
        if (inFirstMatchingSection && !trimmed(content, {lines[index].start, lines[index].end}).isEmpty()) {
            location.lastLineOfSection = index;
        }
        if (parsed.kind == LineKind::Key && inMatchingSection && nameMatches(content, parsed.name, key)) {
            location.keyLine = index;
            location.value = parsed.value;
            return location;
        }
    }
    return location;
}

// New lines follow the file's own line breaks; a file that has none yet gets CR LF.
QByteArray lineBreakOf(const QByteArray& content) {
    const qsizetype newline = content.indexOf('\n');
    if (newline > 0 && content[newline - 1] == '\r') {
        return "\r\n";
    }
    return newline < 0 ? "\r\n" : "\n";
}

// The first `maxCharacters` characters of `text`, never splitting a surrogate pair.
QString cutToCharacters(const QString& text, int maxCharacters) {
    qsizetype units = 0;
    for (int characters = 0; units < text.size() && characters < maxCharacters; ++characters) {
        const bool pair = text[units].isHighSurrogate() && units + 1 < text.size() && text[units + 1].isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return text.left(units);
}

[[noreturn]] void failWriting(const QString& fileName) {
    throw AppError(("Unable to write to " + fileName).toStdString());
}

} // namespace

IniFile::IniFile(QString fileName, QString startingFile)
    : m_fileName(std::move(fileName))
    , m_startingFile(std::move(startingFile)) {}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const {
    return read(section, key).value_or(defaultValue);
}

std::optional<QString> IniFile::read(const QString& section, const QString& key) const {
    RegularFile file(m_fileName);
    if (!file.isOpen() && file.error() == ENOENT && !m_startingFile.isEmpty()) {
        return IniFile(m_startingFile).read(section, key);
    }
    const std::optional<QByteArray> content = file.readAll(MaxFileSize);
    if (!content) {
        return std::nullopt;
    }
    return findValue(*content, section, key);
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) const {
    QByteArray oldContent;
    RegularFile existing(m_fileName);
    if (existing.isOpen()) {
        const std::optional<QByteArray> content = existing.readAll(MaxFileSize);
        if (!content) {
            failWriting(m_fileName);
        }
        oldContent = *content;
    } else if (existing.error() != ENOENT) {
        // Whatever cannot be read could not be kept, and a FIFO or device is no settings file to replace.
        failWriting(m_fileName);
    } else if (!m_startingFile.isEmpty()) {
        // A starting file that cannot be read leaves nothing to start from, which is no reason not to write.
        oldContent = RegularFile(m_startingFile).readAll(MaxFileSize).value_or(QByteArray());
    }
    const std::optional<QByteArray> newContent = withValue(oldContent, section, key, value);
    if (!newContent) {
        failWriting(m_fileName);
    }
    const struct stat* previous = existing.isOpen() ? &existing.status() : nullptr;
    if (!replaceAtomically(m_fileName, *newContent, previous)) {
        failWriting(m_fileName);
    }
}

std::optional<QString> IniFile::findValue(const QByteArray& content, const QString& section, const QString& key) {
    const KeyLocation location = locateKey(content, splitLines(content), section, key);
    if (!location.keyLine) {
        return std::nullopt;
    }
    return cutToCharacters(decoded(content, location.value), MaxValueLength);
}

std::optional<QByteArray> IniFile::withValue(const QByteArray& content, const QString& section, const QString& key,
                                             const QString& value) {
    if (value.contains(u'\n') || value.contains(u'\r') || value.contains(QChar(0))) {
        return std::nullopt;
    }
    const QByteArray encoded = value.toUtf8();
    const QByteArray lineBreak = lineBreakOf(content);
    const std::vector<Line> lines = splitLines(content);
    const KeyLocation location = locateKey(content, lines, section, key);
    QByteArray result = content;
    if (location.keyLine) {
        // Only the value changes; blanks after it go with the old value.
        const Line& line = lines[*location.keyLine];
        return result.replace(location.value.from, line.end - location.value.from, encoded);
    }
    const QByteArray keyLine = key.toUtf8() + '=' + encoded + lineBreak;
    if (location.sectionLine) {
        const Line& last = lines[location.lastLineOfSection];
        return result.insert(last.next, (last.hasLineBreak() ? QByteArray() : lineBreak) + keyLine);
    }
    if (!lines.empty() && !lines.back().hasLineBreak()) {
        result += lineBreak;
    }
    return result + '[' + section.toUtf8() + ']' + lineBreak + keyLine;
}
