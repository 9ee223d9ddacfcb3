// Writes arbitrary bytes as a settings file, sets one key and checks that the key reads back
// and that every other key and line is as it was.
#include "app/core/AppError.h"
#include "app/core/IniFile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Names that differ in case only, so that matching without regard to case gets exercised.
const std::array<QString, 3> Sections = {QStringLiteral("app"), QStringLiteral("APP"), QStringLiteral("x y")};
const std::array<QString, 3> Keys = {QStringLiteral("fs2path"), QStringLiteral("FS2Path"), QStringLiteral("k")};

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The lines of `content`, each with its line break.
std::vector<QByteArray> linesOf(const QByteArray& content) {
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype newline = content.indexOf('\n', start);
        const qsizetype next = newline < 0 ? content.size() : newline + 1;
        lines.push_back(content.mid(start, next - start));
        start = next;
    }
    return lines;
}

// A write replaces one line, or ends an unterminated last line and adds up to a section
// header and a key line; all other lines stay where they were.
void checkOtherLinesKept(const QByteArray& before, const QByteArray& after) {
    const std::vector<QByteArray> oldLines = linesOf(before);
    const std::vector<QByteArray> newLines = linesOf(after);
    std::size_t prefix = 0;
    while (prefix < oldLines.size() && prefix < newLines.size() && oldLines[prefix] == newLines[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < oldLines.size() - prefix && suffix < newLines.size() - prefix &&
           oldLines[oldLines.size() - 1 - suffix] == newLines[newLines.size() - 1 - suffix]) {
        ++suffix;
    }
    check(oldLines.size() - prefix - suffix <= 1);
    check(newLines.size() - prefix - suffix <= 3);
}

// What reading gives for a written value: without surrounding blanks, cut to its first characters.
QString expectedReading(const QString& value) {
    QByteArray bytes = value.toUtf8();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    while (!bytes.isEmpty() && blank(bytes.back())) {
        bytes.chop(1);
    }
    qsizetype lead = 0;
    while (lead < bytes.size() && blank(bytes[lead])) {
        ++lead;
    }
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString trimmed = decoder(QByteArrayView(bytes).sliced(lead));
    // Counted through UCS-4 rather than the reader's surrogate test; QString::fromUcs4 would drop a leading U+FEFF.
    const QList<uint> codePoints = trimmed.toUcs4();
    qsizetype units = 0;
    for (qsizetype index = 0; index < std::min<qsizetype>(codePoints.size(), IniFile::MaxValueLength); ++index) {
        units += codePoints[index] > 0xFFFF ? 2 : 1;
    }
    return trimmed.left(units);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    check(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    // A memory file system where there is one, since every write ends with a sync to disk; a
    // folder of its own for each input, because the fuzzer may end without running destructors.
    static const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    const QTemporaryDir folder(base + QStringLiteral("/fuzz_inifile-XXXXXX"));
    check(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("fsinfo.ini"));

    const QString& section = Sections[data[0] % Sections.size()];
    const QString& key = Keys[(data[0] / Sections.size()) % Keys.size()];
    const std::size_t rest = size - 3;
    const std::size_t valueLength = ((std::size_t(data[1]) << 8) | data[2]) % (rest + 1);
    const QByteArray before(reinterpret_cast<const char*>(data + 3), qsizetype(rest - valueLength));
    const QString value =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 3 + rest - valueLength), qsizetype(valueLength));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(before) == before.size());
    }

    const IniFile ini(path);
    std::array<std::array<std::optional<QString>, Keys.size()>, Sections.size()> old;
    for (std::size_t s = 0; s < Sections.size(); ++s) {
        for (std::size_t k = 0; k < Keys.size(); ++k) {
            old[s][k] = IniFile::findValue(before, Sections[s], Keys[k]);
        }
    }
    // A value never holds a line break, so "\n" stands for the default.
    const QString newline = QStringLiteral("\n");
    check(ini.readString(section, key, newline) == IniFile::findValue(before, section, key).value_or(newline));

    try {
        ini.writeString(section, key, value);
    } catch (const AppError&) {
        // Only a value that no line can hold is refused; the file must then be untouched.
        check(value.contains(u'\n') || value.contains(u'\r') || value.contains(QChar(0)));
        check(readAll(path) == before);
        return 0;
    }

    const QByteArray after = readAll(path);
    checkOtherLinesKept(before, after);
    for (std::size_t s = 0; s < Sections.size(); ++s) {
        for (std::size_t k = 0; k < Keys.size(); ++k) {
            const std::optional<QString> now = IniFile::findValue(after, Sections[s], Keys[k]);
            const bool written = Sections[s].compare(section, Qt::CaseInsensitive) == 0 &&
                                 Keys[k].compare(key, Qt::CaseInsensitive) == 0;
            check(written ? now == expectedReading(value) : now == old[s][k]);
        }
    }
    check(ini.readString(section, key, QString()) == expectedReading(value));
    return 0;
}
