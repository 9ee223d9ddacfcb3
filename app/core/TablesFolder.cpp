#include "app/core/TablesFolder.h"

#include "app/core/IniFile.h"
#include "pages/categories/Categories.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Section = QStringLiteral("app");
const QString Key = QStringLiteral("tablespath");

QString joined(const QString& folder, const QString& name) {
    return folder == u"." ? name : QDir(folder).filePath(name);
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
    if (QFileInfo::exists(exact) || QFileInfo(exact).isSymLink()) {
        return exact;
    }
    // Tables copied from a Windows game folder may be named in capitals.
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System;
    for (const QString& name : QDir(folder).entryList(everything, QDir::Name)) {
        if (name.compare(tableFile, Qt::CaseInsensitive) == 0) {
            return joined(folder, name);
        }
    }
    return exact;
}

Argument fromArgument(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) {
        return {path, {}};
    }
    if (!info.exists()) {
        return {{}, QStringLiteral("no such file or folder: %1").arg(path)};
    }
    if (!info.isFile() || !isTableFileName(info.fileName())) {
        return {{}, QStringLiteral("not a tables folder or table file: %1").arg(path)};
    }
    return {info.path(), {}};
}

bool holdsTables(const QString& folder) {
    if (!QFileInfo(folder).isDir()) {
        return false;
    }
    for (Category category : pageOrder()) {
        if (QFileInfo(tableFileIn(folder, qtText(describe(category).tableFile))).isFile()) {
            return true;
        }
    }
    return false;
}

bool holdsSamples(const QString& folder) {
    return QFileInfo(QDir(folder).filePath(QString::fromLatin1(SampleMarkName))).isFile();
}

std::optional<QString> remembered(const SettingsLocation& settings) {
    std::optional<QString> folder = IniFile(settings.fileName, settings.startingFile).read(Section, Key);
    if (folder && folder->isEmpty()) {
        return std::nullopt;
    }
    return folder;
}

bool remember(const SettingsLocation& settings, const QString& folder) {
    if (remembered(settings) == folder) {
        return true;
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
        remember(settings, openedFolder);
        return;
    }
    if (fromDesktop) {
        if (const std::optional<QString> folder = forMenuStart(settings)) {
            QDir::setCurrent(*folder);
        }
    }
}

} // namespace TablesFolder
