// The keys a view answers when no editor takes them: Tab (Shift-Tab) to the next (previous)
// editable object, Return in and out of the selected object's editor,
// Escape, Delete, the scrolling digits and page keys (with a text editor
// holding the keyboard, the page keys move its caret by the visible band), the space bar, and
// the three diagnostic dumps to the trace log.
#include <algorithm>
#include <vector>

#include "canvas/uiCanvas.h"
#include "docframe/kivDocuments.h"
#include "docframe/kivView.h"
#include "docframe/theTools.h"
#include "docframe/globDrelView.h"
#include "editing/uiEditor.h"
#include "editing/uiTextEditor.h"
#include "platform/base/Strings.h"

bool kivView::keyDown(const uiEventRef& ev, const std::string& key) {
    const int32_t code = key.empty() ? 0 : plat::Asc(key);
    switch (code) {
        case 9: return keyDown09tab(ev, key, code);
        case 10:
        case 13: return keyDown1013return(ev, key, code);
        case 8:
        case 127: return keyDown08127delete(ev, key, code);
        case 27: return keyDown27esc(ev, key, code);
        case 1:
        case 4:
        case 11:
        case 12: return keyDown1_4_11_12scroll(ev, key, code);
        case 32: return keyDown32space(ev, key, code);
        case 46:
            if (privID)
                if (ddDepotRef store = privID->dd()) store->dump();
            return true;
        case 58:
            content->dump("  ");
            return true;
        case 59:
            if (kivObjectRef first = selection->uBound() >= 0 ? selection->getObj(0) : nullptr) first->dump("");
            return true;
        default: break;
    }
    if (code >= 48 && code <= 57) return keyDown48to57numbers(ev, key, code);
    return keyDownUnmanaged(ev, key, code);
}

bool kivView::keyDown09tab(const uiEventRef& ev, const std::string&, int32_t) {
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    kivObjectRef next;
    if (focusABLERef focused = canvas ? canvas->theEditor : nullptr) {
        auto editor = std::dynamic_pointer_cast<uiEditor>(focused);
        auto owner = editor ? std::dynamic_pointer_cast<kivObject>(editor->owner()) : nullptr;
        if (!owner) return false;
        next = ev->shiftDown ? getPreviousObject(ev, owner) : getNextObject(ev, owner);
    } else {
        next = ev && ev->shiftDown ? getPreviousObject(ev, nullptr) : getNextObject(ev, nullptr);
    }
    if (canvas) canvas->activateEditor(ev, nullptr);
    selectClear(ev);
    if (!next) return false;
    selectAndOpenEditor(ev, next, true);
    if (canvas) mustRedraw(ev, 0);
    return true;
}

kivObjectRef kivView::getPreviousObject(const uiEventRef& ev, const kivObjectRef& object) {
    // The view's Tab order, walked from its start until it ends or comes
    // round again.
    constexpr size_t kLongest = 100000;
    std::vector<kivObjectRef> order;
    bool roundAgain = false;
    for (kivObjectRef o = getNextObject(ev, nullptr); o && order.size() < kLongest; o = getNextObject(ev, o)) {
        if (std::find(order.begin(), order.end(), o) != order.end()) {
            roundAgain = true;
            break;
        }
        order.push_back(o);
    }
    if (order.empty()) return nullptr;
    auto at = object ? std::find(order.begin(), order.end(), object) : order.end();
    if (at == order.end()) return order.back();
    if (at != order.begin()) return *(at - 1);
    return roundAgain && order.size() > 1 ? order.back() : nullptr;
}

bool kivView::keyDown1013return(const uiEventRef& ev, const std::string&, int32_t) {
    if (selection->uBound() != 0) return false;
    kivObjectRef object = selection->getObj(0);
    std::shared_ptr<uiEditor> editor = object ? object->hasEditor(ev) : nullptr;
    if (!editor || !ev || !ev->stage) return false;
    if (ev->stage->theEditor == editor->asFocusABLE()) {
        ev->stage->activateEditor(ev, nullptr);
        toolForce(ev, theTools::theSelecting);
    } else {
        ev->stage->activateEditor(ev, editor->asFocusABLE());
        toolForce(ev, theTools::theEditing);
    }
    return true;
}

bool kivView::keyDown27esc(const uiEventRef& ev, const std::string&, int32_t) {
    if (ev && ev->stage && ev->stage->theEditor)
        ev->stage->activateEditor(ev, nullptr);
    else
        selectClear(ev);
    toolForce(ev, theTools::theSelecting);
    return true;
}

bool kivView::keyDown08127delete(const uiEventRef& ev, const std::string&, int32_t) {
    if (selection->uBound() < 0) return false;
    clipClear(ev);
    return true;
}

bool kivView::keyDown48to57numbers(const uiEventRef& ev, const std::string&, int32_t code) {
    int32_t count = 0, orientation = 0;
    switch (code) {
        case '8': count = -1; orientation = 0; break;
        case '7': count = 1; orientation = 0; break;
        case '9': count = -1; orientation = 1; break;
        case '3': count = 1; orientation = 1; break;
        default: return false;
    }
    scrollDeltaLine(ev, nullptr, count, orientation);
    if (ev && ev->stage) mustRedraw(ev, 0);
    return true;
}

bool kivView::keyDown1_4_11_12scroll(const uiEventRef& ev, const std::string&, int32_t code) {
    if ((code == 11 || code == 12) && pageTheEditor(ev, code == 11 ? -1 : 1)) return true;
    if (code == 11) scrollDeltaPage(ev, nullptr, -1, 1);
    else if (code == 12) scrollDeltaPage(ev, nullptr, 1, 1);
    else if (code != 1 && code != 4) return false;
    if (ev && ev->stage) mustRedraw(ev, 0);
    return true;
}

bool kivView::pageTheEditor(const uiEventRef& ev, int32_t direction) {
    auto editor = std::dynamic_pointer_cast<uiTextEditor>(ev && ev->stage ? ev->stage->theEditor : nullptr);
    if (!editor || !ctx || ctx->z <= 0) return false;
    // The visible band, from the world's point of view: the view moves by it
    // and the caret by as much, so that the caret keeps its place on the
    // screen; at either end of the scroll range the caret still goes on and
    // the view follows it.
    const double band = std::max(0, height - globDrel::topPanelHeight - globDrel::botPanelHeight) / ctx->z;
    if (scrollMetricsRef m = ownMetrics(1); m && m->wDim > 0) {
        // Kept within the world, unless the view already stands beyond it.
        const double first = std::min(m->vStart, m->wStart);
        const double last = std::max(first, std::max(m->vStart, m->wStart + m->wDim - m->vDim));
        scrollDirectThumb(ev, std::clamp(m->vStart + direction * band, first, last), 1);
    }
    editor->keyPage(ev, direction, band);
    mustRedraw(ev, 0);
    return true;
}

bool kivView::keyDown32space(const uiEventRef&, const std::string&, int32_t) { return true; }

bool kivView::keyDownUnmanaged(const uiEventRef& ev, const std::string& key, int32_t) {
    uiSpriteRef visible = spriteVisible();
    return visible ? visible->keyDown(ev, key) : false;
}

kivObjectRef kivView::getNextObject(const uiEventRef&, const kivObjectRef&) { return nullptr; }
