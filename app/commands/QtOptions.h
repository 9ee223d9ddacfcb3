#pragma once

#include <QCommandLineOption>
#include <QList>

// The options that Qt documents for the window of every Qt program (-style Fusion, -platform offscreen,
// -reverse, ...). The window's command line accepts them and leaves them to Qt, which takes them from the
// arguments when the application starts.
QList<QCommandLineOption> qtWindowOptions();
