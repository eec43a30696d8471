/*
 * Builds, restores, places and draws an elasticker, and passes its mouse events to the menu that
 * shows it. The make functions tie it to its label and its handle; prepareNew, or linkStuff and
 * linkPage, then give it a page, a text and a position. recalcLoc turns the position into a place
 * on the page, and reset must have laid out the label before draw, which starts the connector from
 * the label's edge. As a menu item it is measured by getBounds and drawn by deltaDraw, and its
 * events go to the popup set with answersTo.
 */
#include "manuscript/drelElasticker.h"

#include <algorithm>
#include <cmath>

#include "canvas/menus/menuPopup.h"
#include "docframe/kivView.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "manuscript/drelElastiSider.h"
#include "manuscript/drelPage.h"
#include "product/globElastikers.h"

namespace {
constexpr int32_t kVeilOpacity = 80;
constexpr double kBoxHeight = 14;
}  // namespace

drelElasticker::drelElasticker(const std::shared_ptr<kivView>& view) {
    // Comes before the colour is set, because colourDirect writes into the colour object and the
    // veil made here.
    ConstructorInit();
    myView = view;
    // Set directly: a free elasticker is never recoloured afterwards.
    colourDirect(mathAndGraphics::HSB(210, 70, 70));
}

drelElasticker::drelElasticker(const std::shared_ptr<kivView>& view, const ddIDRef& planID) {
    ConstructorInit();
    myView = view;
    // A separate identifier object with the same number, so the plan's own is not shared with this
    // elasticker's record. A null planID leaves number 0, which isFree takes as free.
    if (planID) elastiPlanID = ddID::make(planID->dd().get(), planID->no());
}

// Use make rather than the constructor: the handle and the label need a weak pointer to the
// elasticker, which exists only once a shared pointer owns it. Built directly, it would have no
// label.
drelElastickerRef drelElasticker::make(const std::shared_ptr<kivView>& view) {
    auto e = std::make_shared<drelElasticker>(view);
    e->alterEgo->realElasticker = e;
    e->sideKick = std::make_shared<drelElastiSider>(e);
    e->sideKick->active();
    return e;
}

drelElastickerRef drelElasticker::make(const std::shared_ptr<kivView>& view, const ddIDRef& planID) {
    auto e = std::make_shared<drelElasticker>(view, planID);
    e->alterEgo->realElasticker = e;
    e->sideKick = std::make_shared<drelElastiSider>(e);
    e->sideKick->active();
    return e;
}

void drelElasticker::ConstructorInit() {
    active();
    category = 2;
    dontSelect = true;
    inactif = false;
    PRIVmyColor = pColor::make(plat::Color(0, 0, 0));
    loc = bPoint::make(0, 0);
    bounds = std::make_shared<bRect>(bPoint::make(0, 0), bPoint::make(0, 0));
    menubounds = std::make_shared<bRect>(bPoint::make(0, 0), bPoint::make(0, 0));
    attach = pTextLocator::make();
    alterEgo = std::make_shared<drelElastiSP>();
    elastiPlanID = ddID::make(nullptr, 0);
    // Made after PRIVmyColor, whose colour it takes.
    veil = std::make_shared<bVeil>(PRIVmyColor->c, kVeilOpacity);
}

pClassIDRef drelElasticker::myKind() {
    if (!kind) kind = pClassID::make("mELS");
    return kind;
}

void drelElasticker::linkStuff() {
    kivObject::linkStuff();
    // Without a record the values from the constructor stay in force.
    if (!stuff) return;
    if (auto c = stuff->at("COLOR", plat::Variant(PRIVmyColor)).objectAs<pColor>()) {
        // The member now is the record's own object, which is why later changes are written into
        // it and not made by replacing it.
        PRIVmyColor = c;
    } else {
        trace::put("drelElasticker.linkStuff: COLOR of another class replaced");
        // An entry of the wrong class is overwritten with the object already held, so that record
        // and member share one object again.
        stuff->setAt("COLOR", plat::Variant(PRIVmyColor));
    }
    if (auto id = stuff->at("PLANID", plat::Variant(elastiPlanID)).objectAs<ddID>()) {
        elastiPlanID = id;
    } else {
        trace::put("drelElasticker.linkStuff: PLANID of another class replaced");
        stuff->setAt("PLANID", plat::Variant(elastiPlanID));
    }
    if (auto stored = stuff->at("CARET").objectAs<pTextLocator>()) {
        attach = stored;
        attach->linkToText(src);
        // Only the character counts, and it must name a place in the text.
        const int32_t last = src ? src->length() + 1 : std::max(1, attach->ch);
        // One past the last character is allowed. With a text of 10 characters, 15 becomes 11 and
        // 0 becomes 1. Without a text there is no upper limit to check: 40 stays 40 and -3 becomes
        // 1, and last is at least 1, as clamp needs its bounds in order.
        attach->ch = std::clamp(attach->ch, 1, last);
        // Finds the line again from the clamped character; recalcLoc below reads the resulting y.
        attach->needChar2Loc();
    } else {
        stuff->setAt("CARET", plat::Variant(attach));
    }
    recalcLoc();
    // PRIVmyColor may have been exchanged for the stored one above, so the veil is prepared again
    // from it.
    veil->prepare(PRIVmyColor->c, kVeilOpacity);
}

void drelElasticker::prepareNew(const std::shared_ptr<drelPage>& p, const textLocatorRef& locator) {
    active();
    page = p;
    src = p && p->myEditor ? p->myEditor->src : nullptr;
    // The page must be set by now, since stickOnPage calls recalcLoc, which does nothing without
    // one.
    if (locator) stickOnPage(locator);
}

void drelElasticker::linkPage(const std::shared_ptr<drelPage>& p) {
    page = p;
    src = p && p->myEditor ? p->myEditor->src : nullptr;
    // Binds the position to the text but leaves loc alone; loc changes when recalcLoc next runs.
    attach->linkToText(src);
}

void drelElasticker::stickOnPage(const textLocatorRef& locator) {
    if (!locator) return;
    attach->becomes(locator);
    recalcLoc();
}

void drelElasticker::recalcLoc() {
    auto p = page.lock();
    if (!p || !attach) return;
    loc->x = 0;
    // The line's y counts from the top of the text, so the page's upper margin is added; draw adds
    // the page's own origin.
    loc->y = attach->y + p->margeY;
}

void drelElasticker::reset(double x, double y, double w, double h) {
    // Kept for the connector in draw: a label at x 10 and y 100, 90 wide and 20 high, gives a
    // right edge of 100 and a middle of 110.
    sideRight = x + w;
    sideMiddle = y + h / 2;
    if (sideKick) sideKick->reset(x, y, w, h);
}

void drelElasticker::movePage(const uiEventRef& ev) {
    if (auto p = page.lock()) p->moveCaret(ev, attach);
}

plat::Color drelElasticker::myColor() const { return PRIVmyColor->c; }

void drelElasticker::setMyColor(plat::Color colour) {
    if (isFree()) trace::put("drelElasicker.mycolor = newcolor...------->BUT i am not supossed to!!");
    colourDirect(colour);
}

void drelElasticker::colourDirect(plat::Color colour) {
    // Changed in place: after linkStuff the record holds this same object, and a new one would
    // leave the old colour to be saved. The veil keeps its own preparation and must follow.
    PRIVmyColor->c = colour;
    veil->prepare(colour, kVeilOpacity);
}

void drelElasticker::draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) {
    auto p = page.lock();
    if (!g || !p) return;
    const double w = globElastikers::tinyWidth, h = kBoxHeight;
    // A third of the box lies left of the page's edge and two thirds inside it.
    const double x = loc->x + p->bounds->x() - w / 3;
    const double y = loc->y + p->bounds->y() + (attach->h - kBoxHeight) / 2;
    auto editor = p->myEditor;
    // Two positions on one line share the same y, so comparing y tells whether the caret is on
    // this line.
    if (editor && editor->chBegin && editor->chBegin->y == attach->y) {
        g->setForeColor(globElastikers::borderColor);
        g->setPen(1);
        const double mx = sideRight + std::fabs(sideRight - x) / 2;
        const double ty = attach->y + editor->topY + 7;
        // The leading 0 is a filler before four x, y pairs: from the label's middle right, across
        // to mx, along to the line, then across to the box. With a right edge of 100 and x at 140,
        // mx is 120.
        titligne = {0, sideRight, sideMiddle, mx, sideMiddle, mx, ty, x, ty};
        g->drawPolygon(bPolygon(titligne.begin(), titligne.end()), -1);
    }
    veil->draw(g, x, y, w, h);
    if (finder && alterEgo->CLKID) {
        finder->setForeColor(alterEgo->CLKID->c);
        finder->fillRect(x, y, w, h);
    }
    g->setForeColor(globElastikers::borderColor);
    g->setPen(1);
    // The frame lies one pixel outside the box; 16 is kBoxHeight plus those two pixels, so change
    // them together.
    g->drawRect(x - 1, y - 1, w + 2, 16, false);
    if (sideKick) sideKick->draw(ev, g, finder);
}

bRectRef drelElasticker::getBounds() {
    if (sideKick) {
        // bounds takes the label's place and size, but menubounds only its size: the menu
        // rectangle's position is set by prepareElasMenu and must survive this call.
        bounds->becomes(sideKick->loc->x, sideKick->loc->y, sideKick->dimension->x, sideKick->dimension->y);
        menubounds->setW(sideKick->dimension->x);
        menubounds->setH(sideKick->dimension->y);
    }
    return menubounds;
}

void drelElasticker::deltaDraw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder,
                               const bRectRef& area, const bPointRef&, plat::Color, bool highlighted) {
    if (!sideKick || !area) return;
    // The item's place in the menu is added to the area's origin, and a highlighted item moves 12
    // to the right. The label's own stored place is not touched.
    const double x = menubounds->x() + area->x() + (highlighted ? 12 : 0);
    const double y = menubounds->y() + area->y();
    sideKick->drawAt(ev, g, finder, x, y, true);
}

void drelElasticker::answersTo(const menuPopupRef& popup) { resp = popup; }

bool drelElasticker::mouseDown(const uiEventRef& ev) {
    if (inactif) return false;
    // The popup is held weakly, so once it has gone, or before answersTo was called, the press is
    // answered with false.
    auto menu = resp.lock();
    return menu ? menu->mouseDown(ev) : false;
}

void drelElasticker::mouseEnter(const uiEventRef& ev) {
    if (inactif) return;
    if (auto menu = resp.lock()) menu->mouseEnter(ev);
}

void drelElasticker::mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) {
    if (!current || current->still) return;
    if (auto menu = resp.lock()) menu->mouseDrag(pressEvent, current);
}

void drelElasticker::mouseLeave(const uiEventRef& ev) {
    if (inactif) return;
    if (auto menu = resp.lock()) menu->mouseLeave(ev);
}

void drelElasticker::mouseMove(const uiEventRef& ev) {
    // Events marked still are not passed on, here as in mouseDrag.
    if (inactif || !ev || ev->still) return;
    if (auto menu = resp.lock()) menu->mouseMove(ev);
}

void drelElasticker::mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) {
    if (inactif) return;
    if (auto menu = resp.lock()) menu->mouseUp(pressEvent, current);
}
