// A mark the program sends itself through the X server (a client message of
// its own type): once the event loop has handled it, every event the server
// sent before it has been handled too.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdint>

namespace plat::detail {

// Takes the marks of one message type off the program's X events as the
// event loop handles them, in the order the server sent them; `seen` is the
// number the last one carried.
class ClientMessageMarks : public QAbstractNativeEventFilter {
public:
    explicit ClientMessageMarks(xcb_atom_t atom) : atom_(atom) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* m = static_cast<const xcb_client_message_event_t*>(message);
        if (m->type != atom_) return false;
        seen = m->data.data32[0];
        return true;
    }
    uint32_t seen = 0;

private:
    xcb_atom_t atom_;
};

}  // namespace plat::detail
