// The view's undoable insertion and removal, and the undo of its records
// (insertions, removals, drags). Every action makes one record, snapshotted
// before anything changes, and registers it through the undo commands, so
// the changed flag follows the saved state.
#include <algorithm>
#include <numeric>

#include "canvas/uiCanvas.h"
#include "docframe/kivView.h"
#include "docframe/undoKIV.h"
#include "docframe/viewActivation.h"
#include "editing/undos.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"
#include "store/ddUtils.h"
#include "store/textHook.h"

namespace {

// Gives the optional hook a turn between objects; with no hook set, the loops run straight
// through.
void undoYield() {
    if (ddUtils::yieldHook) ddUtils::yieldHook();
}

// "New 3 Objects", "Effacer un objet"...
std::string countLabel(size_t count, const char* one, const char* many) {
    if (count == 1) return fileUtils::MU(one);
    return fileUtils::MU(many) + plat::Str(int64_t(count)) + fileUtils::MU("undoObj");
}

}  // namespace

void kivView::actionInsert(const uiEventRef& ev, const kivObjectRef& object, const std::string& label) {
    plat::require(object, "kivView.actionInsert: no object");
    kivViewRef self = std::static_pointer_cast<kivView>(shared_from_this());
    // The flag comes back as wasInsertAction in undoINS(): true makes the undo take the objects
    // out, false makes it put them back.
    auto record = undoInsert::make(self, true);
    record->snapView(ev, self);
    int32_t index = contentObjectInsert(object, -1);
    if (!object->dontSelect) selectAddAlone(object);
    // obj and pos run in parallel: undoINS() pairs entry i of one with entry i of the other, so
    // each object needs its index pushed with it.
    record->obj.push_back(object);
    record->pos.push_back(index);
    record->undoDescription = label.empty() ? fileUtils::MU("undoAddOne") : label;
    undos::doAdd(ev, record);
    contentPostProcessing({object}, true);
}

// One record covers the whole batch, so a single undo takes all its objects out again; an empty
// batch registers nothing.
void kivView::actionInsertMany(const uiEventRef& ev, const std::vector<kivObjectRef>& objects,
                               const std::string& label) {
    if (objects.empty()) return;
    kivViewRef self = std::static_pointer_cast<kivView>(shared_from_this());
    auto record = undoInsert::make(self, true);
    record->snapView(ev, self);
    for (const kivObjectRef& o : objects) {
        plat::require(o, "kivView.actionInsertMany: no object");
        int32_t index = contentObjectInsert(o, -1);
        if (!o->dontSelect) selectAddAlone(o);
        record->obj.push_back(o);
        record->pos.push_back(index);
        undoYield();
    }
    record->undoDescription = label.empty() ? countLabel(objects.size(), "undoAddOne", "undoAdd") : label;
    undos::doAdd(ev, record);
    contentPostProcessing(objects, true);
}

void kivView::actionRemove(const uiEventRef& ev, const kivObjectRef& object, const std::string& label) {
    plat::require(object, "kivView.actionRemove: no object");
    actionRemoveMany(ev, {object}, label.empty() ? fileUtils::MU("undoRemOne") : label);
}

void kivView::actionRemoveMany(const uiEventRef& ev, const std::vector<kivObjectRef>& objects,
                               const std::string& label) {
    if (objects.empty()) return;
    kivViewRef self = std::static_pointer_cast<kivView>(shared_from_this());
    auto record = undoInsert::make(self, false);
    record->snapView(ev, self);
    // Every index is taken before any object leaves.
    for (const kivObjectRef& o : objects) {
        plat::require(o, "kivView.actionRemoveMany: no object");
        // Taken later, the indexes would shift: for objects at 2 and 5, removing the first would
        // make the second read 4. An object not in the content still gets its negative entry,
        // which keeps pos in step with the obj list filled below.
        record->pos.push_back(content->has(o));
        undoYield();
    }
    for (const kivObjectRef& o : objects) {
        contentObjectRemove(o);
        // A removed object leaves the selection too: no later Delete, cut or
        // drag may act on an object that is no longer in the view.
        selection->remove(o);
        o->setSelected(false);
        record->obj.push_back(o);
        undoYield();
    }
    record->undoDescription = label.empty() ? countLabel(objects.size(), "undoRemOne", "undoRem") : label;
    undos::doAdd(ev, record);
    // Runs once the record is registered and the objects are gone, and hands them to
    // undoAddPostProcessing().
    contentRemoveDependances(ev, objects);
    contentPostProcessing(objects, false);
}

// Undoes one record and returns its inverse, which can be passed back here to redo the action. The
// result is null when the record is not one of this view's kinds. The page of the snapshot is set
// before the record's indexes are read or applied.
undoContextRef kivView::undo(const uiEventRef& ev, const undoContextRef& record) {
    auto kept = std::dynamic_pointer_cast<undoKIV>(record);
    if (!kept) return nullptr;
    if (ev && ev->stage) ev->stage->activateEditor(ev, nullptr);
    if (kept->viewInfo) setCurrentPage(kept->viewInfo->pageID);
    if (auto insert = std::dynamic_pointer_cast<undoInsert>(kept)) return undoINS(ev, insert);
    if (auto drag = std::dynamic_pointer_cast<undoDrag>(kept)) return undoDRG(ev, drag);
    return nullptr;
}

// Serves both directions: the inverse carries the opposite flag, so undoing an insertion yields a
// removal record and the other way round.
undoContextRef kivView::undoINS(const uiEventRef& ev, const undoInsertRef& record) {
    plat::require(record, "kivView.undoINS: no record");
    kivViewRef self = std::static_pointer_cast<kivView>(shared_from_this());
    auto inverse = undoInsert::make(self, !record->wasInsertAction);
    inverse->snapREDO(record);
    inverse->undoDescription = record->undoDescription;
    // Only complete pairs are handled, should the two lists differ in length.
    const size_t n = std::min(record->obj.size(), record->pos.size());
    if (record->wasInsertAction) {
        // Each object's index is taken before any of them leaves.
        for (size_t i = 0; i < n; ++i) {
            const kivObjectRef& o = record->obj[i];
            int32_t at = o ? content->has(o) : -1;
            // An object that has already left the content stays out of the inverse, so a redo does
            // not bring it back.
            if (at >= 0) {
                inverse->obj.push_back(o);
                inverse->pos.push_back(at);
            }
            undoYield();
        }
        for (const kivObjectRef& o : inverse->obj) contentObjectRemove(o);
        contentPostProcessing(record->obj, false);
    } else {
        // Back in increasing order of their former indexes, so the former
        // stacking comes back whatever order they were removed in; objects
        // that were not in the content (-1) go to the end, in record order.
        std::vector<size_t> order(n);
        std::iota(order.begin(), order.end(), size_t(0));
        // Lower indexes must go in first, because each one counts the objects below it. With
        // recorded indexes 5, -1 and 2, the order becomes entries 2, 0, 1: the object for 2 goes
        // in, then the one for 5, then the one without a place. Equal keys keep their record
        // order.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            int32_t pa = record->pos[a] < 0 ? INT32_MAX : record->pos[a];
            int32_t pb = record->pos[b] < 0 ? INT32_MAX : record->pos[b];
            return pa < pb;
        });
        for (size_t i : order) {
            const kivObjectRef& o = record->obj[i];
            if (!o) continue;
            inverse->obj.push_back(o);
            // When this inverse is undone in turn, the removal branch reads the indexes afresh
            // from the content; the entry is still needed there, since it counts in the number of
            // pairs.
            inverse->pos.push_back(record->pos[i]);
            contentObjectInsert(o, record->pos[i] < 0 ? -1 : record->pos[i]);
            undoYield();
        }
        contentPostProcessing(record->obj, true);
    }
    kiv::doViewActivate(ev, std::static_pointer_cast<undoKIV>(record));
    return inverse;
}

// Puts dragged objects back at their recorded location and stacking index, while the inverse
// collects the present ones for the redo.
undoContextRef kivView::undoDRG(const uiEventRef& ev, const undoDragRef& record) {
    plat::require(record, "kivView.undoDRG: no record");
    kivViewRef self = std::static_pointer_cast<kivView>(shared_from_this());
    // This is the last index, not the count: the loop below includes it, and an empty record gives
    // -1 and no pass.
    const int32_t n = int32_t(record->obj.size()) - 1;
    auto inverse = undoDrag::make(self);
    inverse->snapREDO(record);
    inverse->snapPrepare(n);
    inverse->undoDescription = record->undoDescription;
    for (int32_t i = 0; i <= n; ++i) {
        const kivObjectRef& o = record->obj[size_t(i)];
        if (!o) continue;
        double cx = o->loc ? o->loc->x : 0, cy = o->loc ? o->loc->y : 0;
        // The present index and location must be captured before the two calls below change them;
        // otherwise the inverse would hold the restored state and a redo would move nothing.
        inverse->snapThis(i, content->has(o), o, cx, cy);
        o->moveTo(record->x[size_t(i)], record->y[size_t(i)]);
        contentObjectReorder(o, record->pos[size_t(i)]);
        undoYield();
    }
    kiv::doViewActivate(ev, std::static_pointer_cast<undoKIV>(record));
    return inverse;
}

void kivView::undoAddPostProcessing(const uiEventRef&, const std::vector<kivObjectRef>&, bool) {}

void kivView::contentRemoveDependances(const uiEventRef& ev, const std::vector<kivObjectRef>& objects) {
    undoAddPostProcessing(ev, objects, false);
}
