// keyToScreen: how long a typed letter takes to reach the screen, as the
// writer waits for it. On the X server of $DISPLAY it types letters into a
// window through XTest, each after a random pause (so at random phases
// against the program's frame tick), and times from the key's event to the
// first change of the window's pixels that the X server reports (Damage)
// and that is wider than a caret. Prints every time, then the median, the
// 90th percentile and the largest, in milliseconds.
//   keyToScreen <window id> [keys = 60] [letter = e]
// The window must have the keyboard (a click into the text first). With 0
// keys it types nothing and counts for ten seconds the window's pixels the
// X server reports changed (the caret's blinking, while the writer waits).
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The key code that types the letter without modifiers, or 0.
xcb_keycode_t keycodeOf(xcb_connection_t* c, char letter) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int first = setup->min_keycode, count = setup->max_keycode - setup->min_keycode + 1;
    auto* reply = xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, xcb_keycode_t(first), uint8_t(count)), nullptr);
    if (!reply) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    const int per = reply->keysyms_per_keycode;
    xcb_keycode_t found = 0;
    for (int k = 0; k < count && !found; ++k)
        if (syms[k * per] == xcb_keysym_t(static_cast<unsigned char>(letter))) found = xcb_keycode_t(first + k);
    free(reply);
    return found;
}

// Waits for a damage report wider than a caret; the time in ms, or -1 after
// the time-out.
double waitForDamage(xcb_connection_t* c, uint8_t damageEvent, Clock::time_point sent, double timeoutMs) {
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    while (msSince(sent) < timeoutMs) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const bool damage = (e->response_type & 0x7f) == damageEvent + XCB_DAMAGE_NOTIFY;
            bool wide = false;
            if (damage) {
                auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                wide = d->area.width > 4;
            }
            free(e);
            if (wide) return msSince(sent);
        }
        poll(&p, 1, 1);
    }
    return -1;
}

void drain(xcb_connection_t* c) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) free(e);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: keyToScreen <window id> [keys] [letter]\n");
        return 2;
    }
    const xcb_window_t window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    const int keys = argc > 2 ? std::atoi(argv[2]) : 60;
    const char letter = argc > 3 ? argv[3][0] : 'e';
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "keyToScreen: no X server on DISPLAY\n");
        return 1;
    }
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!ext || !ext->present) {
        std::fprintf(stderr, "keyToScreen: the X server has no Damage extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const xcb_keycode_t code = keycodeOf(c, letter);
    if (!code) {
        std::fprintf(stderr, "keyToScreen: no key types '%c'\n", letter);
        return 1;
    }
    xcb_damage_damage_t damage = xcb_generate_id(c);
    xcb_damage_create(c, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(c);
    if (keys == 0) {
        uint64_t pixels = 0, reports = 0;
        const Clock::time_point start = Clock::now();
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        while (msSince(start) < 10000) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                if ((e->response_type & 0x7f) == ext->first_event + XCB_DAMAGE_NOTIFY) {
                    auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                    pixels += uint64_t(d->area.width) * d->area.height;
                    ++reports;
                }
                free(e);
            }
            poll(&p, 1, 10);
        }
        std::printf("idle 10 s: %llu rectangles, %llu pixels changed\n", (unsigned long long)reports,
                    (unsigned long long)pixels);
        xcb_damage_destroy(c, damage);
        xcb_disconnect(c);
        return 0;
    }
    std::mt19937 random(std::random_device{}());
    std::uniform_real_distribution<double> pause(200, 250);
    std::vector<double> times;
    int lost = 0;
    for (int i = 0; i < keys; ++i) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(pause(random)));
        xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        drain(c);
        const Clock::time_point sent = Clock::now();
        xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        const double ms = waitForDamage(c, ext->first_event, sent, 1000);
        if (ms < 0) ++lost;
        else times.push_back(ms);
        std::printf("key %d: %.2f ms\n", i + 1, ms);
    }
    xcb_damage_destroy(c, damage);
    xcb_disconnect(c);
    if (times.empty()) {
        std::fprintf(stderr, "keyToScreen: no key reached the screen\n");
        return 1;
    }
    std::sort(times.begin(), times.end());
    auto at = [&](double q) { return times[std::min(times.size() - 1, size_t(q * double(times.size() - 1) + 0.5))]; };
    std::printf("keys %zu (lost %d): median %.2f ms, p90 %.2f ms, max %.2f ms, min %.2f ms\n", times.size(), lost,
                at(0.5), at(0.9), times.back(), times.front());
    return 0;
}
