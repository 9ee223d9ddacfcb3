#include "app/commands/PictureFinder.h"

#include "app/core/GamePath.h"
#include "pages/categories/CategoryDescription.h"
#include "tables/CellText.h"

#include <QFileInfo>

PictureFinder::PictureFinder(const QString& gameDir, std::string_view folder)
    : m_gameDir(gameDir)
    , m_folder(qtText(folder)) {}

const std::string& PictureFinder::find(std::string_view cell) {
    auto [entry, added] = m_found.try_emplace(std::string(cell));
    if (added && !m_gameDir.isEmpty() && !cell.empty()) {
        const QString path = GamePath::resolve(GamePath::join(m_gameDir, m_folder + cellDisplayText(cell)));
        if (QFileInfo(path).isFile()) {
            entry->second = path.toStdString();
        }
    }
    return entry->second;
}
