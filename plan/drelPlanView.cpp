/*
 * Loads, orders, numbers and exports the elastickers laid over a five-column plan. loadContent
 * adds the plan first, at content index 0, so loops that look for elastickers start at 1.
 * sortElastiPlan rebuilds elasINDEX, the ranking that elasticK decodes back into content indices;
 * a change of content or position must be followed by a sort, or ranks lead to the wrong entries.
 * Insertions, removals, drags and their undo therefore end in one, and getNextObject and
 * exportText sort again before they walk the ranks. updateElastiPlaced stands apart from the order
 * and matches entries to the manuscript by identifier.
 */
#include "plan/drelPlanView.h"

#include <algorithm>
#include <cmath>

#include "canvas/ui.h"
#include "canvas/uiEvent.h"
#include "docframe/kivDocuments.h"
#include "docframe/theTools.h"
#include "docframe/undoKIV.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "manuscript/drelEditView.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/core/TextStreams.h"
#include "product/globDrelLook.h"
#include "product/globDrelWait.h"
#include "product/globPlan.h"
#include "product/globDrelTexts.h"
#include "story/drelDocument.h"
#include "text/model/textUtils.h"

drelPlanView::drelPlanView() { backgroundColor = globDrel::tableColor; }

drelPlanViewRef drelPlanView::self() { return std::static_pointer_cast<drelPlanView>(shared_from_this()); }

drelPlanViewRef drelPlanView::make(const ddIDRef& id) {
    drelPlanViewRef v = kivView::make<drelPlanView>(id);
    v->autoCentered = true;
    v->myButtons = uiList::make();
    toolButtonABLERef button = theTools::newBtnForTool("ico NEWELAS", theTools::theElasCreator,
                                                       globDrel::ROtoptoolDisplay, globDrel::MU("ro elas+"));
    uiSpriteRef sprite = button ? button->asToolSprite() : nullptr;
    // With no button to show, an empty sprite takes its place, so myButtons has its entry either
    // way.
    v->myButtons->addBlindly(sprite ? sprite : std::make_shared<uiSprite>());
    return v;
}

kivObjectRef drelPlanView::newAnyObject(const pClassIDRef& code) {
    if (!code) return nullptr;
    if (code->k4 == "mPLA") return drelPlan::make(self());
    if (code->k4 == "mELP") return drelElastiPlan::make(self(), false);
    return nullptr;
}

drelElastiPlanRef drelPlanView::elasAt(int32_t index) const {
    return std::dynamic_pointer_cast<drelElastiPlan>(content->getObjBlindly(index));
}

void drelPlanView::loadContent() {
    backgroundColor = globDrel::tableColor;
    thePlan = nullptr;
    drelPlanViewRef me = self();
    // Stored objects may come in any order, while an elasticker needs thePlan set before active
    // and pSTUFF run on it. They wait here with their stored data until the plan is known.
    std::vector<std::pair<kivObjectRef, ddStuffRef>> others;
    // The first plan is bound at once; the elastickers wait for it.
    auto take = [&](const kivObjectRef& object, const ddStuffRef& stuffOf) {
        if (auto plan = std::dynamic_pointer_cast<drelPlan>(object)) {
            // A second stored plan is dropped: the first one found stays.
            if (thePlan) return;
            thePlan = plan;
            plan->active();
            plan->pSTUFF(stuffOf);
            content->add(plan);
        } else {
            others.emplace_back(object, stuffOf);
        }
        textUtils::yield();
    };
    forEachStoredObject([this](const pClassIDRef& code) { return newAnyObject(code); }, take);
    // Read before a new plan is made, because afterwards thePlan is set in both cases and the
    // choice between keeping and remaking the markers would be lost.
    const bool stored = thePlan != nullptr;
    if (!stored) {
        thePlan = drelPlan::make(me);
        thePlan->active();
        newIDforObject(thePlan);
        content->add(thePlan);
    }
    for (auto& [object, stuffOf] : others) {
        auto e = std::dynamic_pointer_cast<drelElastiPlan>(object);
        if (!e) continue;
        e->thePlan = thePlan;
        e->active();
        e->pSTUFF(stuffOf);
        // A story whose plan went missing keeps the writer's elastickers on
        // the new plan; its markers are made new below.
        if (!stored && e->quiet) continue;
        content->add(e);
        textUtils::yield();
    }
    if (stored) placeSilentFive();
    else addSilentFive();
    sortElastiPlan();
}

void drelPlanView::addSilentFive() {
    if (!thePlan) return;
    // With a width of 750 the markers go to x = -375, -255, -135, 135 and 255, one for each zone
    // from 0 to 4.
    double x = -thePlan->totWidth / 2;
    for (int32_t i = 0; i < drelPlan::kColumns; ++i) {
        auto marker = drelElastiPlan::make(self(), true);
        marker->thePlan = thePlan;
        marker->zone = i;
        marker->prepareNew(x, 0);
        newIDforObject(marker);
        content->add(marker);
        textUtils::yield();
        x += thePlan->colWidth[size_t(i)];
    }
}

void drelPlanView::placeSilentFive() {
    if (!thePlan) return;
    std::array<int32_t, drelPlan::kColumns> edges{};
    double x = -thePlan->totWidth / 2;
    for (int32_t i = 0; i < drelPlan::kColumns; ++i) {
        // The edges come from the plan's present widths and not from the markers' stored
        // positions, so markers follow the columns if the widths have changed since the story was
        // saved.
        edges[size_t(i)] = plat::toInt32(x);
        x += thePlan->colWidth[size_t(i)];
    }
    for (int32_t i = 1; i <= content->uBound(); ++i) {
        drelElastiPlanRef e = elasAt(i);
        if (e && e->quiet) e->prepareNew(edges[size_t(std::clamp(e->zone, 0, drelPlan::kColumns - 1))], 0);
        textUtils::yield();
    }
}

void drelPlanView::sortElastiPlan() {
    const int32_t n = content->uBound();
    if (n < 0) return;
    // The divisor has one digit more than n needs, so an index makes a fraction below 0.1 and
    // cannot spill into the whole part. With n = 12 it is 1000, and index 7 at x = -135 gives the
    // key -134.993.
    decimals2int = std::pow(10.0, double(plat::Len(plat::Str(int64_t(n))) + 1));
    // Each key is the whole part of x with the content index in its
    // fraction. An elasticker standing on a column edge belongs to the
    // column on the left, and its whole x ties with the quiet marker that
    // opens the next column: the keys go section by section (a section's
    // marker first), then by key, so it stays in the section it is numbered in.
    std::vector<std::pair<int32_t, double>> keys(static_cast<size_t>(n));
    for (int32_t i = 1; i <= n; ++i) {
        kivObjectRef o = content->getObjBlindly(i);
        const double x = o && o->loc ? o->loc->x : 0;
        int32_t section = 0;
        // A marker gets an even section and an elasticker the odd one after it: an elasticker of
        // zone 1 gets 3 and sorts before the marker of zone 2, which gets 4, even at the same x.
        if (drelElastiPlanRef e = elasAt(i))
            section = 2 * std::clamp(e->zone, 0, drelPlan::kColumns - 1) + (e->quiet ? 0 : 1);
        keys[size_t(i) - 1] = {section, double(plat::toInt32(x)) + double(i) / decimals2int};
    }
    std::sort(keys.begin(), keys.end());
    elasINDEX.assign(size_t(n), 0);
    for (size_t k = 0; k < keys.size(); ++k) elasINDEX[k] = keys[k].second;
    // elasINDEX must be complete by now, since elasticK reads it. The count k restarts when the
    // zone rises: elastickers in zones 0, 0 and 2 become 1.1, 1.2 and 3.1.
    int32_t u = 0, k = 1;
    for (int32_t j = 0; j < n; ++j) {
        drelElastiPlanRef e = elasAt(elasticK(j));
        if (!e || e->quiet) continue;
        const int32_t z = e->zone;
        if (z > u) {
            u = z;
            k = 1;
        }
        e->number = plat::Str(int64_t(z + 1)) + "." + plat::Str(int64_t(k));
        e->recalcBounds();
        ++k;
    }
}

int32_t drelPlanView::elasticK(int32_t rank) {
    if (rank < 0 || size_t(rank) >= elasINDEX.size()) return -1;
    const double v = elasINDEX[size_t(rank)];
    // floor, unlike truncation, also works left of the origin: -134.993 has the floor -135, which
    // leaves 0.007, and times 1000 that is index 7. Rounding absorbs the floating-point error. The
    // index holds only for the content as it was at the last sort.
    return plat::RoundInt((v - std::floor(v)) * decimals2int);
}

planElastickerABLERef drelPlanView::planElasticker(int32_t index) {
    if (index < 0 || index > content->uBound()) return nullptr;
    return elasAt(index);
}

int32_t drelPlanView::findThisElasID(const ddIDRef& id) {
    // Read from the content itself: the stored list is left as it is.
    if (!id) return -1;
    for (int32_t i = 0; i <= content->uBound(); ++i) {
        kivObjectRef o = content->getObjBlindly(i);
        // The first object with this number settles the answer: if it is not a plan elasticker, as
        // with the plan itself, the result is -1.
        if (o && o->privID && o->privID->no() == id->no())
            return std::dynamic_pointer_cast<drelElastiPlan>(o) ? i : -1;
    }
    return -1;
}

void drelPlanView::viewEntering(const uiEventRef& ev) {
    drelView::viewEntering(ev);
    updateElastiPlaced(ev);
}

void drelPlanView::updateElastiPlaced(const uiEventRef& ev) {
    drelEditViewRef manuscript;
    if (manuscriptOf) manuscript = manuscriptOf(ev);
    else if (auto story = std::dynamic_pointer_cast<drelDocument>(kiv::documentOfEvent(ev)))
        manuscript = std::dynamic_pointer_cast<drelEditView>(story->editView);
    if (!manuscript || !manuscript->elasLIST) return;
    // One number for each manuscript entry, in list order, with 0 for an entry that has no plan
    // link: a position in numbers is then also an index in elasLIST. With 0, 41, 0, 57, plan
    // elasticker 57 finds index 3.
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i <= manuscript->elasLIST->uBound(); ++i) {
        drelElastickerRef m = manuscript->elasAt(i);
        numbers.push_back(m && m->elastiPlanID ? m->elastiPlanID->no() : 0);
    }
    for (int32_t i = 1; i <= content->uBound(); ++i) {
        drelElastiPlanRef e = elasAt(i);
        if (!e) continue;
        const int32_t m = e->privID ? e->privID->no() : 0;
        // An identifier of 0 is never searched, or it would match the entries that have no link.
        auto found = m != 0 ? std::find(numbers.begin(), numbers.end(), m) : numbers.end();
        if (found == numbers.end()) {
            e->prepareJumper();
            continue;
        }
        const int32_t a = int32_t(found - numbers.begin());
        auto page = manuscript->thePage;
        // elasAt(a) cannot be null here: a nonzero number was recorded only for an elasticker that
        // exists.
        e->prepareJumper(a, manuscript, page ? std::static_pointer_cast<uiTextEditor>(page->myEditor) : nullptr,
                         manuscript->elasAt(a)->attach);
    }
}

drelElastiPlanRef drelPlanView::newElasPlanObject(const uiEventRef&, double x, double y) {
    auto e = drelElastiPlan::make(self(), false);
    e->thePlan = thePlan;
    e->prepareNew(x, y);
    newIDforObject(e);
    return e;
}

void drelPlanView::placeNewElastiPlan(const uiEventRef& ev) {
    if (!ev) return;
    auto keep = self();
    // The press is saved first because mouse2world overwrites it in the event. The new elasticker
    // needs the converted position, the editor the original one.
    const double mx = ev->mousex, my = ev->mousey;
    if (ctx) mathAndGraphics::mouse2world(ev, ctx);
    drelElastiPlanRef e = newElasPlanObject(ev, ev->mousex, ev->mousey);
    // The editor reads the press in canvas pixels.
    ev->mousex = mx;
    ev->mousey = my;
    actionInsert(ev, e, globDrel::MU("undoNewEla"));
    selectAndOpenEditor(ev, e, false);
    sortElastiPlan();
}

int32_t drelPlanView::contentObjectInsert(const kivObjectRef& object, int32_t index) {
    // A copy keeps the plan of the story it was copied in, which may be
    // closed by now: it moves, draws and numbers on the plan it lands on.
    if (auto e = std::dynamic_pointer_cast<drelElastiPlan>(object)) e->thePlan = thePlan;
    return drelView::contentObjectInsert(object, index);
}

void drelPlanView::contentPostProcessing(const std::vector<kivObjectRef>& objects, bool inserted) {
    // After a removal only the sort runs, and it closes the gap in the numbers: when 2.2 goes, the
    // former 2.3 becomes 2.2.
    if (inserted) {
        for (const kivObjectRef& o : objects) {
            auto e = std::dynamic_pointer_cast<drelElastiPlan>(o);
            if (!e || !e->cloneLoc) continue;
            // A copy lands 14 above its source once, at its first insertion;
            // its redo puts it back where it was.
            e->cloneLoc->y -= 14;
            e->moveTo(e->cloneLoc->x, e->cloneLoc->y);
            e->cloneLoc = nullptr;
        }
    }
    sortElastiPlan();
}

void drelPlanView::toolSelectDragDuring(const uiEventRef& ev, const bPointRef& start, const bPointRef& current,
                                        double dx, double dy, const kivObjectRef& object) {
    drelView::toolSelectDragDuring(ev, start, current, dx, dy, object);
    sortElastiPlan();
}

undoContextRef drelPlanView::undoDRG(const uiEventRef& ev, const undoDragRef& record) {
    undoContextRef inverse = drelView::undoDRG(ev, record);
    sortElastiPlan();
    return inverse;
}

bool drelPlanView::toolDoubleClicEdit(const uiEventRef& ev) {
    // The inherited edit has the first say. Only when it declines and nothing lies under the
    // pointer is a new elasticker made; the double-click counts as handled in every case.
    if (!drelView::toolDoubleClicEdit(ev) && ev && !ev->sp) placeNewElastiPlan(ev);
    return true;
}

void drelPlanView::recalcBounds() {
    if (!bounds) bounds = bRect::make();
    if (thePlan) bounds->becomes(thePlan->getBounds());
    if (content->uBound() < 0) {
        boundsOfElastis = nullptr;
        return;
    }
    boundsOfElastis = bRect::make();
    // Quiet markers are left out, so boundsOfElastis covers the writer's elastickers alone.
    for (int32_t i = 1; i <= content->uBound(); ++i)
        if (drelElastiPlanRef e = elasAt(i); e && !e->quiet) boundsOfElastis->addRect(e->getBounds());
    bounds->addRect(boundsOfElastis);
}

kivObjectRef drelPlanView::getNextObject(const uiEventRef&, const kivObjectRef& current) {
    sortElastiPlan();
    const int32_t b = int32_t(elasINDEX.size()) - 1;
    if (b <= 0) return thePlan;
    // Starting from the plan, or from an object that has no rank, the search begins at rank 1,
    // because rank 0 is the marker of the first section. With marker, 1.1, marker, 2.1 in ranks 0
    // to 3, going on from 1.1 skips rank 2 and returns 2.1.
    int32_t c = 0;
    if (current && current != thePlan)
        for (int32_t p = 0; p <= b; ++p)
            if (content->getObjBlindly(elasticK(p)) == current) c = p;
    for (int32_t p = c + 1; p <= b; ++p)
        if (drelElastiPlanRef e = elasAt(elasticK(p)); e && !e->quiet) return e;
    trace::put("  après le dernier elastiPlan, jumper dans le plan 5 colonnes");
    return thePlan;
}

std::string drelPlanView::exportText(const uiEventRef& ev) {
    ui::progressRun(-1);
    sortElastiPlan();
    const std::string eol = plat::EndOfLine;
    std::string o = makeExportTXTHeader(ev);
    std::string t;
    // Ranks start at 0, hence i - 1. The sort puts a section's marker ahead of its elastickers, so
    // meeting a quiet one writes the section's name and column text before its numbered lines. t
    // is empty for the first entry only, which puts a blank line before each later section.
    for (int32_t i = 1; i <= content->uBound(); ++i) {
        drelElastiPlanRef e = elasAt(elasticK(i - 1));
        if (!e) continue;
        if (e->quiet) {
            const size_t z = size_t(std::clamp(e->zone, 0, drelPlan::kColumns - 1));
            o += t + globPlan::sectionName[z] + eol;
            std::string c = thePlan ? thePlan->columnText(int32_t(z)) : std::string();
            if (!c.empty()) {
                std::string lines;
                for (char ch : c) {
                    // Each paragraph of a column is indented like the first: "a", CR, "b" comes
                    // out as two lines, each starting with a tab.
                    if (ch == '\r') lines += eol + "\t";
                    else lines += ch;
                }
                o += "\t" + lines + eol;
            }
        } else {
            o += "\t" + e->number + " " + e->planText() + eol;
        }
        t = eol;
    }
    return o;
}

std::string drelPlanView::exportAsTXT(const uiEventRef& ev) { return globDrel::convertEncondingAuto(exportText(ev)); }
