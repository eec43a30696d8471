// Whether a window manager runs on the display. Without one (a bare X
// server, as in a kiosk or a test display) nobody maximises, places or
// decorates a window: the program does what it must itself.
#include <QGuiApplication>
#include <QWidget>
#include <QString>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "platform/gui/Window_p.h"

namespace plat::detail {

void roundTripToDisplay() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (c) std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

bool windowManagerRuns() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return true;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    if (screens.rem == 0) return true;
    // A window manager that follows the desktop conventions names its own
    // window on the root window under this atom; the atom is not even made
    // where none ever ran.
    static const char kCheck[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(kCheck)), kCheck), nullptr);
    if (!atom) return true;
    const xcb_atom_t check = atom->atom;
    std::free(atom);
    if (check == XCB_ATOM_NONE) return false;
    xcb_get_property_reply_t* named = xcb_get_property_reply(
        c, xcb_get_property(c, 0, screens.data->root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool runs = named && xcb_get_property_value_length(named) >= 4;
    std::free(named);
    return runs;
}

// Qt's own show sets the transient parent of a window without a parent
// widget back to none: the property is written on the X window itself, once
// it is mapped, which a window manager follows at any time.
void markTransientFor(QWidget* window, QWidget* story) {
    if (!window || !story || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    const xcb_window_t over = xcb_window_t(window->winId()), under = xcb_window_t(story->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, over, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &under);
    xcb_flush(c);
}

}  // namespace plat::detail
