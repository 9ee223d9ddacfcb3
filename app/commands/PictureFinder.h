#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>

class GamePathIndex;

// Finds the picture files that picture cells name in the game folder, as the pages look for them
// (letter case ignored, backslashes read as separators, nothing outside the game folder), and
// remembers what it found: records share their pictures.
class PictureFinder {
public:
    // `folder` is the category's picture folder text ("\graphics\lures\"); an empty `gameDir`
    // finds nothing. The folders of the game folder are listed once, through `paths`, which
    // finders of the same run share.
    PictureFinder(const QString& gameDir, std::string_view folder, GamePathIndex& paths);

    // The path of the file the cell names (UTF-8), or empty text when there is none.
    const std::string& find(std::string_view cell);

    // Whether the cell's ".." parts climb out of the game folder: such a picture is never read.
    bool leavesGameFolder(std::string_view cell) const;

private:
    QString m_gameDir;
    QString m_folder;
    // The folder climbs nowhere and ends at a separator: a cell without ".." cannot climb either.
    bool m_folderEndsClimbFree;
    GamePathIndex& m_paths;
    std::unordered_map<std::string, std::string> m_found;
};
