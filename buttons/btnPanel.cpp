/*
 * Paints a toolbar band with its separating strip and lays the buttons over it. Each draw points
 * two wrapper surfaces, one for the view and one for hit colours, at the caller's surfaces through
 * one shared context that holds the panel's offset. The background comes from a cached picture,
 * repainted when the width or pixel density changes. The order is hit colour, background, then
 * buttons, so that the buttons end up on top on both surfaces.
 */
#include "buttons/btnPanel.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiHooks.h"
#include "foundation/bBitmap.h"
#include "foundation/mathAndGraphics.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"

namespace {
// Answers nil for a missing bitmap or one without a picture; users of the result test for that.
bVeilRef stripPainter(const std::string& name) {
    bBitmapRef b = uiHooks::callGetAppBmp(name);
    if (!b || !b->pic) return nullptr;
    return std::make_shared<bVeil>(b->pic, true, false);
}
}  // namespace

btnHandleline::btnHandleline(const ActionnABLERef& responder, const std::string& k) {
    canBeToggled = false;
    resp = responder;
    kind = k;
    theLine = stripPainter("handle toolbar2");
    loc = bPoint::make();
    state = 0;
    mOver = 0;
    pressed = false;
    inactif = false;
    normalyHidden = false;
}

// Without its picture the strip has height 0, so the panel is just the button area.
int32_t btnHandleline::height() const { return (theLine && theLine->pH) ? theLine->pH->Height() : 0; }

void btnHandleline::moveTo(int32_t x, int32_t y) {
    btnSprite::moveTo(x, y);
    posX = x;
    posY = y;
}

// Spans the full surface width, centred vertically on posY: a strip 6 high at posY 43 covers 40 to
// 46. posX plays no part.
void btnHandleline::draw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef&) {
    if (!theLine || !view) return;
    const int32_t l = height();
    theLine->draw(view, 0, posY - plat::toInt32(l / 2.0), view->width(), l);
}

void btnHandleline::drawFantom(const uiEventRef&, const bGraphicsRef& finder) {
    if (!theLine || !finder || !CLKID) return;
    const int32_t l = height();
    finder->setForeColor(CLKID->c);
    finder->fillRect(0, posY - plat::toInt32(l / 2.0), finder->width(), l);
}

void btnHandleline::drawIcone(const uiEventRef&, const bGraphicsRef&) {}

btnPanel::btnPanel(int32_t h) {
    active();
    bottomAttached = false;
    myLine = btnHandleline::make(nullptr, "handle");
    bgVeil = stripPainter("fond toolbar2");
    bgCache = bGraphics::make();
    BGV = bGraphics::make();
    BGF = bGraphics::make();
    ctx = bGContext::make();
    // The strip must exist by now, as its height is added: 40 for the buttons and 6 for the strip
    // make 46.
    bgHeight = h + myLine->height();
    btnList = uiList::make();
}

void btnPanel::add(const uiSpriteRef& sprite) { btnList->add(sprite); }

// With a total of 46 and a strip of 6, a top panel has its band at 0 to 40 and the strip centred
// on 43. A bottom panel has the strip centred on 3 and the band from 6 to 46, so the strip faces
// the document either way.
void btnPanel::paintCache(const uiEventRef& ev, int32_t w, double pixelRatio) {
    ++cacheRepaints;
    const int32_t l = myLine->height();
    bgPicture = plat::Picture::NewPicture(w, bgHeight, 32, pixelRatio);
    bgCache->use(bgPicture, nullptr);
    const int32_t bandY = bottomAttached ? l : 0;
    if (bgVeil) {
        bgVeil->draw(bgCache, 0, bandY, w, bgHeight - l);
    } else {
        // Without its picture the band is the light panel colour.
        bgCache->setForeColor(mathAndGraphics::HSB(214, 10, 100));
        bgCache->fillRect(0, bandY, w, bgHeight - l);
    }
    const int32_t lineY = bottomAttached ? plat::toInt32(l / 2.0) : plat::toInt32(bgHeight - l / 2.0);
    myLine->moveTo(plat::toInt32(w / 2.0), lineY);
    myLine->draw(ev, bgCache, nullptr);
}

void btnPanel::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    if (!view) return;
    const int32_t w = view->width();
    const int32_t h = view->height();
    const int32_t l = myLine->height();
    // The band is kept at the density of the surface it is drawn on.
    const double ratio = view->g ? view->g->PixelRatio() : 1.0;
    // The attached edge is not part of this test, though the cached layout depends on it, so
    // bottomAttached has to be set before the first draw.
    const bool repaint = bgCache->width() != w || !bgPicture || bgPicture->PixelRatio() != ratio;
    const int32_t top = bottomAttached ? h - bgHeight : 0;
    ctx->sx = 0;
    ctx->z = 1.0;
    ctx->sy = top;
    BGV->trickHeight = bgHeight - l;
    BGV->trickWidth = w;
    BGV->use(view, ctx);
    BGF->use(finder, ctx);
    // A surface of no width keeps the old picture, or none at all, hence the test before copying
    // it below.
    if (repaint && w > 0) paintCache(ev, w, ratio);
    if (finder && CLKID) {
        BGF->setForeColor(CLKID->c);
        BGF->fillRect(0, 0, w, bgHeight);
        myLine->drawFantom(ev, BGF);
    }
    if (bgPicture) BGV->drawPicture(bgPicture, 0, 0);
    myLine->drawIcone(ev, BGV);
    // Buttons are placed from the top of the button area, so a bottom panel skips its strip. On a
    // canvas 600 high with a total of 46 and a strip of 6, top is 554 and the buttons start at
    // 560.
    ctx->sy = bottomAttached ? top + l : top;
    btnList->draw(ev, BGV, BGF);
}

// Reports the band only when the cached picture is opaque, as wide as the canvas and no taller
// than it; otherwise the list is left as it was. On a canvas 600 high, a bottom panel of 46 gives
// a rectangle from 554.
void btnPanel::addCovered(int32_t canvasWidth, int32_t canvasHeight,
                          std::vector<plat::Graphics::ClipRect>& covered) const {
    if (!bgPicture || !CLKID || bgPicture->hasMask() || bgPicture->Transparent()) return;
    if (bgPicture->Width() != canvasWidth || bgHeight <= 0 || bgHeight > canvasHeight) return;
    covered.push_back({0, bottomAttached ? canvasHeight - bgHeight : 0, canvasWidth, bgHeight});
}

void btnPanel::mouseEnter(const uiEventRef& ev) {
    if (ev && ev->stage) ev->stage->cursor(uiHooks::callArrowCursor());
}

void btnPanel::nextFrame(const uiEventRef& ev) { btnList->nextFrame(ev); }

void btnPanel::action(const uiEventRef&, const uiSpriteRef&, const plat::Variant&) {}
