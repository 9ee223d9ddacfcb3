#pragma once

#include <QString>

// Asks the user for a folder; the platform supplies the dialog, tests supply their own answers.
class FolderChooser {
public:
    virtual ~FolderChooser() = default;
    // Shows `instruction` above the folders, starting at `startFolder` with none of them chosen yet. Returns the
    // full path of the chosen folder, or empty text when the user cancels.
    virtual QString ChooseFolder(const QString& instruction, const QString& startFolder) = 0;
};
