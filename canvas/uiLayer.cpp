/*
 * Draws a plane of three content slots from back to front, with a floating sprite on top, either
 * straight to the given surfaces or through two cached pictures. BVG and BFG are reused wrappers
 * that draw aims at a surface together with the layer's transform. In cache mode the slots are
 * drawn only when redrawNeeded is set, while the pictures are copied out at each screen draw.
 */
#include "canvas/uiLayer.h"

#include <algorithm>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

namespace {
size_t clampSlot(int32_t slot) { return size_t(std::clamp(slot, 0, 2)); }
}  // namespace

void uiLayer::active() {}

bool uiLayer::keyDown(const uiEventRef& ev, const std::string& key) {
    for (int slot = 2; slot >= 0; --slot) {
        // The local pointer keeps the sprite alive if its own key handler empties or replaces the
        // slot.
        uiSpriteRef sp = spriteContent[size_t(slot)];
        if (sp && sp->keyDown(ev, key)) return true;
    }
    return false;
}

void uiLayer::nextFrame(const uiEventRef& ev) {
    for (size_t slot = 0; slot < 3; ++slot) {
        uiSpriteRef sp = spriteContent[slot];
        if (sp) sp->nextFrame(ev);
    }
}

void uiLayer::addCovered(int32_t canvasWidth, int32_t canvasHeight,
                         std::vector<plat::Graphics::ClipRect>& covered) const {
    if (ctx || privateCached) return;
    for (const uiSpriteRef& sp : spriteContent)
        if (sp) sp->addCovered(canvasWidth, canvasHeight, covered);
    if (spriteFlotting) spriteFlotting->addCovered(canvasWidth, canvasHeight, covered);
}

void uiLayer::mustRedraw(const uiEventRef& ev, int32_t count) {
    redrawNeeded = true;
    uiSprite::mustRedraw(ev, count);
}

void uiLayer::cached(bool on) {
    // Once a picture could not be made, lowMem keeps this false and the layer goes on drawing
    // directly. Otherwise the pictures are made at the next screen draw.
    privateCached = on && !lowMem;
    if (!privateCached) {
        bufferView = nullptr;
        bufferFinder = nullptr;
    }
    redrawNeeded = true;
}

void uiLayer::gettingFocus(const uiEventRef&) {}
void uiLayer::loosingFocus(const uiEventRef&) {}

// Goes straight to drawVisible, so this layer's transform and floating sprite take no part.
void uiLayer::print(const uiEventRef& ev, const bGraphicsRef& printing) { drawVisible(ev, printing, nullptr); }

void uiLayer::adjustResized(const uiEventRef&) {}

void uiLayer::scrollTo(const uiEventRef&, int32_t sx, int32_t sy, bool) {
    // A cached layer shows the old offsets until redrawNeeded is set, since its pictures were
    // drawn with them.
    if (!ctx) return;
    ctx->sx = sx;
    ctx->sy = sy;
}

void uiLayer::drawVisible(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    for (size_t slot = 0; slot < 3; ++slot) {
        uiSpriteRef sp = spriteContent[slot];
        if (sp) sp->draw(ev, view, finder);
    }
}

plat::Graphics::ClipRect uiLayer::openArea(int32_t, int32_t) const { return {}; }

void uiLayer::setSpriteVisible(const uiSpriteRef& sp) { spriteContent[1] = sp; }
uiSpriteRef uiLayer::spriteVisible() const { return spriteContent[1]; }
void uiLayer::setSpriteVisible(int32_t slot, const uiSpriteRef& sp) { spriteContent[clampSlot(slot)] = sp; }
uiSpriteRef uiLayer::spriteVisible(int32_t slot) const { return spriteContent[clampSlot(slot)]; }

uiSpriteRef uiLayer::tool(const uiEventRef&) { return nullptr; }
bool uiLayer::giveBackLentTool(const uiEventRef&) { return false; }
void uiLayer::beforeFirstDraw(const uiEventRef&) {}
void uiLayer::beforeFirstDrawAction(const uiEventRef&) {}

void uiLayer::makeCachePictures(double pixelRatio) {
    lowMem = false;
    bufferView = plat::Picture::NewPicture(width, height, 32, pixelRatio);
    bufferFinder = bufferView ? plat::Picture::NewPicture(width, height, 32) : nullptr;
    if (bufferView && bufferFinder) {
        bufferView->Graphics()->setUseOldRenderer(false);
        bufferFinder->Graphics()->setUseOldRenderer(true);
        bufferFinder->setTransparent(true);
    } else {
        // Keeps both pictures or neither, because draw tests only bufferView before it uses the
        // two.
        bufferView = nullptr;
        bufferFinder = nullptr;
        lowMem = true;
    }
    redrawNeeded = true;
}

void uiLayer::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    plat::require(view);
    // Printing leaves before ev is required, and changes neither the stored size, the cache nor
    // redrawNeeded.
    if (view->forPrinting) {
        drawVisible(ev, view, nullptr);
        return;
    }
    plat::require(ev);
    uiCanvas* canvas = plat::require(ev->stage, "the event has no canvas");
    adjustResized(ev);
    width = canvas->Width();
    height = canvas->Height();
    if (!BVG) {
        BVG = bGraphics::make();
        BFG = bGraphics::make();
    }
    if (privateCached) {
        if (canvas->justResized || !bufferView) makeCachePictures(canvas->PixelRatio());
        if (!bufferView) {
            // Clearing the flag sends the second call down the uncached branch, so the recursion
            // goes one level deep.
            privateCached = false;
            draw(ev, view, finder);
            return;
        }
        if (redrawNeeded) {
            bufferView->Graphics()->ClearRect(0, 0, width, height);
            bufferFinder->Graphics()->ClearRect(0, 0, width, height);
            BVG->use(bufferView, ctx);
            BFG->use(bufferFinder, ctx);
            drawVisible(ev, BVG, BFG);
        }
        // The wrappers turn from the cache pictures to the real surfaces, so the floating sprite
        // lands over the copied content and not in the cache. It can then move without the slots
        // being drawn again.
        BVG->use(view, ctx);
        BFG->use(finder, ctx);
        if (const auto& g = view->g) g->DrawPicture(bufferView, 0, 0);
        if (finder && finder->g) finder->g->DrawPicture(bufferFinder, 0, 0);
    } else {
        BVG->use(view, ctx);
        BFG->use(finder, ctx);
        drawVisible(ev, BVG, BFG);
    }
    if (spriteFlotting) spriteFlotting->draw(ev, BVG, BFG);
    redrawNeeded = false;
}
