#pragma once
// Helpers of the drawing tests: a picture and a surface over it in the old
// renderer (exact colours), the box of its inked pixels, and a trace catcher.
#include <memory>
#include <string>
#include <vector>

#include "foundation/bGraphics.h"
#include "foundation/trace.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "testkit/PixelBox.h"

namespace probe {

inline const plat::Color kWhite(255, 255, 255);
inline const plat::Color kBlack(0, 0, 0);

using plat::testing::Box;
using plat::testing::inked;

inline Box rect(int x, int y, int w, int h) { return Box{x, y, x + w - 1, y + h - 1, w * h}; }

struct Surface {
    plat::PictureRef pic;
    bGraphicsRef g;
    plat::Color at(int x, int y) const { return pic->Graphics()->Pixel(x, y); }
    Box inked() const { return probe::inked(pic); }
};

// A white picture and a surface over it; a transform only when asked for.
inline Surface surface(int w, int h, double zoom = 0, int sx = 0, int sy = 0) {
    Surface s;
    s.pic = plat::Picture::NewPicture(w, h, 32);
    s.pic->Graphics()->setUseOldRenderer(true);
    bGContextRef c;
    if (zoom != 0) {
        c = bGContext::make();
        c->z = zoom;
        c->sx = sx;
        c->sy = sy;
    }
    s.g = std::make_shared<bGraphics>(s.pic->Graphics(), c);
    s.g->setForeColor(kBlack);
    return s;
}

// Collects trace lines while it lives.
class TraceCatcher : public trace::ListSink {
public:
    std::vector<std::string> rows;
    TraceCatcher() { trace::putplace = this; }
    ~TraceCatcher() override { trace::putplace = nullptr; }
    void AddRow(const std::string& text) override { rows.push_back(text); }
    int ListCount() const override { return int(rows.size()); }
    void setScrollPosition(int) override {}
    int Height() const override { return 100; }
};

}  // namespace probe
