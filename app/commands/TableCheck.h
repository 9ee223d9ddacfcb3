#pragma once

#include "app/core/GamePathIndex.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

class CategoryTable;
struct CategoryDescription;

// One problem of a table file, at a line of the file (0: the file as a whole).
struct Problem {
    QString file;
    int line = 0;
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
// matches. `file` is the name the problems carry. Returns how many it reported.
int checkTable(const CategoryDescription& category, const CategoryTable& table, std::int32_t declaredCount,
               const QString& file, const CheckContext& context, const ProblemSink& report);

// The REF codes of the hooks that a Hooks table declares.
std::unordered_set<std::string> hookReferences(const CategoryTable& hooks, std::int32_t declaredCount);

