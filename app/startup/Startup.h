#pragma once

#include "ui/Luref.h"
#include "ui/PlatformServices.h"

#include <QString>
#include <memory>

class QApplication;

// The program's start-up: the splash window while the main window is made and loads the
// tables, then the main window shown.

// Names the application (its window class and desktop entry) and gives it its icon.
void setUpApplication(QApplication& application);

// Runs start-up with the given platform services, up to the main window shown, and returns that window.
std::unique_ptr<TForm1> startWindows(PlatformServices services);

// Where the window's tables come from, as the command line says.
struct TablesStart {
    QString openedFolder; // a folder named on the command line (absolute), entered already; else empty
    bool fromDesktop = false;
    // The page and record that a window started the program anew with, as shownRecordOptions() gives them.
    QString showPage;
    QString showRecord;
};

// Runs the program: start-up, then the event loop until the main window closes. A folder named on the command
// line is remembered as the one last opened; a start from the desktop menu without one opens that folder.
int runProgram(int argc, char** argv, const TablesStart& tables);
