/*
 * Three tools that change how the view shows the document, not the document itself. Each works out
 * a new offset for the view's context and applies it with scrollTo: zoom at the release, pan at
 * each drag event and centring at the press. A view without a context makes all three decline the
 * press.
 */
#include "docframe/toolsNavigation.h"

#include <algorithm>

#include "canvas/uiCanvas.h"
#include "docframe/kivView.h"
#include "docframe/toolSupport.h"
#include "foundation/mathAndGraphics.h"
#include "platform/core/Numbers.h"

// ---- Zoom

void toolZoom::mouseMove(const uiEventRef& ev) {
    toolSupport::setCursor(ev, ev && ev->optionDown ? "cursZoomOut" : "cursZoomIn");
}

bool toolZoom::mouseDown(const uiEventRef& ev) {
    auto view = toolSupport::viewOf(ev);
    if (!view) return false;
    curView = view;
    if (!view->ctx) return false;
    // The direction is fixed at the press; letting go of the key before the release does not
    // change it.
    zoomOUT = ev->optionDown;
    return true;
}

void toolZoom::mouseUp(const uiEventRef&, const uiEventRef& current) {
    auto view = curView.lock();
    if (!view || !view->ctx || !current) return;
    const bGContextRef& t = view->ctx;
    const double mx = current->mousex, my = current->mousey;
    const double z = t->z;
    // Steps of 0.125, held between 0.5 and 2.0. At a limit z2 equals z and the view stays where it
    // is, apart from rounding.
    const double z2 = zoomOUT ? std::max(0.5, z - 0.125) : std::min(2.0, z + 0.125);
    t->z = z2;
    // Keeps the point under the pointer in place. With mx 300, sx 100 and zoom 1 to 1.125, the new
    // offset is 300 - 1.125 * 200 = 75, and world x 200 is still shown at 75 + 225 = 300. The old
    // zoom must be read before t->z is overwritten.
    const int32_t sx = plat::RoundInt(mx - z2 * (mx - t->sx) / z);
    const int32_t sy = plat::RoundInt(my - z2 * (my - t->sy) / z);
    view->scrollTo(current, sx, sy, false);
    if (current->stage) mustRedraw(current, 0);
}

// ---- Pan

void toolPan::mouseMove(const uiEventRef& ev) { toolSupport::setCursor(ev, "cursPrends"); }

void toolPan::mouseUp(const uiEventRef&, const uiEventRef& current) { toolSupport::setCursor(current, "cursPrends"); }

bool toolPan::mouseDown(const uiEventRef& ev) {
    auto view = toolSupport::viewOf(ev);
    if (!view) return false;
    curView = view;
    if (!view->ctx) return false;
    ctx = view->ctx;
    // The offset at the press is the base for the whole drag. mouseDrag adds the full distance
    // from the press, so skipped events and rounding do not add up: ox 40, press at 100 and
    // pointer at 130 give 70.
    ox = ctx->sx;
    oy = ctx->sy;
    justStarting = true;
    toolSupport::setCursor(ev, "cursPris");
    return true;
}

void toolPan::mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) {
    if (!current || current->still || !pressEvent) return;
    auto view = curView.lock();
    if (!view) return;
    const int32_t dx = plat::toInt32(current->mousex) - plat::toInt32(pressEvent->mousex);
    const int32_t dy = plat::toInt32(current->mousey) - plat::toInt32(pressEvent->mousey);
    // The last argument is true only for the first scroll after a press.
    view->scrollTo(current, ox + dx, oy + dy, justStarting);
    justStarting = false;
    if (current->stage) mustRedraw(current, 0);
}

// ---- Centring

void toolCenter::mouseMove(const uiEventRef& ev) {
    toolSupport::setCursor(ev, ev && ev->sp ? "curs4arrows" : "cursCenter");
}

bool toolCenter::mouseDown(const uiEventRef& ev) {
    auto view = toolSupport::viewOf(ev);
    if (!view || !view->ctx) return false;
    auto p = bPoint::make(ev->mousex, ev->mousey);
    if (ev->sp) {
        auto object = std::dynamic_pointer_cast<kivObject>(ev->sp);
        if (!object) return false;
        // An object without a location is centred on the pressed point.
        if (object->loc) {
            p->becomes(object->loc->x, object->loc->y);
            // loc is in world units, while the sums below work in canvas pixels.
            mathAndGraphics::world2pix(p, view->ctx);
        }
    }
    const double w = ev->stage->Width(), h = ev->stage->Height();
    // The new offset is the old one plus the distance from the point to its target. In a canvas
    // 800 wide, with the point at 500 and sx 100, that is 400 - 500 + 100 = 0.
    const int32_t sx = plat::toInt32(w / 2 - p->x + view->ctx->sx);
    // Dividing by 2.5 puts the point a little above the middle: at 240 in a canvas 600 high.
    const int32_t sy = plat::toInt32(h / 2.5 - p->y + view->ctx->sy);
    view->scrollTo(ev, sx, sy, false);
    mustRedraw(ev, 0);
    return true;
}
