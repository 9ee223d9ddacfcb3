/*
 * Turns a path argument or a remembered setting into the folder whose tables are opened, and
 * writes that setting back. The look-ups build on one another: holdsTables has tableFileIn find
 * each category's table in any letter case, and forMenuStart offers the remembered folder only
 * when holdsTables agrees. Nothing is cached between calls, so an answer holds only for the moment
 * it was given.
 */
#include "app/core/TablesFolder.h"

#include "app/core/FileNames.h"
#include "app/core/IniFile.h"
#include "pages/categories/Categories.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Shared by remembered and remember: under another section or key, folders stored earlier would no
// longer be found.
const QString Section = QStringLiteral("app");
const QString Key = QStringLiteral("tablespath");

// In the platform's form: Windows names are shown with backslashes.
QString joined(const QString& folder, const QString& name) {
    return folder == u"." ? name : QDir::toNativeSeparators(folder + u'/' + name);
}

} // namespace

namespace TablesFolder {

bool isTableFileName(const QString& fileName) {
    for (Category category : pageOrder()) {
        if (fileName.compare(qtText(describe(category).tableFile), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

QString tableFileIn(const QString& folder, const QString& tableFile) {
    const QString exact = joined(folder, tableFile);
    // Tried first, so that with both "lures.st3" and "LURES.ST3" in the folder the exact name
    // wins, whatever order the listing has.
    if (FileNames::standsThere(exact)) {
        return exact;
    }
    // Tables copied from a Windows game folder may be named in capitals.
    for (const QString& name : FileNames::entriesOf(folder)) {
        if (name.compare(tableFile, Qt::CaseInsensitive) == 0) {
            return joined(folder, name);
        }
    }
    return exact;
}

Argument fromArgument(const QString& path) {
    switch (FileNames::kindOf(path)) {
    case FileNames::Kind::Folder:
        return {path, {}};
    case FileNames::Kind::Missing:
        return {{}, QStringLiteral("no such file or folder: %1").arg(path)};
    case FileNames::Kind::File: {
        // Windows names may be written with either separator.
        const QString slashed = QDir::fromNativeSeparators(path);
        if (isTableFileName(slashed.section(u'/', -1))) {
            const qsizetype slash = slashed.lastIndexOf(u'/');
            // "lures.st3" has no slash and gives ".", "/lures.st3" has it at 0 and gives "/",
            // "data/lures.st3" has it at 4 and gives "data". The cut is made in `path`, which
            // keeps its own separators; the positions agree because the conversion swaps single
            // characters.
            return {slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash), {}};
        }
        break;
    }
    case FileNames::Kind::Other:
        break;
    }
    return {{}, QStringLiteral("not a tables folder or table file: %1").arg(path)};
}

bool holdsTables(const QString& folder) {
    if (FileNames::kindOf(folder) != FileNames::Kind::Folder) {
        return false;
    }
    for (Category category : pageOrder()) {
        // tableFileIn returns a name even when nothing stands there, so the kind must still be
        // checked; a folder named like a table does not count.
        if (FileNames::kindOf(tableFileIn(folder, qtText(describe(category).tableFile))) == FileNames::Kind::File) {
            return true;
        }
    }
    return false;
}

bool holdsSamples(const QString& folder) {
    return FileNames::kindOf(joined(folder, QString::fromLatin1(SampleMarkName))) == FileNames::Kind::File;
}

std::optional<QString> remembered(const SettingsLocation& settings) {
    std::optional<QString> folder = IniFile(settings.fileName, settings.startingFile).read(Section, Key);
    // An empty value counts as none remembered, so callers never get an empty folder name.
    if (folder && folder->isEmpty()) {
        return std::nullopt;
    }
    return folder;
}

bool remember(const SettingsLocation& settings, const QString& folder) {
    // With nothing remembered this is unequal to any folder, so the first one is written; an
    // unchanged folder leaves the file untouched.
    if (remembered(settings) == folder) {
        return true;
    }
    // The settings file is UTF-8 text: a name that is not would come back as another name.
    if (FileNames::encode(folder) != folder.toUtf8()) {
        return false;
    }
    try {
        if (!QDir().mkpath(QFileInfo(settings.fileName).absolutePath())) {
            return false;
        }
        IniFile(settings.fileName, settings.startingFile).writeString(Section, Key, folder);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<QString> forMenuStart(const SettingsLocation& settings) {
    const std::optional<QString> folder = remembered(settings);
    if (folder && holdsTables(*folder)) {
        return folder;
    }
    return std::nullopt;
}

void enterAtStart(const SettingsLocation& settings, const QString& openedFolder, bool fromDesktop) {
    if (!openedFolder.isEmpty()) {
        // The result is dropped: failing to store the folder must not stop the start.
        remember(settings, openedFolder);
        return;
    }
    if (fromDesktop) {
        if (const std::optional<QString> folder = forMenuStart(settings)) {
            FileNames::enter(*folder);
        }
    }
}

} // namespace TablesFolder
