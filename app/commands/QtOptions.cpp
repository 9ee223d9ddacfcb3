/*
 * Builds the command line options from a fixed table, one QCommandLineOption per row and in row
 * order, so that a parser given them accepts Qt's window arguments instead of reporting them as
 * unknown.
 */
#include "app/commands/QtOptions.h"

namespace {

struct QtOption {
    const char* name;
    const char* value; // the value's name; nullptr for an option without one
    const char* description;
};

// Names stand without their dash, since QCommandLineOption rejects a name that starts with one.
constexpr QtOption Options[] = {
    {"style", "style", "The widget style (Fusion, Windows)."},
    {"stylesheet", "file", "A style sheet for the windows."},
    {"widgetcount", nullptr, "Reports the widgets left and the most that lived at once, at the end."},
    {"reverse", nullptr, "Lays the windows out from right to left."},
    {"qmljsdebugger", "port", "The QML debugger's port (port:1234[,block])."},
    {"platform", "name", "The platform plugin (xcb, wayland, offscreen), with its options after a colon."},
    {"platformpluginpath", "path", "Where platform plugins are looked for."},
    {"platformtheme", "theme", "The platform theme."},
    {"plugin", "plugin", "An input plugin to load."},
    {"qwindowgeometry", "geometry", "The main window's place and size, as 683x435+209+200."},
    {"qwindowicon", "icon", "The windows' icon."},
    {"qwindowtitle", "title", "The main window's title."},
    {"session", "session", "The session to restore."},
    {"display", "display", "The X display (hostname:screen_number)."},
    {"geometry", "geometry", "As -qwindowgeometry, on X11."},
};

} // namespace

// QCommandLineParser by default reads a single-dash word as a run of one-letter options, so
// accepting "-style" needs its ParseAsLongOptions mode.
QList<QCommandLineOption> qtWindowOptions() {
    QList<QCommandLineOption> options;
    for (const QtOption& option : Options) {
        const QString name = QString::fromLatin1(option.name);
        const QString description = QString::fromLatin1(option.description);
        // A value name makes the option take a value: "style" consumes the word after it, while
        // "reverse" is a plain switch.
        options << (option.value ? QCommandLineOption(name, description, QString::fromLatin1(option.value))
                                 : QCommandLineOption(name, description));
    }
    return options;
}
