/*
 * Draws an elasticker's margin label, on the page or as a menu item, and answers presses on the
 * label and on the in-text handle. Both sprites reach their elasticker through a weak pointer
 * locked at each call, so one that has gone leaves them with nothing to act on. The page's drawing
 * goes through draw, which refreshes the extract and uses the stored place, while the menu calls
 * drawAt with a place of its own. The plan view is looked up from the event at each drawing, so a
 * plan label follows the plan's present text.
 */
#include "manuscript/drelElastiSider.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/theTools.h"
#include "docframe/toolSupport.h"
#include "foundation/mathAndGraphics.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelElasticker.h"
#include "manuscript/elasPlanLink.h"
#include "product/globDrelTexts.h"
#include "product/globElastikers.h"

namespace {
constexpr int32_t kExtractLength = 50;
const plat::Color kWhite(255, 255, 255);
const plat::Color kBlack(0, 0, 0);
}  // namespace

// ---- The margin label

drelElastiSider::drelElastiSider(const std::shared_ptr<drelElasticker>& elasticker)
    : resp(elasticker), dimension(bPoint::make(0, 0)), loc(bPoint::make(0, 0)),
      myDarkColor(globElastikers::borderColor) {
    recalcExtract();
}

plat::Color drelElastiSider::tint() const {
    auto e = resp.lock();
    const plat::Color c = e ? e->myColor() : plat::Color(0, 0, 0);
    return plat::HSV(c.hue(), 0.12, 1.0);
}

void drelElastiSider::reset(double x, double y, double w, double h) {
    loc->x = x;
    loc->y = y;
    dimension->x = w;
    dimension->y = h;
}

void drelElastiSider::recalcExtract() {
    auto e = resp.lock();
    // An early return leaves the extract as it was; for a plan elasticker drawAt fills it from the
    // plan.
    if (!e || !e->isFree() || !e->attach || !e->attach->src) return;
    extract = e->attach->src->peekAt(e->attach->ch, kExtractLength);
}

void drelElastiSider::draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) {
    recalcExtract();
    drawAt(ev, g, finder, loc->x, loc->y, false);
}

void drelElastiSider::drawAt(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder, double x,
                             double y, bool inMenu) {
    auto e = resp.lock();
    planViewABLERef plan = elasPlanLink::planViewOf(ev);
    // Free labels too are skipped when the event leads to no plan view.
    if (!g || !e || !plan) return;
    const double w = dimension->x, h = dimension->y;
    planElastickerABLERef planned;
    if (!e->isFree()) {
        const int32_t index = plan->findThisElasID(e->elastiPlanID);
        // An identifier the plan does not know leaves planned null, and the label is then drawn in
        // the free layout.
        if (index >= 0) planned = plan->planElasticker(index);
    }
    double tw = 0;
    if (planned) {
        planned->drawDecor(g, x, y, w, h);
        g->backColor = kWhite;
        tw = w - planned->planWidthNum();
    } else {
        // The free label ends in a square as wide as the label is high: with w 100 and h 20, the
        // tint covers 80 and the square the last 20.
        tw = w - h;
        g->setForeColor(tint());
        g->fillRect(x, y, tw, h);
        g->backColor = tint();
        g->setForeColor(kWhite);
        // White goes under the translucent veil, so that the colour shows over white and not over
        // what was drawn before.
        g->fillRect(x + tw, y, h, h);
        e->veil->draw(g, x + tw, y, h, h);
        g->setForeColor(myDarkColor);
        g->setPen(1);
        g->drawRect(x, y, w, h, false);
    }
    if (finder) {
        // The hit colour decides who gets the press: in the menu the elasticker, which passes it
        // to the popup, and in the margin this label, which moves the caret. It is painted before
        // the returns below, so labels without text can be pressed too.
        const bColorRef& hit = inMenu ? e->CLKID : CLKID;
        if (hit) {
            finder->setForeColor(hit->c);
            finder->fillRect(x, y, w, h);
        }
    }
    if (!planned && inMenu) return;
    g->setForeColor(kBlack);
    g->textSettings(globElastikers::fontName, globElastikers::fontSize, false, false, false);
    const double th = g->textHeight(), ta = g->textAscent();
    // Centres the line of text: with h 20 and a text height of 14, vm is 3, the baseline lies 2
    // below y plus the ascent, and 16 is left for the height.
    const double vm = (h - th) / 2;
    const double baseline = y + ta + vm - 1;
    const double roomH = h - vm - 1;
    const double roomW = tw - globElastikers::marg - 2;
    if (planned) {
        if (planned->planQuiet()) return;
        extract = planned->planText();
        // The text starts after the plan's tab, whose width tw has already lost, so roomW must not
        // be reduced again.
        g->drawStringCropped(extract, x + globElastikers::marg + planned->planWidthNum() + 2, baseline, roomW, roomH);
    } else {
        g->drawStringCropped(extract, x + globElastikers::marg, baseline, roomW, roomH);
    }
}

bool drelElastiSider::mouseDown(const uiEventRef& ev) {
    if (auto e = resp.lock()) e->movePage(ev);
    return true;
}

void drelElastiSider::mouseEnter(const uiEventRef& ev) { toolSupport::setCursor(ev, "cursDoigt"); }

// ---- The in-text handle

drelElastiSP::drelElastiSP() { active(); }

bool drelElastiSP::mouseDown(const uiEventRef& ev) {
    if (!ev || !ev->stage) return false;
    auto view = std::dynamic_pointer_cast<drelEditView>(ev->stage->theDocument);
    if (!view) return false;
    // The handle under the mouse is this one; its elasticker is held for the
    // length of the press, since leaving the content may drop it.
    drelElastickerRef e = realElasticker.lock();
    if (!e) return false;
    // Holds the handle itself as well, since mustRedraw is still called on it after the pick-up.
    auto keep = shared_from_this();
    view->pickUpElasticker(ev, e);
    mustRedraw(ev, 0);
    return false;
}

void drelElastiSP::mouseEnter(const uiEventRef& ev) { toolSupport::setCursor(ev, "cursPick"); }
