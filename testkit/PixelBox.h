#pragma once
// Pixel checks of the drawing tests: the box of the pixels of a picture that
// differ from its background.
#include <algorithm>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

namespace plat::testing {

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
    int count = 0;
    bool empty() const { return count == 0; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    bool operator==(const Box&) const = default;
};

inline Box inked(const PictureRef& p, Color background = Color(255, 255, 255)) {
    Box b;
    GraphicsRef g = p->Graphics();
    for (int y = 0; y < p->Height(); ++y)
        for (int x = 0; x < p->Width(); ++x)
            if (g->Pixel(x, y) != background) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
                ++b.count;
            }
    return b;
}

}  // namespace plat::testing
