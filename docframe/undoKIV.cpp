/*
 * Fills undo records with the writer's place and with what a change touched. A record takes its
 * place from a live view or copies it from another record, creating its own parts when they are
 * missing. For a drag, snapPrepare has to size the lists before snapThis, which never grows them.
 * Typed and deleted characters gather in two separate texts, and ch carries the last deletion's
 * position from one keyDel to the next.
 */
#include "docframe/undoKIV.h"

#include "canvas/uiCanvas.h"
#include "docframe/kivView.h"
#include "editing/uiTextEditor.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"

void undoKIV::snapView(const uiEventRef& ev, const kivViewRef& view) {
    if (!view) return;
    viewInfo = view->viewInfo();
    if (!ctx) ctx = bGContext::make();
    if (view->ctx) ctx->becomes(view->ctx);
    if (!sel) sel = kivList::make();
    sel->becomes(view->selection);
    // Cleared first, so a record snapped again while no text editor has the focus does not keep
    // the earlier editor's selection.
    editCtx = nullptr;
    if (ev && ev->stage)
        if (auto editor = std::dynamic_pointer_cast<uiTextEditor>(ev->stage->theEditor)) editCtx = bEContext::make(editor);
}

void undoKIV::snapREDO(const undoKIVRef& other) {
    if (!other) return;
    if (other->viewInfo) {
        if (!viewInfo) viewInfo = bVContext::make(0, bVContext::kKeepPage);
        viewInfo->becomes(other->viewInfo);
    }
    if (other->ctx) {
        if (!ctx) ctx = bGContext::make();
        ctx->becomes(other->ctx);
    }
    if (other->sel) {
        if (!sel) sel = kivList::make();
        sel->becomes(other->sel);
    }
    if (other->editCtx) {
        if (!editCtx) editCtx = bEContext::make();
        editCtx->becomes(other->editCtx);
    }
}

// ---- undoDrag

void undoDrag::snapThis(int32_t index, int32_t position, const kivObjectRef& object, double px, double py) {
    // Both checks run before the first write, so a refused call leaves the four lists as they
    // were.
    plat::require(object, "undoDrag.snapThis: no object");
    if (index < 0 || size_t(index) >= obj.size()) throw plat::OutOfBoundsException("undoDrag.snapThis: index");
    pos[size_t(index)] = position;
    obj[size_t(index)] = object;
    x[size_t(index)] = px;
    y[size_t(index)] = py;
}

void undoDrag::snapPrepare(int32_t last) {
    size_t n = last < 0 ? 0 : size_t(last) + 1;
    obj.resize(n);
    pos.resize(n);
    x.resize(n);
    y.resize(n);
}

void undoDrag::dump() {
    for (const kivObjectRef& o : obj) (void)o;  // a walk that writes nothing
}

// ---- undoTextEdit

void undoTextEdit::keyAdd(int32_t position, const textObjRef& text) {
    if (!added) added = textObj::make();
    added->undoKeyAdd(position, text);
}

void undoTextEdit::keyDel(int32_t position, const textObjRef& text) {
    if (!deled) deled = textObj::make();
    // With ch at 3, Backspaces at 2 and then 1 each put their character in front and leave ch at
    // 1; a forward Delete at 1 then appends.
    if (position < ch)
        deled->undoKeyDel(position, text);  // Backspace: in front
    else
        deled->undoKeyAdd(position, text);  // forward Delete: at the end
    ch = position;
}

void undoTextEdit::dump() {
    trace::put("*** undo text edit ***");
    if (added) added->dump("undo");
    if (deled) deled->dump("undo");
    trace::put("CH == " + plat::Str(int64_t(ch)));
    trace::put(std::string("reg? ") + (registered ? "True" : "False"));
    if (editCtx) editCtx->dump();
    trace::put("*** *** ***");
}
