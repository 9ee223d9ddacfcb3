#pragma once

#include <QByteArray>
#include <QString>
#include <sys/stat.h>

// Gives `fileName` the new `content` all at once: the content goes to a temporary file in the same folder, is
// written in full and flushed to the disk, and only then renamed over the old file. Readers see the old file or the
// new one, never a part; a failure leaves the old file whole and removes the temporary file.
//
// `previous` is the old file as it was opened (null when there is none): the new file gets its mode and, where the
// system allows it, its owner and group, so that a file rewritten by another account stays its owner's. A symlink
// keeps pointing where it did: the file behind it is the one replaced. The rename gives the file a new inode, so
// other hard links to the old file keep the old content.
//
// Returns false on any failure.
bool replaceAtomically(const QString& fileName, const QByteArray& content, const struct stat* previous);
