#pragma once

#include "app/core/GamePathIndex.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

class AppError;
class CategoryTable;
struct CategoryDescription;

// One problem of a table file, at a line of the file (0: the file as a whole). A file may hold
// more than 2^31 lines.
struct Problem {
    QString file;
    std::int64_t line = 0;
    QString message;
};

using ProblemSink = std::function<void(const Problem& problem)>;

// What checking a table needs besides the table.
struct CheckContext {
    QString gameDir;                                                 // empty: pictures are not checked
    const std::unordered_set<std::string>* hookReferences = nullptr; // none: hook references are not checked
    // The folders of the game folder, each listed once for all the tables checked with this context.
    std::shared_ptr<GamePathIndex> paths = std::make_shared<GamePathIndex>();
};

// Reports the problems of one loaded table file, in the order of its lines: a declared count
// above or below the records its lines hold, a code that its field's table does not list, a
// cell that its number rule reads only in part or not at all, a picture cell whose file is not
// in the game folder or whose ".." parts lead out of it, a hook reference that no hook's REF code
// matches. `file` is the name the problems carry. Returns how many it reported. Every pass ends
// where the file's lines end, whatever count it declares.
int checkTable(const CategoryDescription& category, const CategoryTable& table, std::int32_t declaredCount,
               const QString& file, const CheckContext& context, const ProblemSink& report);

// The REF codes of the hooks that a Hooks table declares: the empty code too when it declares
// hooks past its lines.
std::unordered_set<std::string> hookReferences(const CategoryTable& hooks, std::int32_t declaredCount);

// The message of a table file that cannot be read, as the commands give it: the message of the
// window's error box, followed, where that gives the system's error by its number alone, by what
// happened in words ("I/O error 40. A loop of symbolic links: the name leads to no file.").
QString unreadableTableMessage(const AppError& failure);
