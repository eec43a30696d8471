/*
 * Changes text styles by a round trip through one shared request, and fills or measures from
 * object lists. A style change empties styleQuery, has the view of the event's canvas extract into
 * it, sets keys and hands the same request to styleApply. What styleQuery holds therefore lasts
 * only until the next style change.
 */
#include "docframe/kivHelpers.h"

#include "canvas/uiCanvas.h"
#include "docframe/kivView.h"
#include "platform/core/Exceptions.h"
#include "store/ddUtils.h"

namespace kiv {

someParamsRef styleQuery = std::make_shared<someParams>();

namespace {

// The current view's style, as a request of which the caller changes keys.
kivViewRef currentStyle(const uiEventRef& ev) {
    if (!ev || !ev->stage) return nullptr;
    auto view = std::dynamic_pointer_cast<kivView>(ev->stage->theDocument);
    if (!view) return nullptr;
    if (!styleQuery) styleQuery = std::make_shared<someParams>();
    styleQuery->Clear();
    styleQuery = view->styleExtract(ev, styleQuery);
    return view;
}

}  // namespace

void toggleSomeStyle(const uiEventRef& ev, const std::string& key) {
    kivViewRef view = currentStyle(ev);
    if (!view) return;
    bool now = styleQuery->thisAsBoolean(key);
    styleQuery->setValue(key, !now);
    view->styleApply(ev, styleQuery);
}

void toggleNoStyle(const uiEventRef& ev) {
    kivViewRef view = currentStyle(ev);
    if (!view) return;
    for (const char* key : {"bold", "italic", "underline"}) styleQuery->setValue(key, false);
    view->styleApply(ev, styleQuery);
}

void fillIDlist(const ddArrayRef& ids, const kivListRef& objects, bool keep) {
    plat::require(ids, "kiv.fillIDlist: no identifier list");
    // Emptied before the objects are looked at, so a null object list leaves an empty result, not
    // the old identifiers.
    ids->empty();
    if (!objects) return;
    for (int32_t i = 0; i <= objects->uBound(); ++i) {
        auto o = std::dynamic_pointer_cast<kivObject>(objects->get(i));
        if (o) {
            ddIDRef id = o->pID();
            // Objects with the identifiers 5, none and 7 give three entries with keep, and just 5
            // and 7 without it. Elements that are no kivObject are left out either way.
            if (keep)
                ids->append(id);
            else if (id && id->no() != 0)
                ids->append(id->no());
        }
        // uBound is read again on each pass, so the loop follows a list whose length changes while
        // the hook runs.
        if (ddUtils::yieldHook) ddUtils::yieldHook();
    }
}

bRectRef getMinBoundsOf(const kivListRef& objects) {
    bRectRef r = bRect::make();
    if (objects)
        for (int32_t i = 0; i <= objects->uBound(); ++i)
            if (kivObjectRef o = objects->getObjBlindly(i)) r->addRect(o->getBounds());
    r->normalize();
    return r;
}

}  // namespace kiv
