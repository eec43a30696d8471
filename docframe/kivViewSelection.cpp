// The view's selection and content list.
#include "docframe/kivView.h"

#include "platform/core/Exceptions.h"
#include "store/ddUtils.h"

namespace {
// The loops below call this once per object, so the hook, when one is set, runs in the middle of a
// selection change; each loop reads uBound() afresh on every pass.
void selectionYield() {
    if (ddUtils::yieldHook) ddUtils::yieldHook();
}
}  // namespace

// The object itself is tested before its containers, so a content object answers for itself, a
// nested one for the container that stands in the content. Null, or a chain that never reaches the
// content, gives null.
kivObjectRef kivView::respConcerned(const kivObjectRef& object) {
    kivObjectRef o = object;
    // Up the containers until an object of the content (a bounded walk: a
    // container chain never loops in a sound store, but a damaged one might).
    for (int guard = 0; o && guard < 10000; ++guard) {
        if (content->has(o) >= 0) return o;
        o = o->container();
    }
    return nullptr;
}

bool kivView::isSomethingThere() { return content->uBound() >= 0; }
bool kivView::isSomethingSelected() { return selection->uBound() >= 0; }

void kivView::selectAdd(const kivObjectRef& object) {
    kivObjectRef r = respConcerned(object);
    if (!r) return;
    // An object that refuses selection only has its flag cleared; the selection list is not
    // touched.
    if (r->dontSelect) {
        r->setSelected(false);
        return;
    }
    selection->add(r);
    r->setSelected(true);
}

void kivView::selectAddAlone(const kivObjectRef& object) {
    // Flags are cleared over the whole content, not just the selection, so a flag set without a
    // list entry goes too.
    for (int32_t i = 0; i <= content->uBound(); ++i) {
        if (kivObjectRef o = content->getObj(i)) o->setSelected(false);
        selectionYield();
    }
    kivObjectRef r = respConcerned(object);
    if (!r) return;
    // Already the only one selected: the list is right, but the loop above cleared the flag, so it
    // is set again.
    if (selection->uBound() == 0 && selection->getObj(0) == r) {
        r->setSelected(true);
        return;
    }
    if (r->dontSelect) {
        selection->removeAll();
        return;
    }
    selection->removeAllBut(r);
    r->setSelected(true);
}

void kivView::selectAll(const uiEventRef& ev) {
    selectClear(ev);
    for (int32_t i = 0; i <= content->uBound(); ++i) {
        // An object of the content answers for itself.
        kivObjectRef r = content->getObj(i);
        if (r && !r->dontSelect) {
            r->setSelected(true);
            selection->addBlindly(r);
        }
        selectionYield();
    }
}

void kivView::selectClear(const uiEventRef&) {
    // Flags go before the list is emptied, since the list is what leads to the flagged objects.
    for (int32_t i = 0; i <= selection->uBound(); ++i) {
        if (kivObjectRef o = selection->getObj(i)) o->setSelected(false);
        selectionYield();
    }
    selection->removeAll();
}

void kivView::selectRemove(const kivObjectRef& object) {
    kivObjectRef r = respConcerned(object);
    if (!r) return;
    selection->remove(r);
    r->setSelected(false);
}

void kivView::selectReplace(const kivListRef& list) {
    // The list may be the selection itself: keep its objects first.
    std::vector<kivObjectRef> chosen;
    if (list)
        for (int32_t i = 0; i <= list->uBound(); ++i)
            if (kivObjectRef o = list->getObj(i)) chosen.push_back(o);
    for (int32_t i = 0; i <= selection->uBound(); ++i) {
        if (kivObjectRef o = selection->getObj(i)) o->setSelected(false);
        selectionYield();
    }
    selection->removeAll();
    for (const kivObjectRef& o : chosen) {
        // Objects are taken as given, with neither the climb to a content object nor the
        // dontSelect test of selectAdd, so the caller has to pass suitable ones.
        o->setSelected(true);
        selection->addBlindly(o);
        selectionYield();
    }
}

void kivView::selectionToFront(const kivListRef& list) { content->orderToFront(list); }

// With an editor the answer is true and the object may be null; without one an object is required.
bool kivView::isThisObjectSelectable(const kivObjectRef& object, const std::shared_ptr<uiEditor>& editor) {
    if (editor) return true;
    plat::require(object, "kivView.isThisObjectSelectable: no object");
    return !object->dontSelect;
}

int32_t kivView::contentObjectInsert(const kivObjectRef& object, int32_t index) {
    plat::require(object, "kivView.contentObjectInsert: no object");
    if (index < 0) {
        content->add(object);
        index = content->uBound();
    } else if (content->has(object) < 0) {
        content->insert(index, object);
    }
    object->active();
    object->myView = std::static_pointer_cast<kivView>(shared_from_this());
    newIDforObject(object);
    contentObjectInsertPostProcessing(object, index);
    return index;
}

int32_t kivView::contentObjectInsertThere(const kivObjectRef& object, double x, double y, int32_t index) {
    index = contentObjectInsert(object, index);
    object->moveTo(x, y);
    return index;
}

void kivView::contentObjectRemove(const kivObjectRef& object) {
    // Runs first, while the object is still in the content, and is called even for null.
    contentObjectRemovePreProcessing(object);
    if (object) content->remove(object);
}

void kivView::contentObjectReorder(const kivObjectRef& object, int32_t index) {
    plat::require(object, "kivView.contentObjectReorder: no object");
    content->remove(object);
    // The index counts after the removal: in A B C D, moving A to 2 gives B C A D. A negative
    // index puts the object last.
    content->insert(index < 0 ? content->uBound() + 1 : index, object);
    object->myView = std::static_pointer_cast<kivView>(shared_from_this());
}
