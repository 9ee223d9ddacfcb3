// The game-folder step: reading, testing, asking for and storing the game folder.
#include "HostileFiles.h"
#include "app/core/AppError.h"
#include "app/core/GameFolder.h"
#include "app/core/IniFile.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Stands for a missing file on both sides of a test: in a row it means that no settings file is
// made, and readAll returns it when there is none. One comparison thus covers content and absence.
const QString NoFile = QStringLiteral("<no file>");
// Relative to the test folder, so that createLayout can take it as it is; expected values put
// "{tmp}/" in front. It lies under "home" because init() points HOME there.
const QString DefaultGame = QStringLiteral("home/.wine/drive_c/Program Files/Fishsim2");
// Where the user's settings file lies while XDG_CONFIG_HOME is unset, as init() leaves it. Needs
// expand() before use.
const QString UserSettings = QStringLiteral("{tmp}/home/.config/brenk-rudida/fsinfo.ini");

// Answers the folder chooser with a fixed folder (empty: cancel) and remembers what it was asked.
class ScriptedChooser : public FolderChooser {
public:
    explicit ScriptedChooser(QString answer)
        : m_answer(std::move(answer)) {}

    QString ChooseFolder(const QString& instruction, const QString& startFolder) override {
        // Each call adds an entry, so an empty list proves that nothing was asked, and the size
        // counts the questions.
        instructions << instruction;
        startFolders << startFolder;
        return m_answer;
    }

    QStringList instructions;
    QStringList startFolders;

private:
    QString m_answer;
};

// The folder of the path must exist already. Without QIODevice::Text the line ends reach the disk
// as given. A failed QVERIFY leaves only this helper: the test is marked as failed but runs on.
void writeFile(const QString& path, const QString& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
}

// Returns the raw bytes, so that comparisons also notice a changed line end. A missing and an
// unreadable file give different texts, which tells the two apart in a failure message.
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

// Runs the settling of the game folder against a throwaway folder tree, with a scripted chooser in
// place of the dialog. Before each row init() makes a new tree and points HOME into it; the row
// then lays out files, sets environment variables, settles, and compares the folder found, the
// questions asked and the bytes of the settings file. cleanup() puts the environment back. Rows
// write paths with {tmp}, since the real folder is known only at run time.
class TestGameFolder : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void programDirEndsWithOneSeparator_data();
    void programDirEndsWithOneSeparator();
    void settlesGameFolder_data();
    void settlesGameFolder();
    void settingsFileLocation_data();
    void settingsFileLocation();
    void readOnlyProgramFolderIsNoPlaceForSettings();
    void findsGameInWinePrefix_data();
    void findsGameInWinePrefix();
    void chooserOpensInWinePrefix_data();
    void chooserOpensInWinePrefix();
    void installedProgramKeepsSettingsInConfigFolder_data();
    void installedProgramKeepsSettingsInConfigFolder();
    void writeFailureRaisesAppError_data();
    void writeFailureRaisesAppError();

private:
    // Replaces {tmp} with the test folder, {tmp-bs} with the same written with backslashes.
    QString expand(QString text) const {
        // Text without either mark comes back unchanged, so "<no file>", empty answers and
        // relative paths can pass through as well.
        const QString root = m_dir->path();
        return text.replace("{tmp-bs}", QString(root).replace('/', '\\')).replace("{tmp}", root);
    }
    // Creates files and, for entries ending in '/', folders under the test folder.
    void createLayout(const QStringList& entries) const;
    // Ends with a separator, so file names are appended to it directly.
    QString programDir() const { return m_dir->path() + "/prog/"; }

    std::unique_ptr<QTemporaryDir> m_dir;
    // A null value records that the variable was not set, which differs from set but empty.
    QList<std::pair<const char*, QByteArray>> m_savedEnvironment;
};

void TestGameFolder::init() {
    // Assigning a new folder deletes the one of the previous row with its content, so no settings
    // file carries over.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath("prog"));
    QVERIFY(QDir(m_dir->path()).mkpath("home"));
    m_savedEnvironment.clear();
    // These variables steer where settings and Wine prefixes are looked for. Cleared, they keep
    // the tester's own configuration and games out of the results.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "WINEPREFIX"}) {
        m_savedEnvironment.append({name, qgetenv(name)});
        qunsetenv(name);
    }
    qputenv("HOME", QFile::encodeName(m_dir->path() + "/home"));
}

void TestGameFolder::cleanup() {
    for (const auto& [name, value] : m_savedEnvironment) {
        // A variable that was unset must be unset again; qputenv with a null value would leave it
        // set to an empty text.
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
}

void TestGameFolder::createLayout(const QStringList& entries) const {
    for (const QString& entry : entries) {
        const QString path = m_dir->filePath(entry);
        // For a file only the folders above it are made: "game/fishsim2.exe" makes "game" here and
        // the empty file below. "dirgame/fishsim2.exe/" ends in '/', so fishsim2.exe itself
        // becomes a folder.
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
    // The root already ends with its separator; adding one without looking would give "//".
    QTest::newRow("root_not_doubled") << "/"
                                      << "/";
}

void TestGameFolder::programDirEndsWithOneSeparator() {
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(programDirFrom(folder), QDir::toNativeSeparators(expected));
}

// The "iniBefore" text is put beside the program, or no file is made for "<no file>". "iniAfter"
// is what the settings file in use must hold at the end, byte for byte. An empty "answer" cancels
// the chooser.
void TestGameFolder::settlesGameFolder_data() {
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("iniBefore");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("gameDir");
    QTest::addColumn<QString>("iniAfter");

    const QString defaultExe = DefaultGame + "/fishsim2.exe";
    // The answer "{tmp}/unused" would turn up as the game folder if the chooser were asked by
    // mistake.
    QTest::newRow("first_start_game_in_default_folder")
        << QStringList{defaultExe} << NoFile << "{tmp}/unused" << false << "{tmp}/" + DefaultGame
        << "[app]\r\nfs2path={tmp}/" + DefaultGame + "\r\n";
    // The two blanks after the stored folder are dropped on reading, and the file is written again
    // without them.
    QTest::newRow("stored_folder_right_written_again")
        << QStringList{"game/fishsim2.exe"} << "[app]\r\nfs2path={tmp}/game  \r\n"
        << "{tmp}/unused" << false << "{tmp}/game"
        << "[app]\r\nfs2path={tmp}/game\r\n";
    // An empty value still counts as stored: the chooser is asked although the default folder
    // holds a game. The file's bare "\n" line ends survive the writing.
    QTest::newRow("empty_value_asks_not_default") << QStringList{defaultExe, "game/fishsim2.exe"} << "[app]\nfs2path=\n"
                                                  << "{tmp}/game" << true << "{tmp}/game"
                                                  << "[app]\nfs2path={tmp}/game\n";
    // A test for mere existence would accept this folder; only a file of that name makes a game.
    // Cancelling then leaves the game folder empty and the stored value alone.
    QTest::newRow("folder_named_fishsim2_exe_is_no_game")
        << QStringList{"dirgame/fishsim2.exe/"} << "[app]\r\nfs2path={tmp}/dirgame\r\n"
        << "" << true << ""
        << "[app]\r\nfs2path={tmp}/dirgame\r\n";
    // The answer is used and stored exactly as given, with its trailing separator.
    QTest::newRow("chosen_folder_trailing_separator_stored")
        << QStringList{"game/fishsim2.exe"} << NoFile << "{tmp}/game/" << true << "{tmp}/game/"
        << "[app]\r\nfs2path={tmp}/game/\r\n";
    QTest::newRow("cancel_writes_nothing") << QStringList{} << NoFile << "" << true << "" << NoFile;
    // A chosen folder without a game is still returned as the game folder, but the file keeps the
    // old value.
    QTest::newRow("chosen_folder_without_game_used_not_written")
        << QStringList{"empty/"} << "[app]\r\nfs2path={tmp}/gone\r\n"
        << "{tmp}/empty" << true << "{tmp}/empty"
        << "[app]\r\nfs2path={tmp}/gone\r\n";
    // Section and key are matched regardless of letter case and keep their spelling: only the
    // value after "Fs2Path=" changes. Comment, blank line, order and the missing line end after
    // "x=1" stay as they were.
    QTest::newRow("other_sections_and_keys_survive")
        << QStringList{"game/fishsim2.exe"}
        << "; settings\r\n[view]\r\nzoom=2\r\n\r\n[APP]\r\nlang=en\r\nFs2Path=/nowhere\r\nlast=1\r\n[more]\r\nx=1"
        << "{tmp}/game" << true << "{tmp}/game"
        << "; settings\r\n[view]\r\nzoom=2\r\n\r\n[APP]\r\nlang=en\r\nFs2Path={tmp}/game\r\nlast=1\r\n[more]\r\nx=1";
    // On a case-sensitive file system "GAME" has to be matched to "Game" and "fishsim2.exe" to
    // "FishSim2.EXE". The result and the file keep the stored spelling, not that of the disk.
    QTest::newRow("names_in_other_letter_case_found")
        << QStringList{"Game/FishSim2.EXE"} << "[app]\r\nfs2path={tmp}/GAME\r\n"
        << "" << false << "{tmp}/GAME"
        << "[app]\r\nfs2path={tmp}/GAME\r\n";
    // A path written the Windows way is found, yet returned and stored with its backslashes.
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
    // Without a settings file beside the program, the user's own is used, however writable the program's folder.
    const QString besideProgram = programDir() + "fsinfo.ini";
    const QString iniFile = iniBefore != NoFile ? besideProgram : expand(UserSettings);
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
    // Compares the whole list, so a second question would fail the test too.
    QCOMPARE(chooser.instructions, asked ? QStringList{"Choose FS2 Folder"} : QStringList{});
    QCOMPARE(readAll(iniFile), expand(iniAfter).toUtf8());
    // Settling neither makes a settings file beside the program nor removes one that was there.
    QCOMPARE(QFile::exists(besideProgram), iniBefore != NoFile);
}

void TestGameFolder::settingsFileLocation_data() {
    QTest::addColumn<bool>("besideProgram");    // a fsinfo.ini stands beside the program
    QTest::addColumn<bool>("writable");         // the program's folder can be written
    QTest::addColumn<bool>("userFile");         // the user's own settings file exists
    QTest::addColumn<QString>("xdgConfigHome"); // "<unset>", or the value
    QTest::addColumn<QString>("used");          // the settings file: "beside" or "user"
    QTest::addColumn<QString>("readFrom");      // whose folder is read: "beside", "user" or "neither"
    QTest::addColumn<QString>("userFileAfter"); // the user's file afterwards: "beside", "user", "default" or "none"

    // Plain C strings and flags keep the table below short; each entry is combined with every
    // configuration folder further down, which gives 8 x 3 = 24 rows.
    struct Case {
        const char* name;
        bool besideProgram;
        bool writable;
        bool userFile;
        const char* used;
        const char* readFrom;
        const char* userFileAfter;
    };
    // A file beside the program is used only where the folder can be written. In a read-only
    // folder it serves as the start of the user's file, as long as there is none: the user's file
    // then ends up with the content of the other, its [view] section included. Once the user's
    // file exists, it alone is read.
    const Case cases[] = {
        {"nothing_yet", false, false, false, "user", "neither", "default"},
        {"nothing_yet_writable_folder_gets_no_file", false, true, false, "user", "neither", "default"},
        {"user_file", false, false, true, "user", "user", "user"},
        {"user_file_writable_folder", false, true, true, "user", "user", "user"},
        {"beside_in_writable_folder", true, true, false, "beside", "beside", "none"},
        {"beside_in_writable_folder_before_user_file", true, true, true, "beside", "beside", "user"},
        {"beside_in_read_only_folder_starts_user_file", true, false, false, "user", "beside", "beside"},
        {"beside_in_read_only_folder_after_user_file", true, false, true, "user", "user", "user"},
    };
    // The XDG rules demand an absolute path, so the relative "cfg" must act exactly like an unset
    // variable.
    const QList<std::pair<const char*, const char*>> homes = {
        {"xdg_set", "{tmp}/xdg"}, {"xdg_unset", "<unset>"}, {"xdg_relative_ignored", "cfg"}};
    for (const auto& [home, xdgConfigHome] : homes) {
        for (const Case& c : cases) {
            QTest::addRow("%s, %s", c.name, home)
                << c.besideProgram << c.writable << c.userFile << QString::fromLatin1(xdgConfigHome) << c.used
                << c.readFrom << c.userFileAfter;
        }
    }
}

void TestGameFolder::settingsFileLocation() {
#ifdef Q_OS_WIN
    QSKIP("The configuration folder follows the XDG rules on Linux.");
#endif
    QFETCH(bool, besideProgram);
    QFETCH(bool, writable);
    QFETCH(bool, userFile);
    QFETCH(QString, xdgConfigHome);
    QFETCH(QString, used);
    QFETCH(QString, readFrom);
    QFETCH(QString, userFileAfter);

    // init() has already removed the variable, so "<unset>" needs no action.
    if (xdgConfigHome != u"<unset>") {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(expand(xdgConfigHome)));
    }
    // Both the unset and the relative value lead to .config under HOME.
    const QString userFolder =
        xdgConfigHome == u"{tmp}/xdg" ? "{tmp}/xdg/brenk-rudida/" : "{tmp}/home/.config/brenk-rudida/";
    const QString userSettings = expand(userFolder + "fsinfo.ini");
    const QString besideSettings = programDir() + "fsinfo.ini";
    // Each file names a folder of its own, so the folder settled tells which file was read.
    const QMap<QString, QString> contents = {
        {"beside", expand("[app]\r\nfs2path={tmp}/beside-game\r\n[view]\r\nzoom=2\r\n")},
        {"user", expand("[app]\r\nfs2path={tmp}/user-game\r\n")},
        {"default", expand("[app]\r\nfs2path={tmp}/" + DefaultGame + "\r\n")},
        {"none", NoFile}};
    // "neither" means that no settings file was read, which leaves the default folder.
    const QMap<QString, QString> gameDirs = {{"beside", expand("{tmp}/beside-game")},
                                             {"user", expand("{tmp}/user-game")},
                                             {"neither", expand("{tmp}/" + DefaultGame)}};
    // All three folders hold a game, so whichever is read is accepted and the chooser stays
    // silent.
    createLayout({"beside-game/fishsim2.exe", "user-game/fishsim2.exe", DefaultGame + "/fishsim2.exe"});
    if (besideProgram) {
        writeFile(besideSettings, contents["beside"]);
    }
    if (userFile) {
        // The folder is made only for a user file that exists beforehand; in the other rows
        // settling has to create it.
        QVERIFY(QDir().mkpath(QFileInfo(userSettings).path()));
        writeFile(userSettings, contents["user"]);
    }

    // Whether the folder is writable is passed in rather than set by permissions, so the read-only
    // rows also work for root, whom permissions do not stop.
    const SettingsLocation location = settingsLocationFor(programDir(), writable);
    QCOMPARE(location.fileName, used == u"beside" ? besideSettings : userSettings);
    ScriptedChooser chooser("");
    GameFolderResult settled;
    settleGameFolder(programDir(), location, chooser, settled);

    QCOMPARE(settled.IniFileName, location.fileName);
    QCOMPARE(settled.GameDir, gameDirs[readFrom]);
    QVERIFY(chooser.instructions.isEmpty());
    // The game was found, so the settings file was written; a file beside the program is written only when used.
    QCOMPARE(readAll(userSettings), contents[userFileAfter].toUtf8());
    // This file reads the same before and after in each row: when used, its own folder is written
    // back to it, and otherwise it is left alone.
    QCOMPARE(readAll(besideSettings), contents[besideProgram ? "beside" : "none"].toUtf8());
}

// Covers what the rows above pass in as a flag: here the location is worked out from the folder's
// real permissions.
void TestGameFolder::readOnlyProgramFolderIsNoPlaceForSettings() {
    const QString besideSettings = programDir() + "fsinfo.ini";
    writeFile(besideSettings, "[app]\r\nfs2path=/old\r\n");
    // Read and enter without write: the settings file can still be seen, but nothing can be
    // created beside it.
    QVERIFY(QFile::setPermissions(programDir(), QFile::ReadOwner | QFile::ExeOwner));
    // Asked while the folder is read-only, since root can write all the same; the expectations
    // below would then not hold.
    const bool stillWritable = folderWritable(programDir());
    const SettingsLocation location = settingsLocationFor(programDir());
    // Restored before the first check that could leave the test, because a read-only folder would
    // keep QTemporaryDir from deleting the file in it.
    QVERIFY(QFile::setPermissions(programDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (stillWritable) {
        QSKIP("This account writes to read-only folders (root).");
    }
    QCOMPARE(location.fileName, expand(UserSettings));
    // The old file is not the one to write, but its content is where the user's file starts.
    QCOMPARE(location.startingFile, besideSettings);
}

// Here "iniBefore" goes into the user's settings file, not beside the program. An empty "gameDir"
// expects exactly one question, which the chooser cancels.
void TestGameFolder::findsGameInWinePrefix_data() {
    QTest::addColumn<QString>("winePrefix"); // "<unset>", or the value
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("iniBefore");
    QTest::addColumn<QString>("gameDir"); // empty: not found, the chooser is asked (and cancelled)

    const QString home = "home/.wine/drive_c/";
    const QString prefix = "prefix/drive_c/";
    const QString programFiles = "Program Files/Fishsim2";
    const QString programFilesX86 = "Program Files (x86)/Fishsim2";
    const QString exe = "/fishsim2.exe";
    QTest::newRow("home_prefix_program_files")
        << "<unset>" << QStringList{home + programFiles + exe} << NoFile << "{tmp}/" + home + programFiles;
    QTest::newRow("home_prefix_program_files_x86")
        << "<unset>" << QStringList{home + programFilesX86 + exe} << NoFile << "{tmp}/" + home + programFilesX86;
    // With a game in both folders, the plain "Program Files" wins.
    QTest::newRow("program_files_before_x86")
        << "<unset>" << QStringList{home + programFiles + exe, home + programFilesX86 + exe} << NoFile
        << "{tmp}/" + home + programFiles;
    // The search does not stop at a folder that merely bears the program's name; it goes on to the
    // next candidate.
    QTest::newRow("folder_named_fishsim2_exe_passed_over")
        << "<unset>" << QStringList{home + programFiles + exe + "/", home + programFilesX86 + exe} << NoFile
        << "{tmp}/" + home + programFilesX86;
    // The result is spelled as the search spells it, "Program Files (x86)/Fishsim2", not as the
    // disk has it.
    QTest::newRow("names_in_other_letter_case")
        << "<unset>" << QStringList{"home/.wine/drive_c/program files (x86)/FISHSIM2/FishSim2.EXE"} << NoFile
        << "{tmp}/" + home + programFilesX86;
    QTest::newRow("no_game_in_either") << "<unset>" << QStringList{home + "Program Files/"} << NoFile << "";
    QTest::newRow("wineprefix_x86") << "{tmp}/prefix" << QStringList{prefix + programFilesX86 + exe} << NoFile
                                    << "{tmp}/" + prefix + programFilesX86;
    // A set WINEPREFIX takes the place of ~/.wine and is not added to it, so the game in the home
    // prefix stays unfound.
    QTest::newRow("wineprefix_replaces_home_prefix")
        << "{tmp}/prefix" << QStringList{home + programFiles + exe} << NoFile << "";
    // A relative WINEPREFIX counts as unset: the result comes from the home prefix, although
    // "prefix" holds a game too.
    QTest::newRow("relative_wineprefix_ignored")
        << "prefix" << QStringList{prefix + programFiles + exe, home + programFilesX86 + exe} << NoFile
        << "{tmp}/" + home + programFilesX86;
    // A settings file that lacks the section or the key is treated like no file at all, and the
    // prefix is searched.
    QTest::newRow("settings_without_section")
        << "<unset>" << QStringList{home + programFilesX86 + exe} << "[view]\r\nzoom=2\r\n"
        << "{tmp}/" + home + programFilesX86;
    QTest::newRow("settings_without_key")
        << "<unset>" << QStringList{home + programFilesX86 + exe} << "[app]\r\nlang=en\r\n"
        << "{tmp}/" + home + programFilesX86;
    // A stored value, be it wrong or empty, ends the search: the user is asked although a game
    // lies in the prefix.
    QTest::newRow("stored_folder_without_game_not_replaced")
        << "<unset>" << QStringList{home + programFilesX86 + exe} << "[app]\r\nfs2path={tmp}/gone\r\n"
        << "";
    QTest::newRow("empty_stored_folder_not_replaced")
        << "<unset>" << QStringList{home + programFilesX86 + exe} << "[app]\r\nfs2path=\r\n"
        << "";
}

void TestGameFolder::findsGameInWinePrefix() {
#ifdef Q_OS_WIN
    QSKIP("Wine prefixes exist on Linux only.");
#endif
    QFETCH(QString, winePrefix);
    QFETCH(QStringList, layout);
    QFETCH(QString, iniBefore);
    QFETCH(QString, gameDir);

    if (winePrefix != u"<unset>") {
        qputenv("WINEPREFIX", QFile::encodeName(expand(winePrefix)));
    }
    createLayout(layout);
    const QString iniFile = expand(UserSettings);
    if (iniBefore != NoFile) {
        QVERIFY(QDir().mkpath(QFileInfo(iniFile).path()));
        writeFile(iniFile, expand(iniBefore));
    }
    ScriptedChooser chooser("");

    const GameFolderResult settled = settleGameFolder(programDir(), chooser);

    QCOMPARE(settled.GameDir, expand(gameDir));
    // The chooser cancels, so an empty result has to come from one question and a found game from
    // none.
    QCOMPARE(chooser.instructions.size(), gameDir.isEmpty() ? 1 : 0);
    if (!gameDir.isEmpty()) {
        QCOMPARE(IniFile(iniFile).readString("app", "fs2path", "<none>"), expand(gameDir));
    }
}

void TestGameFolder::chooserOpensInWinePrefix_data() {
    QTest::addColumn<QString>("winePrefix"); // "<unset>", or the value
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("startFolder");

    // No row holds a game or a settings file, so the chooser is reached each time and its start
    // folder can be seen.
    QTest::newRow("home_prefix_drive_c") << "<unset>" << QStringList{"home/.wine/drive_c/"}
                                         << "{tmp}/home/.wine/drive_c";
    QTest::newRow("no_prefix_home") << "<unset>" << QStringList{} << "{tmp}/home";
    QTest::newRow("wineprefix_drive_c") << "{tmp}/prefix" << QStringList{"prefix/drive_c/", "home/.wine/drive_c/"}
                                        << "{tmp}/prefix/drive_c";
    // A prefix without drive_c leads to the home folder, not to the drive_c of ~/.wine, though
    // that exists.
    QTest::newRow("wineprefix_without_drive_c_home")
        << "{tmp}/prefix" << QStringList{"prefix/", "home/.wine/drive_c/"} << "{tmp}/home";
    QTest::newRow("relative_wineprefix_ignored")
        << "prefix" << QStringList{"prefix/drive_c/", "home/.wine/drive_c/"} << "{tmp}/home/.wine/drive_c";
    // Without the final '/' createLayout makes drive_c a file, which cannot serve as a start
    // folder.
    QTest::newRow("drive_c_that_is_a_file") << "<unset>" << QStringList{"home/.wine/drive_c"} << "{tmp}/home";
}

void TestGameFolder::chooserOpensInWinePrefix() {
#ifdef Q_OS_WIN
    QSKIP("Wine prefixes exist on Linux only.");
#endif
    QFETCH(QString, winePrefix);
    QFETCH(QStringList, layout);
    QFETCH(QString, startFolder);

    if (winePrefix != u"<unset>") {
        qputenv("WINEPREFIX", QFile::encodeName(expand(winePrefix)));
    }
    createLayout(layout);
    ScriptedChooser chooser("");
    // The result is of no interest here; the chooser has recorded what it was given.
    settleGameFolder(programDir(), chooser);
    QCOMPARE(chooser.instructions, QStringList{"Choose FS2 Folder"});
    QCOMPARE(chooser.startFolders, QStringList{expand(startFolder)});
}

void TestGameFolder::installedProgramKeepsSettingsInConfigFolder_data() {
    QTest::addColumn<QString>("xdgConfigHome");
    QTest::addColumn<QString>("configFolder");
    QTest::newRow("xdg_config_home") << "{tmp}/xdg"
                                     << "{tmp}/xdg/brenk-rudida/";
    // An empty value makes the test leave the variable unset.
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
    // "installed" is a file, so this folder cannot exist and settling has to turn to the
    // configuration folder.
    const QString installedDir = m_dir->path() + "/installed/bin/";
    if (!xdgConfigHome.isEmpty()) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(expand(xdgConfigHome)));
    }
    createLayout({DefaultGame + "/fishsim2.exe"});
    ScriptedChooser chooser("");

    const GameFolderResult settled = settleGameFolder(installedDir, chooser);

    const QString iniFile = expand(configFolder) + "fsinfo.ini";
    QCOMPARE(settled.IniFileName, iniFile);
    // The configuration folder did not exist before, so finding the file there also shows that it
    // was created on the way.
    QCOMPARE(readAll(iniFile), expand("[app]\r\nfs2path={tmp}/" + DefaultGame + "\r\n").toUtf8());
}

// In each row the game itself is found in the default folder, so that storing it is the step that
// fails.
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
    // "plain" is a file, so neither the program folder nor the configuration folder below it can
    // be made.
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
        // Makes a folder named fsinfo.ini, which cannot be opened as a file.
        QVERIFY(QDir().mkpath(besideProgram));
    } else {
        MAKE_HOSTILE_FILE(besideProgram, hostileKind);
    }
    if (!xdgConfigHome.isEmpty()) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(expand(xdgConfigHome)));
    }
    ScriptedChooser chooser("");
    // Handed in by reference: a returned result would be lost when the exception leaves the call,
    // and the checks after the catch need it.
    GameFolderResult settled;
    try {
        settleGameFolder(expand(programFolder), chooser, settled);
        QFAIL("no error raised");
    } catch (const AppError& error) {
        // The message names the full path of the settings file that could not be written.
        QCOMPARE(QString::fromStdString(error.what()), "Unable to write to " + expand(iniFile));
    }
    // What was settled before the failure stays known.
    QCOMPARE(settled.IniFileName, expand(iniFile));
    QCOMPARE(settled.GameDir, expand("{tmp}/" + DefaultGame));
    // No question was asked, so the error did not come from a cancelled or wrong choice.
    QVERIFY(chooser.instructions.isEmpty());
    // The folder, pipe or device link must not have been replaced by a regular file.
    QCOMPARE(QFileInfo(besideProgram).isFile(), false);
}

// The scripted chooser opens no window, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestGameFolder)
#include "tst_gamefolder.moc"
