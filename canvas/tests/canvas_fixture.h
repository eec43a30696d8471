/*
 * Supplies a sprite that paints one rectangle in the view and the same rectangle, in its CLKID
 * colour, in the hit picture, so that tests can check both by pixel. Draws and ticks are counted,
 * and a log shared between sprites shows the order of their calls. openCanvas makes no pictures
 * yet: paint or call drawRemote before reading a pixel, since the readers use the buffers
 * unchecked.
 */
#pragma once
// Sprites and a canvas for the canvas tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "canvas/clkIDmanagement.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "canvas/uiList.h"
#include "canvas/uiSprite.h"
#include "foundation/bGraphics.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

// A rectangle in a colour; its hit area is the same rectangle. Records its
// calls in a shared log.
class BoxSprite : public uiSprite {
public:
    // The log is borrowed, not owned, so it must outlive the sprite; null turns logging off.
    BoxSprite(std::string n, double x, double y, double w, double h, plat::Color c, std::vector<std::string>* log = nullptr)
        : name(std::move(n)), x(x), y(y), w(w), h(h), colour(c), log(log) {
        active();
    }
    static std::shared_ptr<BoxSprite> make(std::string n, double x, double y, double w, double h,
                                           plat::Color c = plat::Color(200, 0, 0),
                                           std::vector<std::string>* log = nullptr) {
        return std::make_shared<BoxSprite>(std::move(n), x, y, w, h, c, log);
    }

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override {
        ++draws;
        lastView = view;
        lastFinder = finder;
        // Kept apart from lastView, whose fields may change once the draw is over.
        lastViewContext = view ? view->c : nullptr;
        if (log) log->push_back("draw " + name);
        // Runs before the painting but inside the draw, so a hook sees the stage's flags as they
        // stand during a redraw.
        if (onDraw) onDraw(ev);
        view->setForeColor(colour);
        view->fillRect(x, y, w, h);
        // A sprite without a CLKID is visible but leaves the hit picture as it was.
        if (finder && CLKID) {
            finder->setForeColor(CLKID->c);
            finder->fillRect(x, y, w, h);
        }
    }
    void nextFrame(const uiEventRef& ev) override {
        ++ticks;
        if (log) log->push_back("tick " + name);
        if (onTick) onTick(ev);
    }
    bool keyDown(const uiEventRef&, const std::string& key) override {
        if (log) log->push_back("key " + name + " " + key);
        return takesKeys;
    }

    std::string name;
    double x, y, w, h;
    plat::Color colour;
    std::vector<std::string>* log;
    int draws = 0, ticks = 0;
    bool takesKeys = false;
    bGraphicsRef lastView, lastFinder;
    bGContextRef lastViewContext;
    std::function<void(const uiEventRef&)> onDraw, onTick;
};
using BoxSpriteRef = std::shared_ptr<BoxSprite>;

// A canvas of a given size, opened (events, timer and surfaces made).
inline uiCanvasRef openCanvas(int w = 200, int h = 120) {
    auto c = uiCanvas::make();
    c->setSize(w, h);
    c->open();
    return c;
}

inline plat::Color viewPixel(const uiCanvasRef& c, int x, int y) { return c->bufferView->Graphics()->Pixel(x, y); }
inline plat::Color finderPixel(const uiCanvasRef& c, int x, int y) { return c->bufferFinder->Graphics()->Pixel(x, y); }

constexpr plat::Color kWhite(255, 255, 255);
