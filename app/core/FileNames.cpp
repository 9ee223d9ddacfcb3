/*
 * Converts file names between bytes and QString, and makes paths absolute. decode() walks the
 * bytes, hands each valid UTF-8 sequence to Qt and turns any other byte into a lone surrogate;
 * encode() turns those surrogates back into their bytes. The scheme depends on validSequence()
 * refusing surrogates encoded as UTF-8, which encode() could not tell from escaped bytes.
 */
#include "app/core/FileNames.h"

#include <QDir>

namespace FileNames {

namespace {

constexpr char16_t EscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at `at`, or 0.
int validSequence(const QByteArray& bytes, qsizetype at) {
    // Past the end this reads 0, which is no continuation byte, so a sequence cut short counts as
    // invalid.
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u; };
    const unsigned lead = byte(at);
    const auto continuation = [&](qsizetype i) { return (byte(i) & 0xC0) == 0x80; };
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return continuation(at + 1) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned second = byte(at + 1);
        // Neither overlong forms nor the surrogates themselves.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0)) {
            return 0;
        }
        return continuation(at + 1) && continuation(at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned second = byte(at + 1);
        // F0 with a second byte below 0x90 is overlong; F4 with one from 0x90 up lies beyond
        // U+10FFFF.
        if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) {
            return 0;
        }
        return continuation(at + 1) && continuation(at + 2) && continuation(at + 3) ? 4 : 0;
    }
    return 0;
}

} // namespace

QString decode(const QByteArray& bytes) {
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const int length = validSequence(bytes, at);
        if (length == 0) {
            // Bytes below 0x80 are always valid, so only U+DC80 to U+DCFF arise here: 0xFF becomes
            // U+DCFF.
            name += QChar(char16_t(EscapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
        } else {
            name += QString::fromUtf8(bytes.constData() + at, length);
            at += length;
        }
    }
    return name;
}

QByteArray encode(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    const qsizetype size = name.size();
    for (qsizetype at = 0; at < size; ++at) {
        const char16_t unit = name[at].unicode();
        if (unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF) {
            bytes += char(unit - EscapeBase);
        } else if (QChar::isHighSurrogate(unit) && at + 1 < size && name[at + 1].isLowSurrogate()) {
            bytes += QStringView(name).mid(at, 2).toUtf8();
            // Skips the low half, which could otherwise pass for an escaped byte: U+1F480 is D83D
            // DC80.
            ++at;
        } else {
            bytes += QStringView(name).mid(at, 1).toUtf8();
        }
    }
    return bytes;
}

QString absolute(const QString& path) {
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : currentFolder() + u'/' + path);
}

} // namespace FileNames
