#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// An INI-style settings file: reads one value at a time and writes one key in place, leaving
// every other line of the file exactly as it was.
//
// Section and key names are matched without regard to case; blanks around a value are not part
// of it; a key that is present with an empty value reads as empty text. The file is UTF-8 text.
class IniFile {
public:
    // The longest value read, in characters; a longer one is cut to this length.
    static constexpr int MaxValueLength = 2047;

    // The largest file that is a settings file, in bytes: a larger one is neither read nor replaced,
    // as if it were no regular file.
    static constexpr std::int64_t MaxFileSize = std::int64_t(1) << 20;

    // `startingFile`, when given, stands in for the file while that does not exist: it is read in its place, and
    // the first write starts from its content. It is never written.
    explicit IniFile(QString fileName, QString startingFile = QString());

    const QString& fileName() const { return m_fileName; }

    // The value of `key` in `section`, or `defaultValue` when the file cannot be read, is no regular file (a FIFO,
    // a device, a folder), is larger than MaxFileSize or holds no such key.
    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;

    // The same, with nothing in place of a default.
    std::optional<QString> read(const QString& section, const QString& key) const;

    // Sets `key` in `section` to `value`, creating the file, the section or the key as needed. The new content
    // replaces the old file all at once (see replaceAtomically: mode, owner and group kept), so a failure leaves
    // the file as it was; it raises AppError("Unable to write to <file name>"). Something other than a regular
    // file under that name, or one larger than MaxFileSize, is never replaced: the write fails.
    void writeString(const QString& section, const QString& key, const QString& value) const;

    // The reading rule applied to file content in memory: nothing when the key is missing.
    static std::optional<QString> findValue(const QByteArray& content, const QString& section, const QString& key);

    // The content with `key` set to `value`. `section` and `key` are plain names (no brackets,
    // equals signs or line breaks). Nothing when `value` holds a line break or NUL, which a
    // line cannot keep.
    static std::optional<QByteArray> withValue(const QByteArray& content, const QString& section, const QString& key,
                                               const QString& value);

private:
    QString m_fileName;
    QString m_startingFile;
};
