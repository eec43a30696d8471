/*
 * Small helpers that let the mouse tools pass on events without checking them first: a missing
 * event, canvas or surface makes each one return nil or do nothing.
 */
#include "docframe/toolSupport.h"

#include "canvas/uiCanvas.h"
#include "docframe/docHooks.h"
#include "docframe/kivView.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"

namespace toolSupport {

std::shared_ptr<kivView> viewOf(const uiEventRef& ev) {
    if (!ev || !ev->stage) return nullptr;
    return std::dynamic_pointer_cast<kivView>(ev->stage->theDocument);
}

void setCursor(const uiEventRef& ev, const std::string& name) {
    if (ev && ev->stage) ev->stage->cursor(docHooks::callCursorNamed(name));
}

void drawBand(const bGraphicsRef& view, const bPointRef& from, const bPointRef& to, plat::Color colour) {
    if (!view || !view->graphics() || !from || !to) return;
    const plat::GraphicsRef& g = view->graphics();
    int32_t x = from->xi(), y = from->yi();
    int32_t w = plat::RoundInt(to->x - from->x), h = plat::RoundInt(to->y - from->y);
    // A band from x 50 to x 20 has w -30, which becomes x 20 and w 30, the same rectangle as the
    // opposite sweep.
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    g->setForeColor(colour);
    g->setPenWidth(1);
    g->setPenHeight(1);
    g->DrawRect(x, y, w, h);
}

void dropFloating(const uiEventRef& ev, const uiSprite* tool) {
    if (!ev || !ev->stage || !ev->stage->theDocument) return;
    uiLayerRef layer = ev->stage->theDocument;
    // Compared by identity, so another tool's sprite in the slot is left there.
    if (layer->spriteFlotting.get() == tool) layer->spriteFlotting = nullptr;
}

}  // namespace toolSupport
