// The manuscript view's elastickers: their list in step with the content,
// their shift or removal after each edit of the story text, their text
// order and the column of their margin labels.
#include <algorithm>
#include <cmath>

#include "canvas/uiEvent.h"
#include "docframe/kivTextEditor.h"
#include "docframe/theTools.h"
#include "editing/undos.h"
#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "manuscript/drelEditView.h"
#include "manuscript/undoElasMove.h"
#include "docframe/viewActivation.h"
#include "canvas/uiCanvas.h"
#include "editing/undoStack.h"
#include "editing/bEContext.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "product/globDrelTexts.h"
#include "product/globElastikers.h"
#include "text/model/textUtils.h"

// The cast is unchecked, so elasLIST may hold nothing but elastickers; elastickerInserted keeps
// that rule by testing the type before it adds.
drelElastickerRef drelEditView::elasAt(int32_t index) const {
    return std::static_pointer_cast<drelElasticker>(elasLIST->getBlindly(index));
}

// Being in the text means being in elasLIST, whatever position the elasticker still carries. One
// that was picked up keeps its object but has left the list.
bool drelEditView::inText(const drelElastickerRef& elasticker) const {
    return elasticker && elasLIST->has(elasticker) >= 0;
}

drelElastickerRef drelEditView::newElastickerObject(const uiEventRef&, const textLocatorRef& locator) {
    drelElastickerRef e = drelElasticker::make(self());
    e->prepareNew(thePage, locator);
    newIDforObject(e);
    return e;
}

// The menu is marked for a new preparation on each change, also when nullptr clears the floating
// elasticker.
void drelEditView::setFloatSticker(const drelElastickerRef& elasticker) {
    prepMenuNeeded = true;
    privfloatSticker = elasticker;
}

// ---- Picking up and sticking

void drelEditView::pickUpElasticker(const uiEventRef& ev, const drelElastickerRef& e) {
    if (!e || !inText(e)) return;
    auto keep = self();
    auto record = undoElasMove::make(std::static_pointer_cast<kivView>(keep));
    // The view's state is taken before anything is removed, so that the record describes the
    // moment before the pick-up.
    record->snapView(ev, keep);
    // The press on the box has taken the keyboard from the text: the undo
    // and the redo give it back to the text, with its caret.
    if (!record->editCtx && thePage && thePage->myEditor) record->editCtx = bEContext::make(thePage->myEditor);
    record->elasticker = e;
    // The position has to be read while the elasticker is still in the text. The record's "to" is
    // left alone here: 0 there marks an elasticker that is off the text, and stickElasticker looks
    // for that value.
    record->from = e->position();
    record->undoDescription = globDrel::MU("delElas");
    contentObjectRemove(e);
    selection->remove(e);
    undos::doAdd(ev, record);
    contentPostProcessing({e}, false);
    // Held weakly: once the undo stack drops the record, the lock in stickElasticker yields null
    // and the stick becomes a step of its own.
    pendingPickUp = record;
    toolForce(ev, theTools::theElasticker);
    setFloatSticker(e);
}

void drelEditView::stickElasticker(const uiEventRef& ev, const drelElastickerRef& e, const textLocatorRef& at) {
    if (!e) return;
    auto keep = self();
    undoElasMoveRef pick = pendingPickUp.lock();
    // Forgotten on both paths below, so one pick-up can be completed by one stick at most.
    pendingPickUp.reset();
    undoStackRef stack;
    undoDocumentABLERef d = undos::documentOf(ev);
    if (d) stack = d->undoMem();
    // The pick-up still the newest step: the stick completes it.
    if (pick && pick->elasticker == e && pick->to == 0 && !inText(e) && stack && !stack->undoStack_.empty() &&
        stack->undoStack_.back() == pick) {
        // Stuck first, since the record's "to" is read from the position this gives. No new step
        // is pushed: the pick-up's record is changed in place, so a pick-up at 12 and a stick at
        // 40 end as one move from 12 to 40.
        e->stickOnPage(at);
        pick->to = e->position();
        pick->undoDescription = globDrel::MU("undoApplEla");
        contentObjectInsert(e, -1);
        contentPostProcessing({e}, true);
        // Saved while it was floating: the story now differs from its file.
        if (stack->isAtSavedState()) {
            stack->forgetSavedState();
            d->setChanged(true);
        }
        return;
    }
    e->stickOnPage(at);
    actionInsert(ev, e, globDrel::MU("undoApplEla"));
}

// Serves undo and redo alike, because the record it returns has its two ends swapped. A move from
// 12 to 40 is undone by going to 12, and its inverse, from 40 to 12, goes back to 40. A pick-up
// not yet stuck has "to" 0, so its inverse has "from" 0 and takes the elasticker off the text
// again.
undoContextRef drelEditView::undo(const uiEventRef& ev, const undoContextRef& record) {
    auto move = std::dynamic_pointer_cast<undoElasMove>(record);
    if (!move) return drelView::undo(ev, record);
    if (!move->elasticker) return nullptr;
    auto keep = self();
    if (ev && ev->stage) ev->stage->activateEditor(ev, nullptr);
    auto inverse = undoElasMove::make(std::static_pointer_cast<kivView>(keep));
    inverse->snapREDO(move);
    inverse->undoDescription = move->undoDescription;
    inverse->elasticker = move->elasticker;
    inverse->from = move->to;
    inverse->to = move->from;
    const drelElastickerRef& e = move->elasticker;
    if (move->from == 0) {
        if (inText(e)) {
            contentObjectRemove(e);
            contentPostProcessing({e}, false);
        }
    } else {
        // The position is set before the insertion, so that the sort which follows the content
        // change already sees it. An elasticker still in the text only needs the new order.
        e->attach->setCH(move->from);
        if (inText(e)) {
            sortElastickers();
        } else {
            contentObjectInsert(e, -1);
            contentPostProcessing({e}, true);
        }
    }
    kiv::doViewActivate(ev, std::static_pointer_cast<undoKIV>(move));
    return inverse;
}

// ---- Content hooks

void drelEditView::elastickerInserted(const kivObjectRef& object) {
    auto e = std::dynamic_pointer_cast<drelElasticker>(object);
    if (!e) return;
    // Added at the end: the index in elasLIST is the joining order, which decides between
    // elastickers at the same position.
    elasLIST->add(e);
    // An elasticker coming back into the text (the undo of its pick-up) is no
    // longer waiting to be stuck.
    if (e == privfloatSticker) {
        setFloatSticker(nullptr);
        // The content hook is given no event, hence the nullptr.
        toolForce(nullptr, theTools::theEditing);
    }
}

void drelEditView::elastickerRemoving(const kivObjectRef& object) {
    if (auto e = std::dynamic_pointer_cast<drelElasticker>(object)) elasLIST->remove(e);
}

void drelEditView::elastickersAfterChange() {
    sortElastickers();
    // With no elasticker left the page must not draw the last ones again.
    if (elasLIST->uBound() < 0) placeElastickers();
}

void drelEditView::scrollTo(const uiEventRef& ev, int32_t sx, int32_t sy, bool flag) {
    // The scroll comes first, because the labels are placed from the vertical offset it sets.
    drelView::scrollTo(ev, sx, sy, flag);
    sortElastickers();
}

// ---- Following an edit

std::vector<std::pair<std::weak_ptr<drelElasticker>, int32_t>> drelEditView::elasPlacesNow() const {
    std::vector<std::pair<std::weak_ptr<drelElasticker>, int32_t>> r;
    for (int32_t i = 0; i <= elasLIST->uBound(); ++i)
        if (drelElastickerRef e = elasAt(i)) r.emplace_back(e, e->position());
    return r;
}

void drelEditView::journalPlaces(const undoContextRef& record,
                                 const std::vector<std::pair<std::weak_ptr<drelElasticker>, int32_t>>& places) {
    if (!record) return;
    // Records gone from both stacks take their places with them.
    std::erase_if(elasJournal, [](const elasPlaces& p) { return p.record.expired(); });
    elasJournal.push_back({record, places});
}

// The pointer leads into elasJournal and is good only until the next journalPlaces, which may
// erase or move entries. An expired entry locks to null and so can't match a record.
const drelEditView::elasPlaces* drelEditView::journalOf(const undoContextRef& record) const {
    if (!record) return nullptr;
    for (const elasPlaces& p : elasJournal)
        if (p.record.lock() == record) return &p;
    return nullptr;
}

void drelEditView::internalChange(const uiEventRef& ev, const plat::Variant& value) {
    auto sender = value.objectAs<drelPage>();
    if (!sender || sender != thePage || elasLIST->uBound() < 0) return;
    auto keep = self();
    textPresenterRef text = thePage->story();
    if (!text) return;
    if (replaying) {
        // Taken before any position is changed, as these are the places the inverse record will
        // need. A replayed record without a journal entry goes on to the shift rule below.
        replayPlaces = elasPlacesNow();
        if (const elasPlaces* known = journalOf(replaying)) {
            for (const auto& [weak, position] : known->places)
                if (drelElastickerRef e = weak.lock(); e && elasLIST->has(e) >= 0) e->attach->setCH(position);
            if (!undos::undoDUOinProgress) sortElastickers();
            mustRedraw(ev, 0);
            return;
        }
    } else if (auto editor = std::dynamic_pointer_cast<kivTextEditor>(thePage->myEditor)) {
        // The record of this edit: the editor's open typing record, else the
        // newest of the document's stack.
        undoContextRef record;
        if (editor->cancel && editor->cancel->registered && (editor->cancel->added || editor->cancel->deled))
            record = editor->cancel;
        else if (undoDocumentABLERef d = undos::documentOf(ev); d && d->undoMem() && !d->undoMem()->undoStack_.empty())
            record = d->undoMem()->undoStack_.back();
        // Only the first edit of a record files its places. A run of typing shares one record, so
        // its undo returns to the places before the first keystroke.
        if (record && !journalOf(record)) journalPlaces(record, elasPlacesNow());
    }
    const int32_t start = text->touchedCHARS[0];
    const int32_t removed = text->touchedCHARS[1];
    const int32_t inserted = text->touchedCHARS[2];
    // With start 10, 5 characters removed and 2 inserted, end is 15: an elasticker at 10 stays,
    // one at 12 leaves, and one at 15 moves to 12.
    const int32_t end = removed != 0 ? start + removed : 0;
    std::vector<kivObjectRef> leaving;
    // The sort keys and the ranks of the last sort (a yield could let the
    // lists change under the loop).
    const std::vector<double> keys = elasINDEX;
    std::vector<drelElastickerRef> ranked;
    for (size_t r = 0; r < keys.size(); ++r) {
        const int32_t i = elasticK(int32_t(r));
        ranked.push_back(i >= 0 && i <= elasLIST->uBound() ? elasAt(i) : nullptr);
    }
    for (size_t r = 0; r < keys.size(); ++r) {
        // The floor drops the tie-breaking fraction and leaves the position as of the last sort.
        // The shift below works on the live position, so elasINDEX must match the positions when
        // an edit arrives.
        const double p = std::floor(keys[r]);
        const drelElastickerRef& e = ranked[r];
        if (!e) continue;
        if (p <= start) {
            // Before or at the edit's start: it stays before what came in.
        } else if (removed >= 2 && p < end) {
            leaving.push_back(e);
        } else {
            e->attach->setCH(e->attach->ch + inserted - removed);
        }
        textUtils::yield();
    }
    if (!undos::undoDUOinProgress) {
        if (leaving.empty()) {
            sortElastickers();
        } else {
            const size_t n = leaving.size();
            const std::string label = n == 1 ? globDrel::MU("delElas")
                                             : globDrel::MU("delElas1") + plat::Str(int64_t(n)) +
                                                   globDrel::MU("delElas2");
            // The edit's pending typing record ends here: keystrokes after
            // the merge make a record of their own, not one buried inside it.
            if (auto editor = std::dynamic_pointer_cast<kivTextEditor>(thePage->myEditor))
                editor->cancelClose(ev, 0);
            // The removal is a step of its own until doMerge joins it to the edit's, so nothing
            // may be added to the stack between the two calls.
            actionRemoveMany(ev, leaving, label);
            undos::doMerge(ev);
        }
    }
    mustRedraw(ev, 0);
}

// ---- Text order

void drelEditView::sortElastickers() {
    const int32_t k = elasLIST->uBound();
    if (k < 0) return;
    // Each key is the position plus the list index as a fraction. With 13 elastickers k is 12, the
    // divisor is 1000, and index 7 at position 250 gives 250.007. The extra digit keeps the
    // fraction below 0.1, so it never reaches the next position.
    decimals2intElas = std::pow(10.0, double(plat::Len(plat::Str(int64_t(k))) + 1));
    elasINDEX.assign(size_t(k) + 1, 0);
    for (int32_t i = 0; i <= k; ++i) {
        drelElastickerRef e = elasAt(i);
        elasINDEX[size_t(i)] = double(e ? e->position() : 0) + double(i) / decimals2intElas;
        textUtils::yield();
    }
    std::sort(elasINDEX.begin(), elasINDEX.end());
    placeElastickers();
}

int32_t drelEditView::elasticK(int32_t rank) const {
    if (rank < 0 || size_t(rank) >= elasINDEX.size()) return -1;
    const double v = elasINDEX[size_t(rank)];
    // Recovers the list index from the key's fraction: 250.007 gives 7. Rounding is needed because
    // the subtraction is inexact and could fall just under the whole number.
    return plat::RoundInt((v - std::floor(v)) * decimals2intElas);
}

drelEditView::labelsPlace drelEditView::labelsPlaceNow() const {
    // Without a context, or with a zoom of 0, the zoom counts as 1.
    return {height, ctx ? ctx->sy : 0, ctx && ctx->z != 0 ? ctx->z : 1};
}

void drelEditView::drawVisible(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    // An empty labelsPlacedFor differs from any place, so the first drawing places the labels.
    // Printing leaves them where the screen has them.
    if (view && !view->forPrinting && elasLIST && elasLIST->uBound() >= 0 && labelsPlacedFor != labelsPlaceNow())
        placeElastickers();
    drelView::drawVisible(ev, view, finder);
}

void drelEditView::placeElastickers() {
    // The list and its sort keys can differ in length between an insertion and the next sort; the
    // shorter one sets the limit.
    const int32_t k = std::min(elasLIST->uBound(), int32_t(elasINDEX.size()) - 1);
    bagOfLocator.clear();
    bagOfElas.clear();
    // Noted before the early return, so that drawVisible doesn't try again at each drawing while
    // there is no page.
    labelsPlacedFor = labelsPlaceNow();
    if (k < 0 || !thePage) return;
    const double W = thePage->maxWidth;
    const double lw = W * globElastikers::siderWratio;
    const double h = globElastikers::siderH;
    const double m = globElastikers::marg;
    // The page is centred on x = 0, so its left edge is at -W / 2; the column ends
    // distanceFromPage short of it.
    const double x = -W / 2 - globElastikers::distanceFromPage - lw;
    const double mid = mathAndGraphics::pix2worldValue(double(height / 2), labelsPlacedFor->sy, labelsPlacedFor->z);
    const double y0 = mid - (double(k) * (h + m) - m) / 2 + deltaElastickers;
    for (int32_t r = 0; r <= k; ++r) {
        const int32_t i = elasticK(r);
        if (i < 0 || i > elasLIST->uBound()) continue;
        drelElastickerRef e = elasAt(i);
        e->reset(x, y0 + double(r) * (h + m), lw, h);
        // The two bags are filled in step: the same index gives an elasticker and its locator, in
        // text order.
        bagOfLocator.push_back(e->attach);
        bagOfElas.push_back(e);
        textUtils::yield();
    }
}
