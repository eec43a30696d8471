// The focused editor's caret band: kept at a redraw, shown at a blink
// without drawing anything else.
#include <cmath>

#include "canvas/uiCanvas.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

namespace {

// The band's edges fall on multiples of this many pixels, whole device
// pixels at the usual ratios (1, 1.25, 1.5, 1.75, 2, ...).
constexpr int32_t kAlign = 4;

int32_t caretAlignDown(double v) { return int32_t(std::floor(v / kAlign)) * kAlign; }
int32_t caretAlignUp(double v) { return int32_t(std::ceil(v / kAlign)) * kAlign; }

}  // namespace

bool uiCanvas::caretBandOpen(const focusABLE* editor, const bGraphicsRef& view, double x, double y, double w, double h,
                             bool visible, caretBandSurfaces& out) {
    if (!drawingAll || caretBand.open || !editor || editor != theEditor.get() || !view || view->forPrinting ||
        !bufferView || !view->g || view->g != bufferView->Graphics())
        return false;
    const double ratio = bufferView->PixelRatio();
    if (kAlign * ratio != std::floor(kAlign * ratio)) return false;
    const double z = view->z(), sx = view->sx(), sy = view->sy();
    // A pixel's margin around the caret for its anti-aliased edges.
    const int32_t x0 = caretAlignDown(x * z + sx - 1), y0 = caretAlignDown(y * z + sy - 1);
    const int32_t x1 = caretAlignUp((x + w) * z + sx + 1), y1 = caretAlignUp((y + h) * z + sy + 1);
    if (x0 < 0 || y0 < 0 || x1 > bufferView->Width() || y1 > bufferView->Height() || x1 <= x0 || y1 <= y0) return false;
    caretBandState band;
    band.editor = editor;
    band.x = x0;
    band.y = y0;
    band.w = x1 - x0;
    band.h = y1 - y0;
    band.on = plat::Picture::NewPicture(band.w, band.h, bufferView->Depth(), ratio);
    band.off = plat::Picture::NewPicture(band.w, band.h, bufferView->Depth(), ratio);
    if (!band.on || !band.off) return false;
    // What lies under the band so far, in both.
    for (const plat::PictureRef& p : {band.on, band.off})
        p->Graphics()->DrawPicture(bufferView, 0, 0, band.w, band.h, band.x, band.y, band.w, band.h);
    auto shifted = bGContext::make();
    shifted->z = z;
    shifted->sx = int32_t(sx) - band.x;
    shifted->sy = int32_t(sy) - band.y;
    if (view->c) shifted->rot = view->c->rot;
    out.on = std::make_shared<bGraphics>(band.on->Graphics(), shifted);
    out.off = std::make_shared<bGraphics>(band.off->Graphics(), shifted);
    band.visible = visible;
    band.open = true;
    caretBand = std::move(band);
    return true;
}

void uiCanvas::caretBandClose() {
    if (!caretBand.open) return;
    caretBand.open = false;
    const plat::PictureRef& shown = caretBand.visible ? caretBand.on : caretBand.off;
    caretBand.kept = bufferView && bufferView->holdsAt(shown, caretBand.x, caretBand.y);
    // Only where the caret changes anything is sent at a blink.
    caretBandState& b = caretBand;
    if (b.kept && !b.on->differsFrom(b.off, b.dx, b.dy, b.dw, b.dh)) b.dw = b.dh = 0;
    if (!caretBand.kept) caretBand = caretBandState();
}

bool uiCanvas::caretBandBlink(const focusABLE* editor, bool visible) {
    if (!caretBand.kept || !editor || caretBand.editor != editor || editor != theEditor.get() || redrawNeeded ||
        forceRedraw || partialAsked || drawingAll || !bufferView)
        return false;
    if (visible == caretBand.visible) return true;
    const caretBandState& b = caretBand;
    caretBand.visible = visible;
    if (b.dw <= 0 || b.dh <= 0) return true;  // a caret that changes no pixel
    bufferView->Graphics()->DrawPicture(visible ? b.on : b.off, b.x, b.y);
    const int32_t x = b.x + b.dx, y = b.y + b.dy;
    if (plat::GraphicsRef screen = GraphicsFor(x, y, b.dw, b.dh))
        screen->DrawPicture(bufferView, x, y, b.dw, b.dh, x, y, b.dw, b.dh);
    return true;
}
