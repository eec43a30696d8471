// Whether a window manager runs on the display. Without one (a bare X
// server, as in a kiosk or a test display) nobody maximises, places or
// decorates a window: the program does what it must itself.
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QString>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/gui/ClientMessageMarks_p.h"
#include "platform/gui/Window_p.h"

namespace plat::detail {

void takeInWhatTheDisplaySent(const std::function<void()>& process) {
    auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb") && qGuiApp
                    ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    // A window of the program's own, never mapped: a message sent to it with
    // no event mask comes back to this program alone.
    static ClientMessageMarks* marks = nullptr;
    static xcb_window_t target = XCB_WINDOW_NONE;
    static xcb_atom_t atom = XCB_ATOM_NONE;
    static uint32_t serial = 0;
    if (!marks) {
        static const char kMark[] = "_JUX_INPUT_MARK";
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(kMark)), kMark), nullptr);
        atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        marks = new ClientMessageMarks(atom);
        QCoreApplication::instance()->installNativeEventFilter(marks);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        target = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, target, screen->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    const uint32_t mark = ++serial;
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = target;
    e.type = atom;
    e.data.data32[0] = mark;
    xcb_send_event(c, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    do process();
    while (marks->seen != mark && std::chrono::steady_clock::now() < until);
}

bool moveInputFocusTo(QWidget* window, QWidget* from) {
    if (!window || !window->isVisible() || !window->testAttribute(Qt::WA_WState_Created)) return false;
    auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb") && qGuiApp
                    ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return false;
    const auto target = xcb_window_t(window->winId());
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t now = focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
    std::free(focus);
    if (now == target) return false;
    // Only from a window of the program's own (from the one named, when one
    // is): the keyboard moves between its windows, it is never taken from
    // another program.
    bool ours = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        ours = ours || (w->testAttribute(Qt::WA_WState_Created) && xcb_window_t(w->winId()) == now &&
                        (!from || w == from));
    if (!ours) return false;
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, target), nullptr);
    const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    if (!viewable) return false;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, target, XCB_CURRENT_TIME);
    xcb_flush(c);
    return true;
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
