// The book drawn on screen: only what meets the surface's view is drawn (a
// page or sheet out of sight is placed, not drawn; a line out of sight is
// not drawn), and on the canvas the book is kept as drawn: a press, its
// release and the tick after it on the next-page arrow draw it once, and
// whatever changes what it shows draws it again, as a fresh drawing would.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "StripTestSupport.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

using namespace booktest;

namespace {

// The recording surface seeing only a window of the given size through the
// view's transform, as the canvas's picture does.
class WindowedSurface : public RecordingSurface {
public:
    WindowedSurface(int32_t w, int32_t h, const bGContextRef& transform) {
        trickWidth = w;
        trickHeight = h;
        c = transform;
    }
    bool inView(double x, double y, double w, double h) const override { return bGraphics::inView(x, y, w, h); }
};

struct TextAt {
    std::string op;
    double x = 0, y = 0;  // canvas pixels
};

// The strings a recording drew, with their places in canvas pixels.
std::vector<TextAt> textsOf(const RecordingSurface& g, const bGContextRef& c) {
    std::vector<TextAt> out;
    for (const std::string& op : g.starting("text ")) {
        const size_t at = op.rfind('@'), comma = op.rfind(',');
        const double x = std::atof(op.substr(at + 1, comma - at - 1).c_str());
        const double y = std::atof(op.substr(comma + 1).c_str());
        out.push_back({op, x * c->z + c->sx, y * c->z + c->sy});
    }
    return out;
}

bool inside(const TextAt& t, double margin, double w, double h) {
    return t.x >= -margin && t.x <= w + margin && t.y >= -margin && t.y <= h + margin;
}
// A line starts left of the view when only its end meets it.
bool lineInside(const TextAt& t, double margin, double w, double h) {
    return t.x >= -600 && t.x <= w + margin && t.y >= -margin && t.y <= h + margin;
}

class VisibleDrawing : public StripFixture {
protected:
    // The canvas's picture as it stands.
    std::vector<uint32_t> shown() {
        std::vector<uint32_t> out;
        auto pic = canvas->bufferView;
        auto g = pic->Graphics();
        for (int32_t y = 0; y < pic->Height(); y += 3)
            for (int32_t x = 0; x < pic->Width(); x += 3) {
                const plat::Color c = g->Pixel(x, y);
                out.push_back(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            }
        return out;
    }
    // The canvas's picture once the book is drawn afresh.
    std::vector<uint32_t> drawnAfresh() {
        view->mustRedraw(event(), 0);
        canvas->drawRemote();
        return shown();
    }
};

struct ScreenCase {
    const char* name;
    int32_t screen, perSheet;
};

TEST_F(VisibleDrawing, OnlyThePagesAndLinesInSightAreDrawnAndEveryPageIsPlaced) {
    const ScreenCase cases[] = {{"pages", 1, 1}, {"settings, two a sheet", 0, 2}, {"printing", 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeView();
        book(40, c.perSheet);
        view->workScreen = c.screen;
        auto first = std::make_shared<RecordingSurface>();
        view->drawVisible(event(), first, nullptr);
        // The view on the middle of the row, the foot of the pages cut off.
        view->ctx->z = 0.5;
        view->ctx->sx = -plat::toInt32(view->pages(20)->bounds->x() * 0.5) + 100;
        view->ctx->sy = plat::toInt32(-view->pages(20)->bounds->y() * 0.5) - 200;
        auto all = std::make_shared<RecordingSurface>();
        all->c = view->ctx;
        view->drawVisible(event(), all, nullptr);
        std::vector<std::string> placed;
        for (int32_t i = 0; i <= view->pagesCount(); ++i) placed.push_back(view->pages(i)->bounds->toStr());

        auto seen = std::make_shared<WindowedSurface>(1280, 800, view->ctx);
        view->drawVisible(event(), seen, nullptr);
        const std::vector<TextAt> fromAll = textsOf(*all, view->ctx), fromSeen = textsOf(*seen, view->ctx);
        // Every string in sight is drawn, and none far out of it.
        std::vector<std::string> seenOps;
        // The story's lines ("w0", "w1", ...), unlike the folios and
        // warnings, are each drawn or not.
        auto isLine = [](const TextAt& t) {
            const size_t word = t.op.find(' ', 5) + 1;
            return word + 1 < t.op.size() && t.op[word] == 'w' && std::isdigit(static_cast<unsigned char>(t.op[word + 1]));
        };
        for (const TextAt& t : fromSeen) {
            if (isLine(t)) {
                EXPECT_TRUE(lineInside(t, 40, 1280, 800)) << t.op << " at " << t.x << "," << t.y;
            }
            seenOps.push_back(t.op);
        }
        int inSight = 0;
        for (const TextAt& t : fromAll)
            if (isLine(t) && inside(t, -30, 1280, 800)) {
                ++inSight;
                EXPECT_NE(std::find(seenOps.begin(), seenOps.end(), t.op), seenOps.end()) << t.op;
            }
        EXPECT_GT(inSight, 20);
        EXPECT_LT(fromSeen.size() * 4, fromAll.size());
        // The pages out of sight stand where a whole drawing puts them.
        for (int32_t i = 0; i <= view->pagesCount(); ++i)
            EXPECT_EQ(view->pages(i)->bounds->toStr(), placed[size_t(i)]) << "page " << i;
    }
}

TEST_F(VisibleDrawing, APressReleaseAndTickOnTheNextArrowDrawTheBookOnce) {
    book(12);
    view->workScreen = 1;
    view->selectPage(event(), 0);
    canvas->drawRemote();
    // The canvas's press and release on the arrow, each drawn once its
    // handler ends, then a tick.
    auto ev = event();
    ev->sp = view->s1_goNext;
    const int32_t before = view->booksDrawn;
    ASSERT_TRUE(view->s1_goNext->mouseDown(ev));
    canvas->InputHandled();
    view->s1_goNext->mouseUp(ev, ev);
    canvas->InputHandled();
    canvas->nextFrame();
    EXPECT_EQ(view->workPage(), 1);
    EXPECT_EQ(view->booksDrawn - before, 1);
    EXPECT_EQ(shown(), drawnAfresh());
}

struct ChangeCase {
    const char* name;
    std::function<void(drelLayoutView&, const uiEventRef&)> change;
};

TEST_F(VisibleDrawing, WhatChangesTheBookDrawsItAgainAsAFreshDrawingWould) {
    const ChangeCase cases[] = {
        {"a page selected alone", [](auto& v, auto) { v.kivView::selectAdd(v.pages(2)); }},
        {"the selection cleared", [](auto& v, auto ev) { v.selectClear(ev); }},
        {"a scroll", [](auto& v, auto) { v.ctx->sx -= 120; }},
        {"a zoom", [](auto& v, auto) { v.ctx->z *= 0.6666666667; }},
        {"the settings screen", [](auto& v, auto) { v.workScreen = 0; }},
        {"the text below the picture",
         [](auto& v, auto ev) {
             v.pages(1)->setStyle(2, false, v.pages(1)->isVerso);
             v.pages(1)->prepareRect(v.infoLayout);
             v.mustRedraw(ev, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeView();
        book(8);
        view->workScreen = 1;
        view->selectPage(event(), 1);
        canvas->drawRemote();
        canvas->drawRemote();  // the copy
        c.change(*view, event());
        const int32_t before = view->booksDrawn;
        canvas->drawRemote();
        EXPECT_EQ(view->booksDrawn - before, 1);
        EXPECT_EQ(shown(), drawnAfresh());
    }
}

}  // namespace
