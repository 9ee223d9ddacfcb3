/*
 * Checks how the raw bytes of a cell become text for display, how a beginning of that text is cut,
 * and which code page a locale leads to. A cell that is valid UTF-8 as a whole is read as such;
 * otherwise every byte is read in the given Windows code page. The prefix test reuses the rows of
 * the decoding test and relies on the cutting function, which has a test of its own, to build its
 * expected values.
 */
#include "TestData.h"
#include "tables/CellText.h"

#include <QTest>

// Lets the data tables carry a CodePage in a column and QFETCH read it back.
Q_DECLARE_METATYPE(CodePage)

class TestCellText : public QObject {
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void prefix_data();
    void prefix();
    void firstCharacters_data();
    void firstCharacters();
    void codePageForLocale_data();
    void codePageForLocale();
};

void TestCellText::decode_data() {
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<CodePage>("codePage");
    QTest::addColumn<QString>("expected");

    const auto cp1251 = CodePage::Windows1251;
    const auto cp1252 = CodePage::Windows1252;

    QTest::newRow("empty") << QByteArray() << cp1251 << QString();
    // The explicit length 5 keeps the NUL and what follows it; the blanks at both ends must
    // survive as well.
    QTest::newRow("ascii keeps blanks and NUL") << QByteArray(" a\0b ", 5) << cp1251 << QString::fromUtf8(" a\0b ", 5);
    QTest::newRow("1251 Russian") << QByteArray("\xcd\xe5\xf2 \xe4\xe0\xed\xed\xfb\xf5") << cp1251
                                  << QString::fromUtf8("Нет данных");
    // The literal is split because a hex escape takes in every hex digit after it: "\xf3d" would
    // be read as one escape.
    QTest::newRow("1250 Polish") << QByteArray("\xa3\xf3"
                                               "d\x9f")
                                 << CodePage::Windows1250 << QString::fromUtf8("Łódź");
    QTest::newRow("1252 euro and accent") << QByteArray("\x80 caf\xe9") << cp1252 << QString::fromUtf8("€ café");
    QTest::newRow("1253 Greek") << QByteArray("\xd8\xdc\xf1\xe9") << CodePage::Windows1253 << QString::fromUtf8("Ψάρι");
    QTest::newRow("1254 Turkish") << QByteArray("Bal\xfdk\xe7\xfd") << CodePage::Windows1254
                                  << QString::fromUtf8("Balıkçı");
    QTest::newRow("1257 Baltic") << QByteArray("\xd0\xfbna \xdevejys") << CodePage::Windows1257
                                 << QString::fromUtf8("Šūna Žvejys");
    // Windows-1251 gives no character to the byte 0x98, so U+FFFD stands in its place.
    QTest::newRow("undefined byte is a replacement sign")
        << QByteArray("a\x98") << cp1251 << QString::fromUtf8("a\uFFFD");
    QTest::newRow("same byte differs by code page") << QByteArray("\xe9") << cp1251 << QString::fromUtf8("й");

    // Valid UTF-8 wins over every code page.
    QTest::newRow("utf8 Cyrillic under 1252") << QByteArray("Нет данных") << cp1252 << QString::fromUtf8("Нет данных");
    QTest::newRow("utf8 four-byte") << QByteArray("\xf0\x9f\x90\x9f fish") << cp1251 << QString::fromUtf8("🐟 fish");

    // Not UTF-8: read in the code page, byte for byte.
    QTest::newRow("overlong NUL") << QByteArray("\xc0\x80") << cp1252 << QString::fromUtf8("À€");
    QTest::newRow("overlong three-byte") << QByteArray("\xe0\x80\xaf") << cp1252 << QString::fromUtf8("à€¯");
    // These bytes would encode U+D800, a surrogate, which UTF-8 forbids; in Windows-1252 the
    // middle byte A0 is a no-break space.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << cp1252 << QString::fromUtf8("í\u00a0€");
    // The sequence would be U+110000, one past the last code point. The byte 90 has no character
    // in Windows-1252 and becomes U+FFFD.
    QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << cp1252 << QString::fromUtf8("ô\uFFFD€€");
    QTest::newRow("truncated at the end") << QByteArray("ab\xd0") << cp1251 << QString::fromUtf8("abР");
    QTest::newRow("lone continuation byte") << QByteArray("\xa9") << cp1252 << QString::fromUtf8("©");
    // D0 9F alone would be one Cyrillic letter, but the FF after it makes the whole cell invalid
    // UTF-8, so all three bytes are read singly.
    QTest::newRow("valid sequence then stray byte") << QByteArray("\xd0\x9f\xff") << cp1251 << QString::fromUtf8("Рџя");
}

void TestCellText::decode() {
    QFETCH(QByteArray, cell);
    QFETCH(CodePage, codePage);
    QFETCH(QString, expected);
    QCOMPARE(cellDisplayText(view(cell), codePage), expected);
}

void TestCellText::prefix_data() {
    // Adds the columns and all rows of the decoding test first; the rows below join the same
    // table.
    decode_data();
    const auto cp1251 = CodePage::Windows1251;
    // Whether a cell is UTF-8 is decided by the whole of it, past the prefix too.
    QTest::newRow("utf8 prefix of a cell that is not utf8")
        << QByteArray("\xd0\x9f\xd0\xb8 \xff") << cp1251 << QString::fromUtf8("РџРё я");
    QTest::newRow("long utf8") << QByteArray("Привет, мир") << cp1251 << QString::fromUtf8("Привет, мир");
    QTest::newRow("four-byte characters in a row")
        << QByteArray("\xf0\x9f\x90\x9f\xf0\x9f\x8e\xa3") << cp1251 << QString::fromUtf8("🐟🎣");
}

// The beginning of a cell's text, decoded alone, is the beginning of the whole text.
void TestCellText::prefix() {
    QFETCH(QByteArray, cell);
    QFETCH(CodePage, codePage);
    QFETCH(QString, expected);
    // Runs from an empty prefix to one character more than the text has, so the end and a length
    // past it are covered too.
    for (qsizetype length = 0; length <= expected.size() + 1; ++length) {
        QCOMPARE(cellDisplayPrefix(view(cell), length, codePage), ::firstCharacters(expected, length));
    }
}

void TestCellText::firstCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("expected");

    // The fish hook takes two UTF-16 units, at positions 2 and 3. A length of 3 would split the
    // pair, so the cut moves back to 2; a length of 4 holds it whole.
    const QString fishing = QString::fromUtf8("ab🎣cd");
    // The casts matter: a value in a row must have exactly the type of its column, and a plain 5
    // is an int.
    QTest::newRow("shorter text whole") << QStringLiteral("abc") << qsizetype(5) << QStringLiteral("abc");
    QTest::newRow("cut") << QStringLiteral("abcdef") << qsizetype(3) << QStringLiteral("abc");
    QTest::newRow("nothing") << QStringLiteral("abc") << qsizetype(0) << QString();
    QTest::newRow("before a pair") << fishing << qsizetype(2) << QStringLiteral("ab");
    QTest::newRow("pair not cut") << fishing << qsizetype(3) << QStringLiteral("ab");
    QTest::newRow("after a pair") << fishing << qsizetype(4) << QString::fromUtf8("ab🎣");
}

void TestCellText::firstCharacters() {
    QFETCH(QString, text);
    QFETCH(qsizetype, length);
    QFETCH(QString, expected);
    QCOMPARE(::firstCharacters(text, length), expected);
}

void TestCellText::codePageForLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<CodePage>("expected");

    QTest::newRow("Russian") << "ru_RU" << CodePage::Windows1251;
    QTest::newRow("Ukrainian") << "uk_UA" << CodePage::Windows1251;
    QTest::newRow("Kazakh") << "kk_KZ" << CodePage::Windows1251;
    // The language alone does not settle the page. Serbian and Azeri are written in two scripts,
    // and the script named in the locale, or the default one, decides.
    QTest::newRow("Serbian defaults to Cyrillic") << "sr_RS" << CodePage::Windows1251;
    QTest::newRow("Serbian Latin") << "sr_Latn_RS" << CodePage::Windows1250;
    QTest::newRow("Polish") << "pl_PL" << CodePage::Windows1250;
    QTest::newRow("Romanian") << "ro_RO" << CodePage::Windows1250;
    QTest::newRow("Greek") << "el_GR" << CodePage::Windows1253;
    QTest::newRow("Turkish") << "tr_TR" << CodePage::Windows1254;
    QTest::newRow("Azeri Latin") << "az_Latn_AZ" << CodePage::Windows1254;
    QTest::newRow("Azeri Cyrillic") << "az_Cyrl_AZ" << CodePage::Windows1251;
    QTest::newRow("Lithuanian") << "lt_LT" << CodePage::Windows1257;
    QTest::newRow("German") << "de_DE" << CodePage::Windows1252;
    // A language that none of the other pages serves gets Windows-1252, as the C locale does.
    QTest::newRow("Japanese falls back") << "ja_JP" << CodePage::Windows1252;
    QTest::newRow("C locale") << "C" << CodePage::Windows1252;
}

void TestCellText::codePageForLocale() {
    QFETCH(QString, locale);
    QFETCH(CodePage, expected);
    QCOMPARE(::codePageForLocale(QLocale(locale)), expected);
}

QTEST_APPLESS_MAIN(TestCellText)
#include "tst_celltext.moc"
