// The game-folder step: reading, testing, asking for and storing the game folder.
#include "HostileFiles.h"
#include "app/core/AppError.h"
#include "app/core/GameFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QString NoFile = QStringLiteral("<no file>");
const QString DefaultGame = QStringLiteral("home/.wine/drive_c/Program Files/Fishsim2");

// Answers the folder chooser with a fixed folder (empty: cancel) and remembers what it was asked.
class ScriptedChooser : public FolderChooser {
public:
    explicit ScriptedChooser(QString answer)
        : m_answer(std::move(answer)) {}

    QString ChooseFolder(const QString& instruction) override {
        instructions << instruction;
        return m_answer;
    }

    QStringList instructions;

private:
    QString m_answer;
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return NoFile.toUtf8();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return "<unreadable>";
    }
    return file.readAll();
}

} // namespace

class TestGameFolder : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void programDirEndsWithOneSeparator_data();
    void programDirEndsWithOneSeparator();
    void settlesGameFolder_data();
    void settlesGameFolder();
    void installedProgramKeepsSettingsInConfigFolder_data();
    void installedProgramKeepsSettingsInConfigFolder();
    void writeFailureRaisesAppError_data();
    void writeFailureRaisesAppError();

private:
    // Replaces {tmp} with the test folder, {tmp-bs} with the same written with backslashes.
    QString expand(QString text) const {
        const QString root = m_dir->path();
        return text.replace("{tmp-bs}", QString(root).replace('/', '\\')).replace("{tmp}", root);
    }
    // Creates files and, for entries ending in '/', folders under the test folder.
    void createLayout(const QStringList& entries) const;
    QString programDir() const { return m_dir->path() + "/prog/"; }

    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_savedHome;
    QByteArray m_savedXdg;
};

void TestGameFolder::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath("prog"));
    QVERIFY(QDir(m_dir->path()).mkpath("home"));
    m_savedHome = qgetenv("HOME");
    m_savedXdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(m_dir->path() + "/home"));
    qunsetenv("XDG_CONFIG_HOME");
}

void TestGameFolder::cleanup() {
    qputenv("HOME", m_savedHome);
    if (m_savedXdg.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", m_savedXdg);
    }
}

void TestGameFolder::createLayout(const QStringList& entries) const {
    for (const QString& entry : entries) {
        const QString path = m_dir->filePath(entry);
        QVERIFY(QDir().mkpath(entry.endsWith('/') ? path : QFileInfo(path).absolutePath()));
        if (!entry.endsWith('/')) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
}

void TestGameFolder::programDirEndsWithOneSeparator_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("separator_added") << "/opt/brenk"
                                     << "/opt/brenk/";
    QTest::newRow("root_not_doubled") << "/"
                                      << "/";
}

void TestGameFolder::programDirEndsWithOneSeparator() {
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(programDirFrom(folder), QDir::toNativeSeparators(expected));
}

void TestGameFolder::settlesGameFolder_data() {
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("iniBefore");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("gameDir");
    QTest::addColumn<QString>("iniAfter");

    const QString defaultExe = DefaultGame + "/fishsim2.exe";
    QTest::newRow("first_start_game_in_default_folder")
        << QStringList{defaultExe} << NoFile << "{tmp}/unused" << false << "{tmp}/" + DefaultGame
        << "[app]\r\nfs2path={tmp}/" + DefaultGame + "\r\n";
    QTest::newRow("stored_folder_right_written_again")
        << QStringList{"game/fishsim2.exe"} << "[app]\r\nfs2path={tmp}/game  \r\n"
        << "{tmp}/unused" << false << "{tmp}/game"
        << "[app]\r\nfs2path={tmp}/game\r\n";
    QTest::newRow("empty_value_asks_not_default") << QStringList{defaultExe, "game/fishsim2.exe"} << "[app]\nfs2path=\n"
                                                  << "{tmp}/game" << true << "{tmp}/game"
                                                  << "[app]\nfs2path={tmp}/game\n";
    QTest::newRow("folder_named_fishsim2_exe_is_no_game")
        << QStringList{"dirgame/fishsim2.exe/"} << "[app]\r\nfs2path={tmp}/dirgame\r\n"
        << "" << true << ""
        << "[app]\r\nfs2path={tmp}/dirgame\r\n";
    QTest::newRow("chosen_folder_trailing_separator_stored")
        << QStringList{"game/fishsim2.exe"} << NoFile << "{tmp}/game/" << true << "{tmp}/game/"
        << "[app]\r\nfs2path={tmp}/game/\r\n";
    QTest::newRow("cancel_writes_nothing") << QStringList{} << NoFile << "" << true << "" << NoFile;
    QTest::newRow("chosen_folder_without_game_used_not_written")
        << QStringList{"empty/"} << "[app]\r\nfs2path={tmp}/gone\r\n"
        << "{tmp}/empty" << true << "{tmp}/empty"
        << "[app]\r\nfs2path={tmp}/gone\r\n";
    QTest::newRow("other_sections_and_keys_survive")
        << QStringList{"game/fishsim2.exe"}
        << "; settings\r\n[view]\r\nzoom=2\r\n\r\n[APP]\r\nlang=en\r\nFs2Path=/nowhere\r\nlast=1\r\n[more]\r\nx=1"
        << "{tmp}/game" << true << "{tmp}/game"
        << "; settings\r\n[view]\r\nzoom=2\r\n\r\n[APP]\r\nlang=en\r\nFs2Path={tmp}/game\r\nlast=1\r\n[more]\r\nx=1";
    QTest::newRow("names_in_other_letter_case_found")
        << QStringList{"Game/FishSim2.EXE"} << "[app]\r\nfs2path={tmp}/GAME\r\n"
        << "" << false << "{tmp}/GAME"
        << "[app]\r\nfs2path={tmp}/GAME\r\n";
    QTest::newRow("backslashes_in_stored_folder")
        << QStringList{"game/fishsim2.exe"} << "[app]\r\nfs2path={tmp-bs}\\game\r\n"
        << "" << false << "{tmp-bs}\\game"
        << "[app]\r\nfs2path={tmp-bs}\\game\r\n";
}

void TestGameFolder::settlesGameFolder() {
#ifdef Q_OS_WIN
    QSKIP("The fixtures use the Linux default folder and separators.");
#endif
    QFETCH(QStringList, layout);
    QFETCH(QString, iniBefore);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(QString, gameDir);
    QFETCH(QString, iniAfter);

    createLayout(layout);
    const QString iniFile = programDir() + "fsinfo.ini";
    if (iniBefore != NoFile) {
        QFile file(iniFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(expand(iniBefore).toUtf8());
    }
    ScriptedChooser chooser(expand(answer));

    const GameFolderResult settled = settleGameFolder(programDir(), chooser);

    QCOMPARE(settled.ProgramDir, programDir());
    QCOMPARE(settled.IniFileName, iniFile);
    QCOMPARE(settled.GameDir, expand(gameDir));
    QCOMPARE(chooser.instructions, asked ? QStringList{"Choose FS2 Folder"} : QStringList{});
    QCOMPARE(readAll(iniFile), expand(iniAfter).toUtf8());
}

void TestGameFolder::installedProgramKeepsSettingsInConfigFolder_data() {
    QTest::addColumn<QString>("xdgConfigHome");
    QTest::addColumn<QString>("configFolder");
    QTest::newRow("xdg_config_home") << "{tmp}/xdg"
                                     << "{tmp}/xdg/brenk-rudida/";
    QTest::newRow("home_config_without_xdg") << ""
                                             << "{tmp}/home/.config/brenk-rudida/";
    QTest::newRow("relative_xdg_ignored") << "cfg"
                                          << "{tmp}/home/.config/brenk-rudida/";
}

void TestGameFolder::installedProgramKeepsSettingsInConfigFolder() {
#ifdef Q_OS_WIN
    QSKIP("The configuration folder follows the XDG rules on Linux.");
#endif
    QFETCH(QString, xdgConfigHome);
    QFETCH(QString, configFolder);

    // A program folder below a file cannot be written to, even by root.
    QFile blocker(m_dir->filePath("installed"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    const QString installedDir = m_dir->path() + "/installed/bin/";
    if (!xdgConfigHome.isEmpty()) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(expand(xdgConfigHome)));
    }
    createLayout({DefaultGame + "/fishsim2.exe"});
    ScriptedChooser chooser("");

    const GameFolderResult settled = settleGameFolder(installedDir, chooser);

    const QString iniFile = expand(configFolder) + "fsinfo.ini";
    QCOMPARE(settled.IniFileName, iniFile);
    QCOMPARE(readAll(iniFile), expand("[app]\r\nfs2path={tmp}/" + DefaultGame + "\r\n").toUtf8());
}

void TestGameFolder::writeFailureRaisesAppError_data() {
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("xdgConfigHome");
    QTest::addColumn<QString>("hostileKind"); // what prog/fsinfo.ini is, when not a folder
    QTest::addColumn<QString>("iniFile");
    QTest::newRow("settings_file_is_a_folder") << "{tmp}/prog/"
                                               << ""
                                               << ""
                                               << "{tmp}/prog/fsinfo.ini";
    // Neither read (the default folder is used) nor replaced.
    QTest::newRow("settings_file_is_a_fifo") << "{tmp}/prog/"
                                             << ""
                                             << "fifo"
                                             << "{tmp}/prog/fsinfo.ini";
    QTest::newRow("settings_file_links_to_a_device") << "{tmp}/prog/"
                                                     << ""
                                                     << "/dev/zero"
                                                     << "{tmp}/prog/fsinfo.ini";
    QTest::newRow("config_folder_cannot_be_made") << "{tmp}/plain/bin/"
                                                  << "{tmp}/plain/cfg"
                                                  << ""
                                                  << "{tmp}/plain/cfg/brenk-rudida/fsinfo.ini";
}

void TestGameFolder::writeFailureRaisesAppError() {
#ifdef Q_OS_WIN
    QSKIP("The fixtures use the Linux default folder and separators.");
#endif
    QFETCH(QString, programFolder);
    QFETCH(QString, xdgConfigHome);
    QFETCH(QString, hostileKind);
    QFETCH(QString, iniFile);

    createLayout({DefaultGame + "/fishsim2.exe", "plain"});
    const QString besideProgram = m_dir->filePath("prog/fsinfo.ini");
    if (hostileKind.isEmpty()) {
        QVERIFY(QDir().mkpath(besideProgram));
    } else {
        QVERIFY(makeHostileFile(besideProgram, hostileKind));
    }
    if (!xdgConfigHome.isEmpty()) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(expand(xdgConfigHome)));
    }
    ScriptedChooser chooser("");
    GameFolderResult settled;
    try {
        settleGameFolder(expand(programFolder), chooser, settled);
        QFAIL("no error raised");
    } catch (const AppError& error) {
        QCOMPARE(QString::fromStdString(error.what()), "Unable to write to " + expand(iniFile));
    }
    // What was settled before the failure stays known.
    QCOMPARE(settled.IniFileName, expand(iniFile));
    QCOMPARE(settled.GameDir, expand("{tmp}/" + DefaultGame));
    QVERIFY(chooser.instructions.isEmpty());
    QCOMPARE(QFileInfo(besideProgram).isFile(), false);
}

QTEST_APPLESS_MAIN(TestGameFolder)
#include "tst_gamefolder.moc"
