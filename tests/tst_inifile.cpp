// Reading and in-place writing of the settings file.
#include "HostileFiles.h"
#include "app/core/AppError.h"
#include "app/core/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Checks reading and writing of one key, fs2path in section app, on real files in a temporary
// folder that is made anew for each data row. Contents are compared as raw bytes, so line ends,
// blanks and a byte order mark count. The failure tests put folders, fifos, devices, oversized
// files or a cap on file size in the way, then check both the error text and that what stood there
// before is unchanged. The helpers rely on POSIX calls for what Qt does not show directly, such as
// inode, owner and group.
const QByteArray NoFile = "<no file>";

// Returns a marker text when the file cannot be opened, so that a missing file is not mistaken for
// an empty one.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "<unreadable>";
    }
    return file.readAll();
}

// A failed check in here returns only from this helper: the test is marked as failed, but its
// caller carries on.
void writeAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// What stands at `path`, without following a symlink: enough to tell whether it was replaced.
QString entryKind(const QString& path) {
    // Links are handled first, so their target is part of the answer and a link pointed elsewhere
    // counts as changed.
    const QFileInfo info(path);
    if (info.isSymLink()) {
        return "symlink to " + info.symLinkTarget();
    }
    struct stat status {};
    // Also fails when a parent is no folder, so "plain/fsinfo.ini" below a plain file gives
    // "nothing".
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return "nothing";
    }
    return S_ISFIFO(status.st_mode) ? "fifo" : S_ISDIR(status.st_mode) ? "folder" : "other";
}

// A group other than this process's own that it may give a file to: any for root, else a second group of the user.
std::optional<gid_t> otherGroup() {
    if (::geteuid() == 0) {
        // Root may use a group number that no group on the system has.
        return gid_t(4242);
    }
    // With size 0, getgroups only returns the count. A failure gives -1, which is raised to 0
    // before it becomes a size.
    std::vector<gid_t> groups(std::size_t(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(std::size_t(std::max(::getgroups(int(groups.size()), groups.data()), 0)));
    for (gid_t group : groups) {
        // The process's own group would prove nothing, since a newly made file could get it
        // anyway.
        if (group != ::getegid()) {
            return group;
        }
    }
    return std::nullopt;
}

// Caps the size of any file this process writes, so that a write fails even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Going over the cap sends SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write fails with an error instead.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Starts from the saved values so that only the soft limit changes. The hard limit stays,
        // which lets the destructor raise the soft one again without special rights.
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The cap goes first and the handler second, so the signal is not armed again while the
        // cap still holds.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    // A copy would restore the limit and the handler a second time, perhaps in the middle of
    // another cap.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

} // namespace

class TestIniFile : public QObject {
    Q_OBJECT

private slots:
    void init();

    void readsValue_data();
    void readsValue();
    void missingOrUnreadableFileGivesDefault_data();
    void missingOrUnreadableFileGivesDefault();

    void writesKeyKeepingOtherLines_data();
    void writesKeyKeepingOtherLines();
    void writeFailureRaisesAppError_data();
    void writeFailureRaisesAppError();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void writeKeepsModeOwnerAndGroup_data();
    void writeKeepsModeOwnerAndGroup();
    void writeThroughSymlinkReplacesItsTarget();
    void oversizedFileIsNoSettingsFile_data();
    void oversizedFileIsNoSettingsFile();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    // Replaced by init() before each row. Dropping the old object deletes its folder with
    // everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestIniFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestIniFile::readsValue_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    const QString def = QStringLiteral("<default>");
    QTest::newRow("names_ignore_case") << QByteArray("[APP]\r\nFS2Path=/g\r\n") << "/g";
    // Only the outer blanks go: the one inside "/g h" stays.
    QTest::newRow("blanks_around_value_dropped") << QByteArray("[app]\nfs2path = \t /g h \t \n") << "/g h";
    QTest::newRow("blanks_around_names_dropped") << QByteArray("  [ app ]  \n  fs2path  =/g\n") << "/g";
    // A key that is present with nothing after the equals sign yields an empty text, not the
    // default.
    QTest::newRow("empty_value_is_not_default") << QByteArray("[app]\r\nfs2path=  \r\n") << "";
    QTest::newRow("missing_key_gives_default") << QByteArray("[app]\nother=1\n") << def;
    QTest::newRow("key_of_other_section_ignored") << QByteArray("[view]\nfs2path=/x\n[app]\n") << def;
    QTest::newRow("key_before_any_section_ignored") << QByteArray("fs2path=/x\n[app]\n") << def;
    QTest::newRow("commented_key_ignored") << QByteArray("[app]\n;fs2path=/x\n") << def;
    QTest::newRow("section_name_is_not_a_prefix") << QByteArray("[apps]\nfs2path=/x\n") << def;
    QTest::newRow("first_of_duplicate_keys") << QByteArray("[app]\nfs2path=/a\nfs2path=/b\n") << "/a";
    // The first [app] section lacks the key, so the search has to go on into the later [App],
    // which counts as the same section.
    QTest::newRow("key_in_repeated_section") << QByteArray("[app]\nx=1\n[view]\n[App]\nfs2path=/b\n") << "/b";
    // The first equals sign ends the key, and later ones belong to the value.
    QTest::newRow("equals_sign_in_value_kept") << QByteArray("[app]\nfs2path=a=b\n") << "a=b";
    QTest::newRow("last_line_unterminated") << QByteArray("[app]\r\nfs2path=/g") << "/g";
    // If the mark were taken as text, the first line would not start with a bracket and the
    // section would be missed.
    QTest::newRow("byte_order_mark_skipped") << QByteArray("\xEF\xBB\xBF[app]\nfs2path=/g\n") << "/g";
    QTest::newRow("utf8_value") << QByteArray("[app]\nfs2path=/home/J\xC3\xB6rg\n")
                                << QStringLiteral("/home/J\u00F6rg");

    const QString full2047(IniFile::MaxValueLength, u'a');
    // Three characters over the limit, so exactly "bcd" is lost.
    QTest::newRow("long_value_cut_to_2047") << ("[app]\nfs2path=" + full2047.toUtf8() + "bcd\n") << full2047;
    // A character outside the basic plane is one character, though two UTF-16 units.
    const QString smile = QStringLiteral("\U0001F600");
    // This is MaxValueLength characters but one UTF-16 unit more. A cut by units would split the
    // pair and leave half a character, while the right cut drops only the "z".
    const QString withPair = QString(IniFile::MaxValueLength - 1, u'a') + smile;
    QTest::newRow("cut_counts_characters_not_units") << ("[app]\nfs2path=" + withPair.toUtf8() + "z\n") << withPair;
}

void TestIniFile::readsValue() {
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);

    writeAll(path("fsinfo.ini"), content);
    QCOMPARE(IniFile(path("fsinfo.ini")).readString("app", "fs2path", "<default>"), expected);
}

void TestIniFile::missingOrUnreadableFileGivesDefault_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("absent") << "absent";
    QTest::newRow("folder") << "folder";
    // Opening a fifo for reading normally waits for a writer, so this row also shows that the read
    // returns at all.
    QTest::newRow("fifo_without_writer") << "fifo";
    // The device never reports an end, so reading until the end of the file would not finish.
    QTest::newRow("symlink_to_endless_zeros") << "/dev/zero";
    QTest::newRow("symlink_to_random_bytes") << "/dev/urandom";
}

void TestIniFile::missingOrUnreadableFileGivesDefault() {
    QFETCH(QString, kind);
    const QString file = path("fsinfo.ini");
    if (kind == u"folder") {
        QVERIFY(QDir(m_dir->path()).mkdir("fsinfo.ini"));
    } else if (kind != u"absent") {
        QVERIFY(makeHostileFile(file, kind));
    }
    QCOMPARE(IniFile(file).readString("app", "fs2path", "/default"), QString("/default"));
}

void TestIniFile::writesKeyKeepingOtherLines_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // NoFile means that no file is made beforehand, which differs from an empty one. With no line
    // end to copy, CRLF is used.
    QTest::newRow("missing_file_created_with_crlf") << NoFile << QByteArray("[app]\r\nfs2path=/new\r\n");
    // The key's spelling, its indent and the blanks around the equals sign stay, while the blanks
    // after the old value go with it. The last line stays unterminated.
    QTest::newRow("value_replaced_rest_untouched")
        << QByteArray(
               "; settings\r\n[view]\r\nzoom=2\r\n\r\n[App]\r\nlang=en\r\n  FS2PATH = /old  \r\nz=1\r\n[more]\r\nx=1")
        << QByteArray(
               "; settings\r\n[view]\r\nzoom=2\r\n\r\n[App]\r\nlang=en\r\n  FS2PATH = /new\r\nz=1\r\n[more]\r\nx=1");
    QTest::newRow("empty_value_replaced")
        << QByteArray("[app]\r\nfs2path=\r\n") << QByteArray("[app]\r\nfs2path=/new\r\n");
    QTest::newRow("only_first_duplicate_replaced")
        << QByteArray("[app]\nfs2path=/a\nfs2path=/b\n") << QByteArray("[app]\nfs2path=/new\nfs2path=/b\n");
    // The replaced line ends in LF although the file starts with CRLF: the line's own ending
    // counts, not the file's first.
    QTest::newRow("each_line_keeps_its_line_end")
        << QByteArray("[x]\r\na=1\n[app]\r\nfs2path=/old\n") << QByteArray("[x]\r\na=1\n[app]\r\nfs2path=/new\n");
    // The new key goes after the section's last line with text, ahead of the blank line that sets
    // off the next section.
    QTest::newRow("lf_file_gets_lf_key_inside_section")
        << QByteArray("[app]\nlang=en\n\n[more]\nx=1\n") << QByteArray("[app]\nlang=en\nfs2path=/new\n\n[more]\nx=1\n");
    // The last line must first get a line end, or the key would run on as "lang=enfs2path=/new".
    QTest::newRow("key_added_after_unterminated_line")
        << QByteArray("[app]\nlang=en") << QByteArray("[app]\nlang=en\nfs2path=/new\n");
    QTest::newRow("section_appended_after_unterminated_line")
        << QByteArray("[view]\r\nzoom=2") << QByteArray("[view]\r\nzoom=2\r\n[app]\r\nfs2path=/new\r\n");
    QTest::newRow("section_appended_to_lf_file")
        << QByteArray("[view]\nzoom=2\n") << QByteArray("[view]\nzoom=2\n[app]\nfs2path=/new\n");
    QTest::newRow("byte_order_mark_kept")
        << QByteArray("\xEF\xBB\xBF[app]\r\nfs2path=/old\r\n") << QByteArray("\xEF\xBB\xBF[app]\r\nfs2path=/new\r\n");
}

void TestIniFile::writesKeyKeepingOtherLines() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    const QString file = path("fsinfo.ini");
    if (before != NoFile) {
        writeAll(file, before);
    }
    IniFile ini(file);
    ini.writeString("app", "fs2path", "/new");
    QCOMPARE(readAll(file), after);
    // Read through the object that wrote, so it must not answer with what it knew before the
    // write.
    QCOMPARE(ini.readString("app", "fs2path", "<default>"), QString("/new"));
}

void TestIniFile::writeFailureRaisesAppError_data() {
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("hostileKind"); // empty: none
    // The parent "plain" is an ordinary file, so nothing can be created below it.
    QTest::newRow("parent_is_a_file") << "plain/fsinfo.ini"
                                      << "";
    QTest::newRow("settings_path_is_a_folder") << "folder"
                                               << "";
    QTest::newRow("settings_path_is_a_fifo") << "fsinfo.ini"
                                             << "fifo";
    QTest::newRow("settings_path_links_to_a_device") << "fsinfo.ini"
                                                     << "/dev/zero";
}

void TestIniFile::writeFailureRaisesAppError() {
    QFETCH(QString, relativePath);
    QFETCH(QString, hostileKind);

    // The file and the folder are made for every row, and relativePath decides which of them gets
    // in the way.
    writeAll(path("plain"), "text");
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    const QString file = path(relativePath);
    if (!hostileKind.isEmpty()) {
        QVERIFY(makeHostileFile(file, hostileKind));
    }
    // Taken after the hostile entry is in place, so it describes what the write must leave alone.
    const QString before = entryKind(file);
    try {
        IniFile(file).writeString("app", "fs2path", "/new");
        QFAIL("no error raised");
    } catch (const AppError& error) {
        QCOMPARE(QString::fromStdString(error.what()), "Unable to write to " + file);
    }
    // A writer that renames a new file over the path could replace a fifo or a link without any
    // error. This catches that.
    QCOMPARE(entryKind(file), before);
    QCOMPARE(readAll(path("plain")), QByteArray("text"));
}

void TestIniFile::failedWriteKeepsOldFile_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("fileSizeLimit"); // 0: none

    // 8000 characters cannot fit under a cap of 4096 bytes, so the write breaks off partway.
    QTest::newRow("disk_refuses_new_content") << QString(8000, u'x') << 4096;
    // Written as it is, the value would add a line "[evil]" and so open a new section. It has to
    // be refused without any cap.
    QTest::newRow("value_with_line_break") << "/a\n[evil]" << 0;
}

void TestIniFile::failedWriteKeepsOldFile() {
    QFETCH(QString, value);
    QFETCH(int, fileSizeLimit);

    const QByteArray old = "; keep me\r\n[app]\r\nfs2path=/old\r\n";
    const QString file = path("fsinfo.ini");
    writeAll(file, old);
    bool raised = false;
    {
        // Lives only in this block, because the cap holds for every file the process writes,
        // including a test log. It is gone before the results are checked.
        std::unique_ptr<FileSizeLimit> limit;
        if (fileSizeLimit > 0) {
            limit = std::make_unique<FileSizeLimit>(rlim_t(fileSizeLimit));
        }
        try {
            IniFile(file).writeString("app", "fs2path", value);
        } catch (const AppError& error) {
            // An AppError with another text leaves raised false and fails the test below.
            raised = QString::fromStdString(error.what()) == "Unable to write to " + file;
        }
    }
    QVERIFY(raised);
    QCOMPARE(readAll(file), old);
    // No half-written temporary file is left behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"fsinfo.ini"});
}

void TestIniFile::writeKeepsModeOwnerAndGroup_data() {
    QTest::addColumn<QString>("kept");
    QTest::newRow("mode") << "mode";
    QTest::newRow("group") << "group";
    QTest::newRow("owner") << "owner";
}

// The write puts a new file in place of the old one, and a new file would by default get the mode,
// owner and group of the running process. Each row changes one of these so that losing it shows.
void TestIniFile::writeKeepsModeOwnerAndGroup() {
    QFETCH(QString, kept);

    const QString file = path("fsinfo.ini");
    const QByteArray name = QFile::encodeName(file);
    writeAll(file, "[app]\nfs2path=/old\n");
    if (kept == u"mode") {
        // Others may read but the group may not, which usual umasks do not produce: 022 gives 0644
        // and 077 gives 0600.
        QCOMPARE(::chmod(name.constData(), 0604), 0);
    } else if (kept == u"group") {
        const std::optional<gid_t> other = otherGroup();
        if (!other) {
            QSKIP("The test user belongs to no second group.");
        }
        // An owner of -1 leaves the owner as it is.
        QCOMPARE(::chown(name.constData(), uid_t(-1), *other), 0);
    } else {
        if (::geteuid() != 0) {
            QSKIP("Only root can give a file to another owner.");
        }
        QCOMPARE(::chown(name.constData(), uid_t(4242), gid_t(-1)), 0);
    }
    // Read after the change above, so the comparison is with the altered values.
    struct stat before {};
    QCOMPARE(::stat(name.constData(), &before), 0);

    IniFile(file).writeString("app", "fs2path", "/new");

    QCOMPARE(readAll(file), QByteArray("[app]\nfs2path=/new\n"));
    struct stat after {};
    QCOMPARE(::stat(name.constData(), &after), 0);
    QVERIFY(after.st_ino != before.st_ino); // really replaced, not rewritten in place
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_uid, before.st_uid);
}

void TestIniFile::writeThroughSymlinkReplacesItsTarget() {
    const QString target = path("real.ini");
    writeAll(target, "[app]\nfs2path=/old\n");
    QVERIFY(QFile::link(target, path("fsinfo.ini")));
    IniFile(path("fsinfo.ini")).writeString("app", "fs2path", "/new");
    // If the new file had taken the link's own name, the link would be gone and real.ini would
    // still hold /old.
    QCOMPARE(QFileInfo(path("fsinfo.ini")).symLinkTarget(), target);
    QCOMPARE(readAll(target), QByteArray("[app]\nfs2path=/new\n"));
}

// A file larger than a settings file can sensibly be is none: it is not read, and writing to it
// fails as for a file that cannot be written, leaving it as it was; as a starting file it starts nothing.
void TestIniFile::oversizedFileIsNoSettingsFile_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("isSettingsFile");
    // The limit itself is still allowed: 1048576 bytes are read, 1048577 are not.
    QTest::newRow("exactly 1 MiB") << (qint64(1) << 20) << true;
    QTest::newRow("a byte more") << (qint64(1) << 20) + 1 << false;
    // Resizing only sets the length, so on a file system with sparse files this takes hardly any
    // disk space.
    QTest::newRow("8 GiB, sparse") << (qint64(8) << 30) << false;
}

void TestIniFile::oversizedFileIsNoSettingsFile() {
    QFETCH(qint64, size);
    QFETCH(bool, isSettingsFile);
    const QString file = path(QStringLiteral("fsinfo.ini"));
    const QByteArray start = "[app]\r\nfs2path=/g\r\n; the rest is padding\r\n";
    writeAll(file, start);
    // Growing the file adds zero bytes after the text. The key stays near the start, so a reader
    // that merely stopped at the limit would still find /g: getting nothing shows that the whole
    // file is refused.
    QVERIFY(QFile::resize(file, size));
    const IniFile ini(file);
    QCOMPARE(ini.read(QStringLiteral("app"), QStringLiteral("fs2path")),
             isSettingsFile ? std::optional<QString>(QStringLiteral("/g")) : std::nullopt);
    // user.ini does not exist, so a value can come only from the starting file given as second
    // argument.
    QCOMPARE(IniFile(path(QStringLiteral("user.ini")), file).read(QStringLiteral("app"), QStringLiteral("fs2path")),
             isSettingsFile ? std::optional<QString>(QStringLiteral("/g")) : std::nullopt);
    if (isSettingsFile) {
        // "/h" is as long as "/g", so the file stays at exactly the limit and can be read back.
        ini.writeString(QStringLiteral("app"), QStringLiteral("fs2path"), QStringLiteral("/h"));
        QCOMPARE(ini.readString(QStringLiteral("app"), QStringLiteral("fs2path"), QString()), QStringLiteral("/h"));
        return;
    }
    try {
        ini.writeString(QStringLiteral("app"), QStringLiteral("fs2path"), QStringLiteral("/h"));
        QFAIL("no error raised");
    } catch (const AppError& error) {
        QCOMPARE(QString::fromStdString(error.what()), "Unable to write to " + file);
    }
    QCOMPARE(QFileInfo(file).size(), size);
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Only the first bytes are compared, since reading 8 GiB into memory is out of the question.
    // The size check above covers the rest of the length.
    QCOMPARE(kept.read(start.size()), start);
}

QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
