#include "app/core/GamePathIndex.h"

#include "app/core/FileNames.h"

#include <algorithm>

#ifndef Q_OS_WIN
namespace {

constexpr QChar Separator = u'/';

// Components that name no entry of their own: kept as written and never looked up.
bool isPassThrough(const QString& component) {
    return component.isEmpty() || component == u"." || component == u"..";
}

} // namespace
#endif

QString GamePathIndex::resolve(const QString& path) {
#ifdef Q_OS_WIN
    // The file system ignores case already.
    return path;
#else
    const std::lock_guard lock(m_mutex);
    if (path.isEmpty()) {
        return path;
    }
    QString result;
    if (resolveFrom(QString(), path.split(Separator), 0, result)) {
        return result;
    }
    return path;
#endif
}

const GamePathIndex::Listing& GamePathIndex::listingOf(const QString& folder) {
    if (const auto found = m_listings.find(folder); found != m_listings.end()) {
        return found->second;
    }
    Listing listing;
    const QStringList entries = FileNames::entriesOf(folder);
    for (const QString& entry : entries) {
        listing.names.insert(entry);
        listing.byFoldedName[entry.toCaseFolded()].append(entry);
    }
    for (QStringList& names : listing.byFoldedName) {
        std::sort(names.begin(), names.end());
    }
    return m_listings.emplace(folder, std::move(listing)).first->second;
}

// Resolves components[index..] after `found`, the path resolved so far, depth first as
// GamePath::resolve does: a folder matched by case alone may lack the next component that another
// one holds.
bool GamePathIndex::resolveFrom(const QString& found, const QStringList& components, qsizetype index, QString& result) {
#ifdef Q_OS_WIN
    Q_UNUSED(found);
    Q_UNUSED(components);
    Q_UNUSED(index);
    Q_UNUSED(result);
    return false;
#else
    if (index == components.size()) {
        result = found;
        return FileNames::kindOf(found) != FileNames::Kind::Missing;
    }
    const QString& component = components[index];
    const QString prefix = index == 0 ? QString() : found + Separator;
    if (isPassThrough(component)) {
        return resolveFrom(prefix + component, components, index + 1, result);
    }
    const Listing& listing = listingOf(index == 0 ? QStringLiteral(".") : prefix);
    // A folder that lists nothing may still be one that cannot be listed but can be passed through.
    const bool exactExists = listing.names.isEmpty() ? FileNames::kindOf(prefix + component) != FileNames::Kind::Missing
                                                     : listing.names.contains(component);
    if (exactExists && resolveFrom(prefix + component, components, index + 1, result)) {
        return true;
    }
    const auto others = listing.byFoldedName.constFind(component.toCaseFolded());
    if (others == listing.byFoldedName.cend()) {
        return false;
    }
    for (const QString& entry : *others) {
        if (entry != component && resolveFrom(prefix + entry, components, index + 1, result)) {
            return true;
        }
    }
    return false;
#endif
}
