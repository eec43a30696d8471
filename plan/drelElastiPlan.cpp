/*
 * Keeps one marker of the plan: its place and section, its stored values, its line of text and its
 * drawing. linkStuff ties the object to its stored record and ends in moveTo, which limits the
 * place, derives the zone, recalculates the bounds and sets the text beside the number. draw
 * relies on those bounds, so a change of place, number or text width has to pass through
 * recalcBounds first. Quiet markers leave most methods at once and keep the zone they were given.
 */
#include "plan/drelElastiPlan.h"

#include <algorithm>
#include <cmath>

#include "buttons/rrContext.h"
#include "canvas/uiEvent.h"
#include "docframe/kivView.h"
#include "docframe/theTools.h"
#include "editing/uiTextEditor.h"
#include "foundation/mathAndGraphics.h"
#include "platform/core/Numbers.h"
#include "plan/drelPlan.h"
#include "plan/drelPlanView.h"
#include "product/focusPoint.h"
#include "product/globElastikers.h"
#include "product/globPlan.h"
#include "store/pPoint.h"
#include "text/model/textUtils.h"

namespace {
const plat::Color kWhite(255, 255, 255);
const plat::Color kBlack(0, 0, 0);
// Keeps table lookups in range: the -1 of a marker not yet placed reads as section 0, and anything
// past the last section as the last.
size_t zoneIndex(int32_t zone) { return size_t(std::clamp(zone, 0, globPlan::kSections - 1)); }
}  // namespace

drelElastiPlan::drelElastiPlan(const std::shared_ptr<kivView>& view, bool isQuiet) {
    myView = view;
    // With any other kind of view thePlan stays empty, and moveTo and draw then fail their require
    // on a numbered elasticker.
    if (auto pv = std::dynamic_pointer_cast<drelPlanView>(view)) thePlan = pv->thePlan;
    category = 3;
    quiet = isQuiet;
    dontSelect = isQuiet;
    zone = -1;
    // No real text width equals -1, so the first internalChange recalculates the bounds.
    lastW = -1;
    loc = bPoint::make(0, 0);
    bounds = std::make_shared<bRect>(bPoint::make(0, 0), bPoint::make(0, 0));
    placedOnPage = -1;
    placedSP = btnRemoteRef::make(nullptr, 0);
}

// The text part and the hand-over zone need a shared pointer to the elasticker, which does not
// exist yet inside the constructor; hence this second step.
drelElastiPlanRef drelElastiPlan::make(const std::shared_ptr<kivView>& view, bool isQuiet) {
    auto e = std::make_shared<drelElastiPlan>(view, isQuiet);
    if (!isQuiet) {
        e->myEditor = kivTextObjectPart::make();
        e->myEditor->resp = e;
        e->myEditor->singleLineOnly = true;
    }
    // The hand-over zone needs the selection tool; a story made before the
    // tools exist gets it at its first drawing.
    if (theTools::theSelecting) e->funkyHeader = btnHandOverToTool::make(e, theTools::theSelecting);
    return e;
}

pClassIDRef drelElastiPlan::myKind() {
    if (!kind) kind = pClassID::make("mELP");
    return kind;
}

void drelElastiPlan::prepareNew(double x, double y) {
    loc->x = x;
    loc->y = y;
}

void drelElastiPlan::linkStuff() {
    kivObject::linkStuff();
    if (!stuff) return;
    auto list = stuff->at("ZONE&QUIET", plat::Variant(ddArray::make())).objectAs<ddArray>();
    // A stored value of another type casts to null and is replaced in the record by a new list.
    // Being empty, that list leaves quiet and zone as the constructor set them.
    if (!list) {
        list = ddArray::make();
        stuff->setAt("ZONE&QUIET", plat::Variant(list));
    }
    dataID = list;
    dataID->setOups(std::static_pointer_cast<drelElastiPlan>(shared_from_this()));
    // A list of fewer than two values tells no quiet flag: it counts as absent.
    if (dataID->uBound() >= 1) {
        quiet = dataID->get(1) > 0;
        zone = std::clamp(dataID->get(0), 0, globPlan::kSections - 1);
        if (quiet) dontSelect = true;
    }
    // A quiet marker stops here with the zone from its list; it has no position from which moveTo
    // could derive one.
    if (quiet) return;
    // There is no editor yet when the object was built as quiet but its record says it is
    // numbered.
    if (!myEditor) {
        myEditor = kivTextObjectPart::make();
        myEditor->resp = std::static_pointer_cast<drelElastiPlan>(shared_from_this());
        myEditor->singleLineOnly = true;
    }
    if (auto p = stuff->at("POSITION", plat::Variant(pPoint::make(loc->x, loc->y))).objectAs<pPoint>()) {
        // moveTo only caps y from below the box, so a NaN or a minus infinity would pass its
        // std::min unchanged and spoil the bounds.
        if (!std::isfinite(p->x) || !std::isfinite(p->y)) {
            p->x = 0;
            p->y = 0;
        }
        // loc now is the point obtained from the record; moveTo writes its x and y in place
        // instead of putting another object there.
        loc = p;
    }
    myEditor->linkStuff("TEXT", loc);
    if (auto text = myEditor->src) {
        text->becomesStyle(globElastikers::sty);
        myEditor->styleRestrictions = globElastikers::sty;
        if (text->length() < 1) text->pasteStyle(1, 0, globElastikers::sty);
        text->setLockStyle(1);
        // Switched off before the recalculation, which would otherwise still work with the former
        // setting.
        text->wrap = false;
        text->recalcWrapOrWidth();
    }
    myEditor->recalcIntern();
    // Comes last because recalcBounds, called from moveTo, reads the editor's topW: the text must
    // be linked and styled by then.
    moveTo(loc->x, loc->y);
}

// Brings the list to exactly three values, padding with 0. A quiet marker of zone 3 writes 3 and 1
// and leaves the third value as it stands.
void drelElastiPlan::prepareSerialize(ddArray* list) {
    if (!list) return;
    list->a.resize(3, 0);
    list->a[0] = zone;
    list->a[1] = quiet ? 1 : 0;
}

// Short texts share the minimum width; the zone starts to grow once topW plus the margin exceeds
// it.
int32_t drelElastiPlan::textZoneWidth() const {
    const double topW = myEditor ? myEditor->topW : 0;
    return plat::toInt32(std::max(globElastikers::minWidth, topW + globElastikers::marg));
}

// With totWidth 1000 and yEchelle 400, a move to (700, 395) ends at (500, 380). There is no upper
// limit on y.
void drelElastiPlan::moveTo(double x, double y) {
    if (quiet) return;
    auto p = plan();
    plat::require(p, "drelElastiPlan.moveTo: no plan");
    const double y2 = std::min(y, p->yEchelle() - 20);
    const double x2 = std::max(-p->totWidth / 2, std::min(x, p->totWidth / 2));
    loc->x = x2;
    loc->y = y2;
    // Taken from the limited x, so a drag beyond the plan's side still yields the section at that
    // edge.
    zone = p->whichZone(x2);
    recalcBounds();
    if (myEditor) {
        // recalcBounds must have run, since the height is read here. The number patch ends at x2,
        // so the text starts one margin to its right.
        myEditor->moveTo(x2 + globElastikers::marg, y2 - 0.333 * bounds->h() - 1);
        myEditor->recalcIntern();
    }
}

void drelElastiPlan::recalcBounds() {
    const int32_t d = textZoneWidth();
    // The number is measured once for each text it takes: every sort comes
    // here for every elasticker, and most keep their number.
    if (number != measuredNumber || number.empty()) {
        bGraphicsRef g = textUtils::PRIVbGraphics;
        double w = 0;
        if (g && !number.empty()) {
            globPlan::setupFontSection(g);
            w = g->stringWidth(number);
        }
        // Without a surface nothing was measured, so the remembered text stays empty and the next
        // call tries again. An empty number is always redone, at little cost, and gives a patch of
        // two margins.
        measuredNumber = g ? number : std::string();
        widthNum = plat::toInt32(w + 2 * globElastikers::marg);
    }
    // loc is the foot of the line between patch and text, not a corner of the box. With loc x 200,
    // widthNum 30, d 100 and a margin of 5, the box runs from 170 to 310.
    bounds->becomes(loc->x - widthNum, loc->y - globElastikers::siderH, d + widthNum + 2 * globElastikers::marg,
                    globElastikers::siderH);
}

void drelElastiPlan::internalChange(const uiEventRef& ev, const plat::Variant&) {
    if (quiet || !myEditor) return;
    // Only a change of width alters the box, so an edit that keeps the width skips the
    // recalculation and its redraw.
    if (myEditor->topW != lastW) {
        recalcBounds();
        lastW = myEditor->topW;
        mustRedraw(ev, 0);
    }
    if (auto v = view(); v && v->scrollForEditor(ev, nullptr, myEditor)) mustRedraw(ev, 0);
}

void drelElastiPlan::draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) {
    if (quiet || !g) return;
    auto p = plan();
    plat::require(p, "drelElastiPlan.draw: no plan");
    const double x = bounds->x(), y = bounds->y(), w = bounds->w(), hb = bounds->h();
    // The stem fills the gap between box and band row without touching either: with the box's foot
    // at 300 and yEchelle at 400, it starts at 301 and is 98 high.
    const double stemTop = y + hb + 1, stemH = std::fabs(stemTop - p->yEchelle()) - 1;
    const plat::Color stemColour = mathAndGraphics::HSB(globPlan::sectionColor[zoneIndex(zone)], 0, 10, -20);
    if (!boxInSight(g)) {
        // Out of sight the box, its text and its button draw nothing; the
        // stem may still cross the surface on its way down to the plan.
        if (g->inView(loc->x, stemTop, 1, stemH)) {
            g->setPen(1);
            g->setForeColor(stemColour);
            g->drawRect(loc->x, stemTop, 1, stemH);
        }
        return;
    }
    if (!funkyHeader && theTools::theSelecting)
        funkyHeader = btnHandOverToTool::make(shared_from_this(), theTools::theSelecting);
    // The finder surface gets flat fills in each part's CLKID colour. The text zone is filled
    // after the box, so it wins where they overlap and the rest of the box stays with the
    // hand-over zone.
    if (finder) {
        if (funkyHeader && funkyHeader->CLKID) {
            finder->setForeColor(funkyHeader->CLKID->c);
            finder->fillRect(x, y, w, hb);
        }
        if (myEditor && myEditor->CLKID && myEditor->src) {
            finder->setForeColor(myEditor->CLKID->c);
            finder->fillRect(myEditor->topX, myEditor->topY, textZoneWidth(), myEditor->src->height);
        }
    }
    // The decor fills the whole box, so it must come before the text, which it would otherwise
    // cover.
    drawDecor(g, x, y, w, hb);
    g->setPen(1);
    g->setForeColor(stemColour);
    g->drawRect(loc->x, stemTop, 1, stemH);
    if (selected()) globDrel::drawSelectionHalo(g, x - 2, y - 2, w + 4, hb + 4);
    // No finder is passed: the text's zone was already filled above, at the full width of the zone
    // even when the text is shorter.
    if (myEditor) myEditor->draw(ev, g, nullptr);
    if (placedOnPage >= 0 && placedSP) placedSP->drawAt(ev, g, finder, x + w, y + hb);
}

bool drelElastiPlan::boxInSight(const bGraphicsRef& g) const {
    // The box with its selection halo, the text part (its first line may
    // stand a little above or below the box) and the jump button centred on
    // the box's lower right corner.
    double left = bounds->x(), top = bounds->y();
    double right = left + bounds->w(), bottom = top + bounds->h();
    if (myEditor) {
        left = std::min(left, myEditor->topX);
        top = std::min(top, myEditor->topY);
        right = std::max(right, myEditor->topX + myEditor->topW);
        bottom = std::max(bottom, myEditor->topY + myEditor->topH);
    }
    // The halo begins 2 pixels outside the box, hence at least 3. A jump button of diameter 20
    // raises the reach to 14.
    double reach = 3;
    if (placedOnPage >= 0 && placedSP) reach = std::max(reach, placedSP->diametre / 2 + 4);
    return g->inView(left - reach, top - reach, right - left + 2 * reach, bottom - top + 2 * reach);
}

// Works from the given rectangle and not from bounds, so the manuscript can draw the same look at
// a place of its own. A quiet marker fills it all with its section's colour and name; a numbered
// one colours only the patch.
void drelElastiPlan::drawDecor(const bGraphicsRef& g, double x, double y, double w, double h) {
    if (!g) return;
    const size_t z = zoneIndex(zone);
    g->setForeColor(kWhite);
    g->fillRect(x, y, w, h);
    globPlan::setupFontSection(g);
    const double yb = y + 0.66667 * h;
    g->setForeColor(globPlan::sectionColor[z]);
    if (quiet) {
        g->fillRect(x, y, w, h);
        g->setForeColor(kBlack);
        g->drawString(globPlan::sectionName[z], x + globElastikers::marg, yb, -999);
    } else {
        g->fillRect(x, y, widthNum, h);
        g->setForeColor(kBlack);
        g->drawString(number, x + globElastikers::marg, yb, -999);
    }
    g->setPen(1);
    g->setForeColor(globElastikers::borderColor);
    g->drawRect(x, y, w, h);
    if (!quiet) g->drawRect(x + widthNum, y, 1, h);
}

std::string drelElastiPlan::planText() {
    return myEditor && myEditor->src ? myEditor->src->xtractData("") : std::string();
}

// The index is kept even without a button to prepare, which is why drawing tests both. The target
// context is made once and reused, and the text location is added only when both editor and
// position are given.
void drelElastiPlan::prepareJumper(int32_t index, const std::shared_ptr<kivView>& view,
                                   const std::shared_ptr<uiTextEditor>& editor, const textLocatorRef& position) {
    placedOnPage = index;
    if (!placedSP) return;
    if (!placedSP->labas) placedSP->labas = rrContext::make();
    placedSP->labas->snapThese(view, nullptr, nullptr, nullptr);
    if (editor && position) placedSP->labas->snapThisTextLocations(editor, position, nullptr);
}

// Clearing the index is enough to hide the button and take it out of boxInSight; its target stays
// until the next placing overwrites it.
void drelElastiPlan::prepareJumper() { placedOnPage = -1; }

kivObjectRef drelElastiPlan::clone() {
    if (quiet) return nullptr;
    auto copy = drelElastiPlan::make(view(), false);
    copy->becomesPlan(std::static_pointer_cast<drelElastiPlan>(shared_from_this()));
    // A point of its own, so the remembered place does not follow later moves of the original.
    copy->cloneLoc = bPoint::make(loc->x, loc->y);
    return copy;
}

// measuredNumber is not taken over, so a fresh copy measures its number at its first recalcBounds.
void drelElastiPlan::becomesPlan(const drelElastiPlanRef& other) {
    if (quiet || !other) return;
    kivObject::becomes(other);
    bounds->becomes(other->bounds);
    thePlan = other->thePlan;
    lastW = other->lastW;
    zone = other->zone;
    number = other->number;
    if (other->myEditor) {
        myEditor = std::dynamic_pointer_cast<kivTextObjectPart>(other->myEditor->clone());
        if (myEditor) {
            // The cloned text part has to answer to this elasticker, not to the one it was copied
            // from.
            myEditor->resp = std::static_pointer_cast<drelElastiPlan>(shared_from_this());
            myEditor->singleLineOnly = true;
        }
    }
    placedOnPage = -1;
}

std::string drelElastiPlan::myName() {
    if (quiet) return kivObject::myName() + globPlan::sectionPrefix[zoneIndex(zone)] + "  (QUIET)";
    return kivObject::myName() + planText();
}

std::shared_ptr<uiEditor> drelElastiPlan::hasEditor(const uiEventRef&) {
    if (quiet) return nullptr;
    return myEditor;
}

bool drelElastiPlan::focusGetting(const uiEventRef& ev) {
    if (quiet) return false;
    return kivObject::focusGetting(ev);
}

void drelElastiPlan::styleApply(const uiEventRef& ev, const someParamsRef& request) {
    if (!quiet && myEditor) myEditor->styleApply(ev, request);
}

someParamsRef drelElastiPlan::styleExtract(const uiEventRef& ev, const someParamsRef& into) {
    // Hands back what was passed in, so styles already gathered by the caller are not lost.
    if (quiet || !myEditor) return into;
    return myEditor->styleExtract(ev, into);
}

void drelElastiPlan::nextFrame(const uiEventRef& ev) {
    if (!quiet && myEditor) myEditor->nextFrame(ev);
}
