/*
 * Turns the text of a picture cell into the encoded path of a file under the game folder and keeps
 * each answer, so the lookup runs once per distinct cell. Text that is too long or climbs out of
 * the folder is refused before the index is asked.
 */
#include "app/commands/PictureFinder.h"

#include "app/core/FileNames.h"
#include "app/core/GamePath.h"
#include "app/core/GamePathIndex.h"
#include "pages/categories/CategoryDescription.h"
#include "tables/CellText.h"

PictureFinder::PictureFinder(const QString& gameDir, std::string_view folder, GamePathIndex& paths)
    : m_gameDir(gameDir)
    , m_folder(qtText(folder))
    , m_folderEndsClimbFree(!m_folder.contains(QLatin1String("..")) &&
                            (m_folder.isEmpty() || m_folder.endsWith(u'\\') || m_folder.endsWith(u'/')))
    , m_paths(paths) {}

const std::string& PictureFinder::find(std::string_view cell) {
    static const std::string none;
    if (m_gameDir.isEmpty()) {
        return none;
    }
    // The entry goes in before the checks, so a refused or missing picture stays as empty text and
    // is not looked up again. Later insertions leave the returned reference valid, as
    // unordered_map does not move its elements.
    auto [entry, added] = m_found.try_emplace(std::string(cell));
    // No path longer than the system opens names a file.
    if (added && !cell.empty() && cell.size() <= GamePath::LongestPath && !leavesGameFolder(cell)) {
        const QString path = m_paths.resolve(GamePath::join(m_gameDir, m_folder + cellDisplayText(cell)));
        if (FileNames::kindOf(path) == FileNames::Kind::File) {
            entry->second = FileNames::encode(path).toStdString();
        }
    }
    return entry->second;
}

bool PictureFinder::leavesGameFolder(std::string_view cell) const {
    // Only a ".." part climbs, and its dots are those bytes in every code page.
    if (m_folderEndsClimbFree && cell.find("..") == std::string_view::npos) {
        return false;
    }
    // A name such as "a..b" gets here too, because the quick test looks for two dots anywhere, not
    // for a whole part.
    return GamePath::leavesFolder(m_folder + cellDisplayText(cell));
}
