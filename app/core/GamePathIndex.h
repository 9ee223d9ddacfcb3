#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <mutex>
#include <unordered_map>

// Resolves paths as GamePath::resolve does, but lists each folder once and remembers its entries:
// for the commands, which look up many names in the same few folders within one run. A name is
// then a look-up in memory, whether it is there or not; only a path that is found costs a call to
// the system. Entries made or removed after a folder was listed are not seen. Threads may share
// one index: a look-up waits for the one before it.
class GamePathIndex {
public:
    // The existing path that `path` names when letter case is ignored: an exact match first, then
    // each component without regard to case, in the order GamePath::resolve takes. Returns `path`
    // unchanged when nothing matches.
    QString resolve(const QString& path);

private:
    // The entries of one folder: their names, and the names under their case-folded form.
    struct Listing {
        QSet<QString> names;
        QHash<QString, QStringList> byFoldedName; // each list sorted as GamePath::resolve sorts
    };

    const Listing& listingOf(const QString& folder);
    bool resolveFrom(const QString& found, const QStringList& components, qsizetype index, QString& result);

    // Node-based, so that a listing stays where it is while the search lists further folders.
    std::unordered_map<QString, Listing> m_listings;
    std::mutex m_mutex;
};
