/*
 * Places a dialog by centring it on its parent within the screen, and tries the four sides of the
 * area to keep clear only when that place covers it. A place's y lies below the title bar, so the
 * tests subtract frameTop to get the real top.
 */
#include "platform/print/DialogPlacement.h"

#include <algorithm>

namespace plat {

ScreenRect dialogPlaceClearOf(int32_t width, int32_t height, const ScreenRect& parent, const ScreenRect& clear,
                              const ScreenRect& screen, int32_t frameTop) {
    constexpr int32_t kGap = 12;
    // The dialog with its title bar, placed at (x, y).
    auto at = [&](int32_t x, int32_t y) { return ScreenRect{x, y, width, height}; };
    auto covers = [&](const ScreenRect& d) {
        const int32_t top = d.y - frameTop;
        return d.x < clear.x + clear.width && clear.x < d.x + d.width && top < clear.y + clear.height &&
               clear.y < d.y + d.height;
    };
    auto onScreen = [&](const ScreenRect& d) {
        return d.x >= screen.x && d.y - frameTop >= screen.y && d.x + d.width <= screen.x + screen.width &&
               d.y + d.height <= screen.y + screen.height;
    };
    // The max keeps the upper bound from falling below the lower one, which std::clamp forbids; a
    // dialog wider than the screen starts at its left edge.
    auto clampX = [&](int32_t x) { return std::clamp(x, screen.x, std::max(screen.x, screen.x + screen.width - width)); };
    auto clampY = [&](int32_t y) {
        return std::clamp(y, screen.y + frameTop, std::max(screen.y + frameTop, screen.y + screen.height - height));
    };
    const ScreenRect usual = at(clampX(parent.x + (parent.width - width) / 2), clampY(parent.y + (parent.height - height) / 2));
    if (clear.width <= 0 || clear.height <= 0 || !covers(usual)) return usual;
    // With clear at y 100, height 50 and frameTop 30, below gives y 192: the title bar starts at
    // 162, 12 under the area.
    const ScreenRect tries[] = {
        at(usual.x, clear.y + clear.height + kGap + frameTop),  // below
        at(clear.x + clear.width + kGap, usual.y),              // right of it
        at(usual.x, clear.y - kGap - height),                   // above
        at(clear.x - kGap - width, usual.y),                    // left of it
    };
    for (const ScreenRect& d : tries)
        if (onScreen(d) && !covers(d)) return d;
    return usual;
}

}  // namespace plat
