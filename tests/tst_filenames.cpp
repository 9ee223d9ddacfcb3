// File names as bytes: every name the file system can hold goes through the program's text and back unchanged.
#include "app/core/FileNames.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Holds the decoding and encoding of file names to bytes that are no valid UTF-8 as well as to
// plain ones. One test sends byte strings through decode and encode; the other makes a real folder
// with POSIX calls and then finds, lists and enters it by its decoded name alone.
class TestFileNames : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text"); // what the name reads as, where it is valid UTF-8; else nothing
        QTest::newRow("ascii") << QByteArray("tables") << QStringLiteral("tables");
        QTest::newRow("utf-8") << QByteArray("\xd0\xa0\xd1\x8b\xd0\xb1\xd0\xb0") << QStringLiteral("Рыба");
        QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x90\x9f") << QStringLiteral("🐟");
        QTest::newRow("latin-1 byte") << QByteArray("t\xff") << QString();
        QTest::newRow("cp1251") << QByteArray("\xd0\xfb\xe1\xe0") << QString();
        // C0 AF is a two-byte spelling of '/' (0x2F), which UTF-8 forbids; read as a slash, it
        // would split the name in two.
        QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf") << QString();
        // ED A0 80 works out to U+D800, half of a UTF-16 pair, which UTF-8 may not hold.
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << QString();
        QTest::newRow("cut sequence") << QByteArray("x\xe2\x82") << QString();
        // F4 90 80 80 works out to 0x110000, one past the last code point, 0x10FFFF.
        QTest::newRow("past unicode") << QByteArray("\xf4\x90\x80\x80") << QString();
        QTest::newRow("every high byte") << [] {
            QByteArray all;
            // The counter is an int because a char could not hold 0x100, the value that ends the
            // loop.
            for (int byte = 0x80; byte <= 0xFF; ++byte) {
                all += char(byte);
            }
            return all;
        }() << QString();
    }
    void roundTrip() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QString name = FileNames::decode(bytes);
        QCOMPARE(FileNames::encode(name), bytes);
        if (!text.isNull()) {
            QCOMPARE(name, text);
        } else {
            // Proves that the row tests something: plain UTF-8 conversion of the name does not
            // give these bytes back.
            QVERIFY(name.toUtf8() != bytes);
        }
    }

    // A folder whose name is no UTF-8 is found, listed and entered by the name it was given.
    void folderNamedInOtherBytes() {
        QTemporaryDir root;
        const QByteArray folder = QFile::encodeName(root.path()) + "/t\xff\xe9";
        QVERIFY(::mkdir(folder.constData(), 0755) == 0);
        const int file = ::open((folder + "/LURES.ST3").constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(file >= 0);
        ::close(file);

        const QString name = FileNames::decode(folder);
        QCOMPARE(FileNames::kindOf(name), FileNames::Kind::Folder);
        QCOMPARE(FileNames::entriesOf(name), QStringList{QStringLiteral("LURES.ST3")});
        QCOMPARE(FileNames::kindOf(name + QStringLiteral("/LURES.ST3")), FileNames::Kind::File);
        QCOMPARE(FileNames::kindOf(name + QStringLiteral("/none")), FileNames::Kind::Missing);
        QCOMPARE(FileNames::entriesOf(FileNames::decode(QFile::encodeName(root.path()))),
                 QStringList{name.section(u'/', -1)});

        // The current folder belongs to the whole process, so it is put back below, before the
        // test folder goes.
        const QString before = FileNames::currentFolder();
        QCOMPARE(FileNames::enter(name), 0);
        QCOMPARE(FileNames::encode(FileNames::currentFolder()), folder);
        // Resolved from the folder just entered: ".." drops its name and "." vanishes, though no x
        // exists there.
        QCOMPARE(FileNames::absolute(QStringLiteral("../x/./y")),
                 FileNames::decode(QFile::encodeName(root.path())) + QStringLiteral("/x/y"));
        QCOMPARE(FileNames::enter(before), 0);
        QCOMPARE(FileNames::enter(name + QStringLiteral("/none")), ENOENT);

        // Qt cannot remove what it cannot name.
        QCOMPARE(::unlink((folder + "/LURES.ST3").constData()), 0);
        // rmdir takes only an empty folder, so the file had to go first.
        QCOMPARE(::rmdir(folder.constData()), 0);
    }
};

QTEST_MAIN(TestFileNames)
#include "tst_filenames.moc"
