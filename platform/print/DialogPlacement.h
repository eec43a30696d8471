#pragma once
// Where a dialog goes so that it covers nothing of what it is about.
#include <cstdint>

namespace plat {

// An area of the front story window's content, in its canvas's pixels.
struct ContentArea {
    int32_t x = 0, y = 0, width = 0, height = 0;
};

// Where a dialog of that size goes (its top left, screen pixels) so that it
// covers nothing of `clear`: its usual place, centred on its parent, when it
// covers none of it there, else the first of below, right of, above and left
// of the area that stays inside `screen`; else its usual place. `frameTop`
// is the height of the title bar a window manager puts over it.
struct ScreenRect {
    int32_t x = 0, y = 0, width = 0, height = 0;
};
ScreenRect dialogPlaceClearOf(int32_t width, int32_t height, const ScreenRect& parent, const ScreenRect& clear,
                              const ScreenRect& screen, int32_t frameTop);

}  // namespace plat
