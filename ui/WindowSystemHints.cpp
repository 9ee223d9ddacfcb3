/*
 * Writes the window properties that an X11 window manager reads, over Qt's own xcb connection, and
 * asks the server whether a window is viewable. The functions first get the connection and window
 * id from x11Window; where it gives nothing, the setters return without effect and isViewable
 * takes Qt's answer. xcb only buffers requests, so the setters end with a flush. A build without
 * xcb has empty setters.
 */
#include "ui/WindowSystemHints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>
#endif

namespace WindowSystemHints {

#if QT_CONFIG(xcb)

namespace {

struct X11Window {
    xcb_connection_t* connection;
    xcb_window_t id;
};

// Only the xcb platform has real X11 windows: the offscreen platform offers the same interface
// without a connection.
std::optional<X11Window> x11Window(QWidget& window) {
    // winId() creates the native window, so it is reached only once the other checks pass: on
    // another platform, or for a child widget, none is made here.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || QGuiApplication::platformName() != QLatin1String("xcb") || !window.isWindow()) {
        return std::nullopt;
    }
    return X11Window{x11->connection(), xcb_window_t(window.winId())};
}

// The 0 makes the server create an atom it does not know yet. The call waits for the server's
// reply, and a failed one gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The _MOTIF_WM_HINTS property, which window managers read for decorations and functions.
struct MotifHints {
    std::uint32_t flags;
    std::uint32_t functions;
    std::uint32_t decorations;
    std::int32_t inputMode;
    std::uint32_t status;
};
constexpr std::uint32_t MotifFunctionsGiven = 1u << 0;
constexpr std::uint32_t MotifDecorationsGiven = 1u << 1;
constexpr std::uint32_t MotifFunctionMove = 1u << 2;
constexpr std::uint32_t MotifDecorationBorder = 1u << 1;

} // namespace

void showNoCaption(QWidget& window) {
    const auto x11 = x11Window(window);
    if (!x11) {
        return;
    }
    // The older WM_NAME and the UTF-8 _NET_WM_NAME are both replaced by a value of zero length:
    // one left in place would still name the window.
    xcb_change_property(x11->connection, XCB_PROP_MODE_REPLACE, x11->id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_change_property(x11->connection, XCB_PROP_MODE_REPLACE, x11->id, atom(x11->connection, "_NET_WM_NAME"),
                        atom(x11->connection, "UTF8_STRING"), 8, 0, nullptr);
    xcb_flush(x11->connection);
}

void showBareDialogFrame(QWidget& window) {
    const auto x11 = x11Window(window);
    if (!x11) {
        return;
    }
    // Flags 1 | 2 = 3 say that the next two fields count; functions 4 allows moving alone,
    // decorations 2 draws the border alone.
    const MotifHints hints{MotifFunctionsGiven | MotifDecorationsGiven, MotifFunctionMove, MotifDecorationBorder, 0, 0};
    const xcb_atom_t motif = atom(x11->connection, "_MOTIF_WM_HINTS");
    // The property's type is its own atom, and its length counts 32-bit items: 20 bytes / 4 = 5.
    xcb_change_property(x11->connection, XCB_PROP_MODE_REPLACE, x11->id, motif, motif, 32,
                        sizeof hints / sizeof(std::uint32_t), &hints);
    xcb_flush(x11->connection);
}

void markOrdinaryWindow(QWidget& window) {
    const auto x11 = x11Window(window);
    if (!x11) {
        return;
    }
    const xcb_atom_t normal = atom(x11->connection, "_NET_WM_WINDOW_TYPE_NORMAL");
    xcb_change_property(x11->connection, XCB_PROP_MODE_REPLACE, x11->id, atom(x11->connection, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &normal);
    xcb_flush(x11->connection);
}

bool isViewable(QWidget& window) {
    const auto x11 = x11Window(window);
    if (!x11) {
        return window.windowHandle() && window.windowHandle()->isExposed();
    }
    const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(x11->connection, x11->id);
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(x11->connection, cookie, nullptr), &std::free);
    // Viewable means that the window and its ancestors are all mapped, the manager's frame among
    // them. A failed request counts as not viewable.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

#else

bool isViewable(QWidget& window) {
    return window.windowHandle() && window.windowHandle()->isExposed();
}

void showNoCaption(QWidget&) {}
void showBareDialogFrame(QWidget&) {}
void markOrdinaryWindow(QWidget&) {}

#endif

} // namespace WindowSystemHints
