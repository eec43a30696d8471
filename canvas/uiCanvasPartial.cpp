// A redraw of part of the canvas: everything but the rectangles an input
// vouched unchanged, drawn under a clip, copied and pushed alone.
#include <algorithm>
#include <utility>

#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiHooks.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

namespace {

using area = uiCanvas::area;

bool empty(const area& a) { return a.w <= 0 || a.h <= 0; }

area intersection(const area& a, const area& b) {
    const int32_t x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int32_t x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The parts of r outside cut: up to four rectangles (above, below, left,
// right of it).
void subtract(const area& r, const area& cut, std::vector<area>& out) {
    const area in = intersection(r, cut);
    if (empty(in)) {
        out.push_back(r);
        return;
    }
    if (in.y > r.y) out.push_back({r.x, r.y, r.w, in.y - r.y});
    if (in.y + in.h < r.y + r.h) out.push_back({r.x, in.y + in.h, r.w, r.y + r.h - in.y - in.h});
    if (in.x > r.x) out.push_back({r.x, in.y, in.x - r.x, in.h});
    if (in.x + in.w < r.x + r.w) out.push_back({in.x + in.w, in.y, r.x + r.w - in.x - in.w, in.h});
}

// The parts of the areas outside every cut.
std::vector<area> without(std::vector<area> left, const std::vector<area>& cuts) {
    for (const area& k : cuts) {
        if (empty(k)) continue;
        std::vector<area> next;
        for (const area& r : left) subtract(r, k, next);
        left.swap(next);
    }
    return left;
}

}  // namespace

std::vector<area> uiCanvas::areasLeft(int32_t width, int32_t height, const std::vector<area>& kept) {
    std::vector<area> whole;
    if (width > 0 && height > 0) whole.push_back({0, 0, width, height});
    return without(std::move(whole), kept);
}

void uiCanvas::pleaseRedrawExcept(const std::vector<area>& unchanged) {
    if (redrawNeeded || forceRedraw) return;
    // A second partial request: what each keeps may be what the other
    // changed.
    if (partialAsked) {
        redrawNeeded = true;
        return;
    }
    partialAsked = true;
    keptAreas = unchanged;
}

bool uiCanvas::drawPartial() {
    checkWindowResize();
    if (forceRedraw || redrawNeeded || !partialAsked || !bufferView || !bufferFinder || theDialog || thePopup ||
        ui::DEBUG_PAINT_FINDER || ui::DEBUG_DONTPAINT_BUFFER)
        return false;
    const int32_t w = bufferView->Width(), h = bufferView->Height();
    const std::vector<area> areas = areasLeft(w, h, keptAreas);
    uiHooks::callProfilerStart(5, "REDRAW PART");
    struct Done {
        uiCanvas* c;
        ~Done() {
            uiHooks::callProfilerStop(5);
            c->drawingDocument = false;
            c->drawingAll = false;
            c->partialAsked = false;
            c->keptAreas.clear();
            if (c->bufferView) c->bufferView->Graphics()->clearClip();
            if (c->bufferFinder) c->bufferFinder->Graphics()->clearClip();
            c->caretBandClose();
        }
    } done{this};
    ++partialCount;
    caretBand = caretBandState();
    drawingAll = true;
    // The document is drawn, and cleared, only where the interface does not
    // cover it whole: under the top panel nothing of it shows.
    std::vector<area> covered;
    if (theInterface) theInterface->addCovered(w, h, covered);
    const std::vector<area> documentAreas = without(areas, covered);
    const plat::GraphicsRef view = bufferView->Graphics(), finder = bufferFinder->Graphics();
    view->setClip(documentAreas);
    finder->setClip(documentAreas);
    for (const area& a : documentAreas) {
        view->ClearRect(a.x, a.y, a.w, a.h);
        finder->ClearRect(a.x, a.y, a.w, a.h);
    }
    drawingDocument = true;
    if (theDocument) theDocument->draw(eventDraw, BVG, BFG);
    drawingDocument = false;
    view->setClip(areas);
    finder->setClip(areas);
    if (theInterface) theInterface->draw(eventDraw, BVG, BFG);
    if (theRollOver) theRollOver->draw(eventDraw, BVG, nullptr);
    view->clearClip();
    finder->clearClip();
    // Onto the screen picture, those areas only, compared there alone.
    justResized = false;
    bufferView->setTransparent(false);
    if (plat::GraphicsRef screen = GraphicsWithin(areas))
        for (const area& a : areas) screen->DrawPicture(bufferView, a.x, a.y, a.w, a.h, a.x, a.y, a.w, a.h);
    return true;
}
