#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>

// Finds the picture files that picture cells name in the game folder, as the pages look for them
// (letter case ignored, backslashes read as separators), and remembers what it found: records
// share their pictures.
class PictureFinder {
public:
    // `folder` is the category's picture folder text ("\graphics\lures\"); an empty `gameDir`
    // finds nothing.
    PictureFinder(const QString& gameDir, std::string_view folder);

    // The path of the file the cell names (UTF-8), or empty text when there is none.
    const std::string& find(std::string_view cell);

private:
    QString m_gameDir;
    QString m_folder;
    std::unordered_map<std::string, std::string> m_found;
};
