// The view's choice of the tool for each pointer event (the writer's
// remembered tool, or a tool lent while the space bar or Command is held),
// forced tools, the dragging of selected objects as one undoable move with
// drops onto recipients, and double-click editing.
#include <memory>

#include "canvas/uiCanvas.h"
#include "docframe/kivView.h"
#include "docframe/theTools.h"
#include "docframe/undoKIV.h"
#include "editing/undos.h"
#include "editing/uiEditor.h"
#include "store/textHook.h"
#include "platform/base/Strings.h"
#include "store/ddUtils.h"

namespace {
void toolsYield() {
    if (ddUtils::yieldHook) ddUtils::yieldHook();
}

// While a view has a tool lent, the one current tool of the application is
// the lent one; the writer's own tool is kept here, so that another view (a
// story opened or brought in front while the keys are held, whose window
// takes them over) neither takes the lent tool for the writer's nor leaves
// it current when the view that lent it gave it back first or is gone.
struct Lend {
    std::weak_ptr<uiSprite> lent, writers;
};
Lend gLend;

// The writer's choice: the current tool, or the writer's own tool that a
// lend put aside.
uiSpriteRef writersChoice() {
    uiSpriteRef current = theTools::curTool();
    if (current && current == gLend.lent.lock())
        if (uiSpriteRef w = gLend.writers.lock()) return w;
    return current;
}
}  // namespace

// ---- Tool choice

uiSpriteRef kivView::tool(const uiEventRef& ev) {
    uiSpriteRef current = theTools::curTool();
    if (!ev || ev->mousedown) return current;
    const uiSpriteRef writers = writersChoice();
    if (!lastTool || (!wasSpecialTool && lastTool != writers)) lastTool = writers;
    uiSpriteRef chosen = toolSensible(ev, lastTool);
    wasSpecialTool = false;
    if (uiSpriteRef lent = toolWhileModifiers(ev, chosen)) {
        wasSpecialTool = true;
        gLend = {lent, lastTool};
        chosen = lent;
    } else {
        lastTool = chosen;
        gLend = {};
    }
    if (chosen != current) {
        theTools::setTool(chosen);
        if (chosen) chosen->mouseMove(ev);
    }
    return chosen;
}

bool kivView::giveBackLentTool(const uiEventRef&) {
    if (!wasSpecialTool) {
        // Another view's lend still current: the writer's tool comes back.
        const uiSpriteRef writers = writersChoice();
        gLend = {};
        if (!writers || writers == theTools::curTool()) return false;
        theTools::setTool(writers);
        return true;
    }
    wasSpecialTool = false;
    gLend = {};
    if (!lastTool || lastTool == theTools::curTool()) return false;
    theTools::setTool(lastTool);
    return true;
}

uiSpriteRef kivView::toolSensible(const uiEventRef&, const uiSpriteRef& tool) { return tool; }

uiSpriteRef kivView::toolWhileModifiers(const uiEventRef& ev, const uiSpriteRef& tool) {
    if (!ev) return nullptr;
    const bool editorFocused = ev->stage && ev->stage->theEditor;
    if (ev->spacebarDown) {
        if (editorFocused) return nullptr;
        return ev->commandDown ? theTools::theZooming : theTools::thePanning;
    }
    if (ev->commandDown) return tool == theTools::theSelecting ? theTools::theEditing : theTools::theSelecting;
    return nullptr;
}

void kivView::toolForce(const uiEventRef& ev, const uiSpriteRef& tool) {
    lastTool = tool;
    wasSpecialTool = false;
    gLend = {};
    if (!tool) return;
    theTools::setTool(tool);
    if (ev) tool->mouseMove(ev);
}

void kivView::toolJustChangedByUser(const uiEventRef& ev, const uiSpriteRef& tool) {
    if (tool && tool == theTools::theSelecting && ev && ev->stage) ev->stage->activateEditor(ev, nullptr);
}

// ---- Dragging

void kivView::toolSelectDragBegin(const uiEventRef& ev) {
    const int32_t n = selection->uBound() + 1;
    originX.assign(size_t(n), 0.0);
    originY.assign(size_t(n), 0.0);
    dragObjects->removeAll();
    dropRecipients->removeAll();
    kivViewRef self = std::static_pointer_cast<kivView>(shared_from_this());
    cancelDrag = undoDrag::make(self);
    cancelDrag->snapView(ev, self);
    cancelDrag->snapPrepare(n - 1);
    int32_t k = 0;
    for (int32_t i = 0; i < n; ++i) {
        kivObjectRef o = selection->getObj(i);
        if (o && !o->dontDrag) {
            dragObjects->add(o);
            const double x = o->loc ? o->loc->x : 0, y = o->loc ? o->loc->y : 0;
            originX[size_t(k)] = x;
            originY[size_t(k)] = y;
            o->flyAround = true;
            cancelDrag->snapThis(k, content->has(o), o, x, y);
            ++k;
        }
        toolsYield();
    }
    if (k == 0) return;
    cancelDrag->snapPrepare(k - 1);
    cancelDrag->undoDescription = fileUtils::MU("undoObDrag") + plat::Str(int64_t(k)) + fileUtils::MU("undoObj?");
    undos::doAdd(ev, cancelDrag);
    toolSelectPick(ev, true);
    for (int32_t i = 0; i <= content->uBound(); ++i) {
        kivObjectRef o = content->getObj(i);
        if (o && !o->flyAround && o->dropAcceptable(dragObjects)) dropRecipients->add(o);
        toolsYield();
    }
}

void kivView::toolSelectDragDuring(const uiEventRef&, const bPointRef&, const bPointRef& current, double dx, double dy,
                                   const kivObjectRef& grabbed) {
    const int32_t m = dragObjects->uBound();
    if (m < 0) return;
    for (int32_t k = 0; k <= m; ++k) {
        if (kivObjectRef o = dragObjects->getObj(k); o && size_t(k) < originX.size())
            o->moveTo(originX[size_t(k)] + dx, originY[size_t(k)] + dy);
        toolsYield();
    }
    bRectRef shape = grabbed ? grabbed->getBounds() : nullptr;
    for (int32_t i = 0; i <= dropRecipients->uBound(); ++i) {
        if (kivObjectRef r = dropRecipients->getObj(i))
            r->dropOver(shape ? r->isTouchedBy(shape) : r->isTouchedBy(current));
        toolsYield();
    }
}

void kivView::toolSelectDragEnd(const uiEventRef& ev) {
    if (dragObjects->uBound() < 0) return;
    for (int32_t k = 0; k <= dragObjects->uBound(); ++k)
        if (kivObjectRef o = dragObjects->getObj(k)) o->flyAround = false;
    for (int32_t i = 0; i <= dropRecipients->uBound();) {
        kivObjectRef r = dropRecipients->getObj(i);
        if (r && r->flewedOver) {
            r->flewedOver = false;
            ++i;
        } else {
            dropRecipients->removeBlindly(i);
        }
    }
    if (dropRecipients->uBound() >= 0) toolSelectDrop(ev, true);
}

void kivView::toolSelectDrop(const uiEventRef&, bool) {}
void kivView::toolSelectPick(const uiEventRef&, bool) {}

// ---- Double-click editing

void kivView::toolDoubleClic(const uiEventRef&, const uiSpriteRef&) {}

bool kivView::toolDoubleClicEdit(const uiEventRef& ev) {
    uiSpriteRef sp = ev ? ev->sp : nullptr;
    if (!sp) return false;
    if (auto object = std::dynamic_pointer_cast<kivObject>(sp)) {
        selectAndOpenEditor(ev, object, false);
        return true;
    }
    if (auto editor = std::dynamic_pointer_cast<uiEditor>(sp))
        if (auto owner = std::dynamic_pointer_cast<kivObject>(editor->owner())) {
            selectAndOpenEditor(ev, owner, false);
            return true;
        }
    return false;
}

void kivView::selectAndOpenEditor(const uiEventRef& ev, const kivObjectRef& object, bool caretAtStart) {
    plat::require(object, "kivView.selectAndOpenEditor: no object");
    if (ev && ev->stage) ev->stage->activateEditor(ev, nullptr);
    selectAddAlone(object);
    selectionToFront(selection);
    std::shared_ptr<uiEditor> editor = object->hasEditor(ev);
    if (!editor) return;
    if (caretAtStart) {
        editor->moveCaret(ev, nullptr);
    } else if (editor->mouseDown(ev)) {
        editor->mouseUp(ev, ev);
    }
    toolForce(ev, theTools::theEditing);
    if (ev && ev->stage) mustRedraw(ev, 0);
}
