#include "app/core/GamePath.h"

#include "app/core/FileNames.h"

#include <QStringList>
#include <algorithm>

namespace {

// Whether the path names something, following symbolic links.
bool exists(const QString& path) {
    return FileNames::kindOf(path) != FileNames::Kind::Missing;
}

#ifdef Q_OS_WIN
constexpr QChar Separator = u'\\';
#else
constexpr QChar Separator = u'/';
#endif

#ifndef Q_OS_WIN
// Components that name no entry of their own: kept as written and never looked up.
bool isPassThrough(const QString& component) {
    return component.isEmpty() || component == u"." || component == u"..";
}

// Entries of `folder` whose names equal `name` when case is ignored, other than `name` itself,
// in a fixed order so that the same path always resolves the same way.
QStringList otherCaseMatches(const QString& folder, const QString& name) {
    QStringList entries = FileNames::entriesOf(folder);
    entries.removeIf(
        [&](const QString& entry) { return entry == name || entry.compare(name, Qt::CaseInsensitive) != 0; });
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Resolves components[index..] after `found`, the path resolved so far. Searches depth first,
// because a folder matched by case alone may lack the next component that another one holds.
bool resolveFrom(const QString& found, const QStringList& components, qsizetype index, QString& result) {
    if (index == components.size()) {
        result = found;
        return exists(found);
    }
    const QString& component = components[index];
    const QString prefix = index == 0 ? QString() : found + Separator;
    if (isPassThrough(component)) {
        return resolveFrom(prefix + component, components, index + 1, result);
    }
    if (exists(prefix + component) && resolveFrom(prefix + component, components, index + 1, result)) {
        return true;
    }
    const QString folder = index == 0 ? QStringLiteral(".") : prefix;
    for (const QString& entry : otherCaseMatches(folder, component)) {
        if (resolveFrom(prefix + entry, components, index + 1, result)) {
            return true;
        }
    }
    return false;
}
#endif

} // namespace

namespace GamePath {

QString toPlatformSeparators(const QString& path) {
    QString converted = path;
#ifdef Q_OS_WIN
    converted.replace(u'/', Separator);
#else
    converted.replace(u'\\', Separator);
#endif
    return converted;
}

QString join(const QString& gameDir, const QString& relative) {
    return toPlatformSeparators(gameDir + relative);
}

bool leavesFolder(const QString& relative) {
    qsizetype depth = 0;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= relative.size(); ++at) {
        if (at < relative.size() && relative[at] != u'/' && relative[at] != u'\\') {
            continue;
        }
        const QStringView component = QStringView(relative).sliced(start, at - start);
        start = at + 1;
        if (component == u"..") {
            if (--depth < 0) {
                return true;
            }
        } else if (!component.isEmpty() && component != u".") {
            ++depth;
        }
    }
    return false;
}

QString resolve(const QString& path) {
    if (path.isEmpty() || exists(path)) {
        return path;
    }
#ifdef Q_OS_WIN
    // The file system ignores case already.
    return path;
#else
    QString result;
    if (resolveFrom(QString(), path.split(Separator), 0, result)) {
        return result;
    }
    return path;
#endif
}

} // namespace GamePath
