// The view's clipboard commands on its selected objects: cut, copy, paste,
// duplicate and clear (delete), each change one undo record; objects travel
// as clones through the one internal clipboard, with their offsets from the
// selection's centre, and are pasted only into a view of the same kind.
#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "docframe/docHooks.h"
#include "docframe/kivHelpers.h"
#include "docframe/kivView.h"
#include "docframe/undoKIV.h"
#include "editing/bClipboard.h"
#include "editing/undos.h"
#include "foundation/trace.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "store/ddUtils.h"
#include "store/textHook.h"

namespace {

// Runs the installed hook, if there is one. The commands call it after each object, and since a
// hook may change the selection or the clipboard, their loops walk vectors of their own.
void clipboardYield() {
    if (ddUtils::yieldHook) ddUtils::yieldHook();
}

// Joins the key's text, the count and the text of "undoObj?" with no separator added here, so any
// spacing must be in the texts themselves.
std::string objectsLabel(const char* key, size_t count) {
    return fileUtils::MU(key) + plat::Str(int64_t(count)) + fileUtils::MU("undoObj?");
}

void dropFocus(const uiEventRef& ev) {
    if (ev && ev->stage) ev->stage->activateEditor(ev, nullptr);
}

// The selected objects, held for the length of a command.
std::vector<kivObjectRef> selected(const kivListRef& selection) {
    // uBound() is the last index, not the count: -1 for an empty selection gives an empty vector,
    // and null entries are skipped, so callers need no null test.
    std::vector<kivObjectRef> objects;
    for (int32_t i = 0; i <= selection->uBound(); ++i)
        if (kivObjectRef o = selection->getObj(i)) objects.push_back(o);
    return objects;
}

// Takes back what a paste or a duplicate had put in before one of its
// objects refused to come in: the command inserts everything or nothing.
void withdrawInserted(kivView& view, const uiEventRef& ev, const std::vector<kivObjectRef>& objects) {
    // The object that refused is already in the list but may never have reached the content, so
    // only those that has() finds are removed. The selection ends up empty, not as it was before
    // the command.
    for (const kivObjectRef& o : objects)
        if (o && view.content->has(o) >= 0) view.contentObjectRemove(o);
    view.selectClear(ev);
    view.contentCloning.clear();
    view.contentPostProcessing(objects, false);
}

// An object without a location counts as standing at 0, so the commands need no test of their own.
double locX(const kivObjectRef& o) { return o->loc ? o->loc->x : 0; }
double locY(const kivObjectRef& o) { return o->loc ? o->loc->y : 0; }

}  // namespace

// Opens the clipboard for this view: emptied, then the view's code, number
// and a copy of its transform noted.
static void openFor(const bClipboardRef& clip, kivView& view) {
    clip->open();
    clip->cViewCode = view.codeOfView;
    clip->cViewID = view.pID();
    clip->cViewCtx = view.ctx ? bGContext::make() : nullptr;
    if (clip->cViewCtx) clip->cViewCtx->becomes(view.ctx);
}

// Leaves the clipboard open and without objects; filling and closing it is up to the caller.
void kivView::clipOpen() {
    if (kiv::theClipboard) openFor(kiv::theClipboard, *this);
}

void kivView::clipCopy(const uiEventRef&) {
    if (selection->uBound() < 0 || !kiv::theClipboard) return;
    contentClonePrepare();
    openFor(kiv::theClipboard, *this);
    bRectRef all = kiv::getMinBoundsOf(selection);
    // Offsets are taken from the centre of the whole selection, so the objects keep their
    // arrangement wherever they are pasted. With the centre at x 100, an object at x 80 is stored
    // as -20.
    const double cx = all ? all->centerX() : 0, cy = all ? all->centerY() : 0;
    for (const kivObjectRef& o : selected(selection)) {
        kivObjectRef c = o->clone();
        // Each original is paired with its clone while the loop runs; the pairs are dropped by
        // contentCloneUpdate() once all clones exist.
        contentCloneRegister(o, c);
        kiv::theClipboard->cObj.push_back(plat::Variant(c));
        kiv::theClipboard->cX.push_back(plat::toInt32(locX(o) - cx));
        kiv::theClipboard->cY.push_back(plat::toInt32(locY(o) - cy));
        clipboardYield();
    }
    contentCloneUpdate();
    kiv::theClipboard->close();
}

void kivView::clipCut(const uiEventRef& ev) {
    if (selection->uBound() < 0 || !kiv::theClipboard) return;
    kivViewRef self = std::static_pointer_cast<kivView>(shared_from_this());
    contentClonePrepare();
    // False marks a record of objects taken out, as in clear; paste and duplicate pass true for
    // objects put in. The view is snapped before anything changes.
    auto record = undoInsert::make(self, false);
    record->snapView(ev, self);
    openFor(kiv::theClipboard, *this);
    bRectRef all = kiv::getMinBoundsOf(selection);
    const double cx = all ? all->centerX() : 0, cy = all ? all->centerY() : 0;
    const std::vector<kivObjectRef> objects = selected(selection);
    for (const kivObjectRef& o : objects) {
        kivObjectRef c = o->clone();
        record->obj.push_back(o);
        // Positions are read before any object is removed, so they all refer to the content as it
        // was: objects at 2 and 5 are recorded as 2 and 5, not 2 and 4.
        record->pos.push_back(content->has(o));
        contentCloneRegister(o, c);
        kiv::theClipboard->cObj.push_back(plat::Variant(c));
        kiv::theClipboard->cX.push_back(plat::toInt32(locX(o) - cx));
        kiv::theClipboard->cY.push_back(plat::toInt32(locY(o) - cy));
        clipboardYield();
    }
    contentCloneUpdate();
    // The cut objects leave the view: no editor of theirs keeps the keys.
    dropFocus(ev);
    // Removal comes only after every clone has been made, so a clone that fails leaves the content
    // whole.
    removeRecordedObjects(ev, objects, record, "undoObCut");
    kiv::theClipboard->close();
}

void kivView::clipPaste(const uiEventRef& ev) {
    bClipboardRef clip = kiv::theClipboard;
    if (!clip) return;
    // Objects of another kind of view are never inserted here: clipPasteSpecial() gets the chance
    // to handle them, and a false answer ends in a beep.
    if (clip->cViewCode != codeOfView) {
        if (!clipPasteSpecial(ev)) ui::beepError();
        return;
    }
    contentClonePrepare();
    if (clip->cObj.empty()) return;
    dropFocus(ev);
    kivViewRef self = std::static_pointer_cast<kivView>(shared_from_this());
    auto record = undoInsert::make(self, true);
    record->snapView(ev, self);
    const double w = ev && ev->stage ? ev->stage->Width() : 0, h = ev && ev->stage ? ev->stage->Height() : 0;
    // A missing transform counts as no scroll at zoom 1, and a zoom of 0 is taken as 1 because the
    // next line divides by it.
    const double sx = ctx ? ctx->sx : 0, sy = ctx ? ctx->sy : 0, z = ctx && ctx->z != 0 ? ctx->z : 1;
    // The paste point is the middle of the stage's width and a third down its height, turned into
    // content units. With w 800, sx 100 and z 2, ax is (400 - 100) / 2 = 150, so a stored offset
    // of -20 lands at x 130.
    const double ax = (w / 2 - sx) / z, ay = (h / 3 - sy) / z;
    selectClear(ev);
    std::vector<kivObjectRef> objects;
    // The clipboard's lists are read from copies: a hook may open it.
    const std::vector<plat::Variant> sources = clip->cObj;
    const std::vector<int32_t> xs = clip->cX, ys = clip->cY;
    try {
        // The three lists run in parallel, and the loop stops at the end of the shortest.
        for (size_t i = 0; i < sources.size() && i < xs.size() && i < ys.size(); ++i) {
            auto s = sources[i].objectAs<kivObject>();
            if (!s) continue;
            // The clipboard's object is cloned again, so it never enters a view itself and can be
            // pasted any number of times.
            kivObjectRef c = s->clone();
            // Listed before the insertion, so that withdrawInserted() also looks at an object
            // whose insertion throws halfway.
            objects.push_back(c);
            contentCloneRegister(s, c);
            const int32_t k = contentObjectInsertThere(c, ax + xs[i], ay + ys[i], -1);
            selectAdd(c);
            record->obj.push_back(c);
            record->pos.push_back(k);
            clipboardYield();
        }
    } catch (...) {
        withdrawInserted(*this, ev, objects);
        throw;
    }
    contentCloneUpdate();
    record->undoDescription = objectsLabel("undoObPas", record->obj.size());
    // The record is added only after the whole loop has succeeded; a paste that was withdrawn
    // leaves no undo step.
    undos::doAdd(ev, record);
    contentPostProcessing(objects, true);
    if (ev && ev->stage) mustRedraw(ev, 0);
}

// Works without the clipboard, whose content stays as it was.
void kivView::clipDuplicate(const uiEventRef& ev) {
    if (selection->uBound() < 0) return;
    contentClonePrepare();
    const double z = ctx && ctx->z != 0 ? ctx->z : 1;
    dropFocus(ev);
    kivViewRef self = std::static_pointer_cast<kivView>(shared_from_this());
    auto record = undoInsert::make(self, true);
    record->snapView(ev, self);
    struct Entry {
        kivObjectRef clone;
        int32_t x, y;
    };
    // All clones and their places are gathered first, while the selection is still intact; it is
    // then cleared and refilled with the clones.
    std::vector<Entry> holder;
    for (const kivObjectRef& o : selected(selection)) {
        kivObjectRef c = o->clone();
        contentCloneRegister(o, c);
        holder.push_back({c, plat::toInt32(locX(o)), plat::toInt32(locY(o))});
        clipboardYield();
    }
    contentCloneUpdate();
    selectClear(ev);
    // The shift is 32 units on screen at any zoom: at zoom 2 it is 16 content units, at zoom 0.5
    // it is 64.
    const double d = 32 / z;
    std::vector<kivObjectRef> objects;
    try {
        for (const Entry& e : holder) {
            objects.push_back(e.clone);
            const int32_t k = contentObjectInsertThere(e.clone, e.x + d, e.y + d, -1);
            selectAdd(e.clone);
            record->obj.push_back(e.clone);
            record->pos.push_back(k);
            clipboardYield();
        }
    } catch (...) {
        withdrawInserted(*this, ev, objects);
        throw;
    }
    record->undoDescription = objectsLabel("undoObDup", record->obj.size());
    undos::doAdd(ev, record);
    undoAddPostProcessing(ev, objects, true);
    contentPostProcessing(objects, true);
    if (ev && ev->stage) mustRedraw(ev, 0);
}

// Goes the way of cut, but makes no clones and leaves the clipboard alone.
void kivView::clipClear(const uiEventRef& ev) {
    if (selection->uBound() < 0) return;
    dropFocus(ev);
    kivViewRef self = std::static_pointer_cast<kivView>(shared_from_this());
    auto record = undoInsert::make(self, false);
    record->snapView(ev, self);
    const std::vector<kivObjectRef> objects = selected(selection);
    for (const kivObjectRef& o : objects) {
        record->obj.push_back(o);
        record->pos.push_back(content->has(o));
    }
    removeRecordedObjects(ev, objects, record, "undoObCle");
}

// The shared end of cut and clear. The record must already hold the objects and their positions,
// since after the removal has() can no longer tell where they were.
void kivView::removeRecordedObjects(const uiEventRef& ev, const std::vector<kivObjectRef>& objects,
                                    const undoInsertRef& record, const char* labelKey) {
    for (const kivObjectRef& o : objects) {
        contentObjectRemove(o);
        clipboardYield();
    }
    selectClear(ev);
    record->undoDescription = objectsLabel(labelKey, record->obj.size());
    undos::doAdd(ev, record);
    contentRemoveDependances(ev, objects);
    contentPostProcessing(objects, false);
    if (ev && ev->stage) mustRedraw(ev, 0);
}

bool kivView::clipPasteSpecial(const uiEventRef&) { return false; }

// Drops pairs left by an earlier command that stopped before its update.
void kivView::contentClonePrepare() { contentCloning.clear(); }

void kivView::contentCloneRegister(const kivObjectRef& copied, const kivObjectRef& clone) {
    if (copied) contentCloning[copied] = clone;
}

// Ends the pairing: from here on contentCloneReplace() gives back whatever it is handed.
void kivView::contentCloneUpdate() {
    trace::put("contentCloneUpdate() .. here's goes the code to re-link clones with clone siblings");
    contentCloning.clear();
}

// Answers the clone registered for the object, or the object itself when it has none; null comes
// back as null.
kivObjectRef kivView::contentCloneReplace(const kivObjectRef& object) {
    auto it = object ? contentCloning.find(object) : contentCloning.end();
    return it == contentCloning.end() ? object : it->second;
}
