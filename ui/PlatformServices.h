#pragma once

#include "app/core/FolderChooser.h"

#include <QString>
#include <QStringList>

class QWidget;

// Shows the program's error box (text, title, stop icon, OK).
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual void showError(QWidget* parent, const QString& title, const QString& text) = 0;
};

// Opens a web address in the user's browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void openUrl(const QString& address) = 0;
};

// Starts the program anew, in a process of its own, on the tables in a folder.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // `options` go on its command line before the folder. Returns whether the new process started.
    virtual bool startOn(const QString& tablesFolder, const QStringList& options) = 0;
};

// The services the windows ask of the platform; tests put their own answers in.
struct PlatformServices {
    MessageBoxService* messageBox = nullptr;
    FolderChooser* folderChooser = nullptr;
    UrlOpener* urlOpener = nullptr;
    ProgramStarter* programStarter = nullptr;
};

// The real services: Qt's message box, folder dialog and desktop services.
class QtMessageBox : public MessageBoxService {
public:
    void showError(QWidget* parent, const QString& title, const QString& text) override;
};

class QtFolderChooser : public FolderChooser {
public:
    QString ChooseFolder(const QString& instruction, const QString& startFolder) override;
};

class QtUrlOpener : public UrlOpener {
public:
    void openUrl(const QString& address) override;
};

class QtProgramStarter : public ProgramStarter {
public:
    bool startOn(const QString& tablesFolder, const QStringList& options) override;
};
