/*
 * Turns the hook calls of the base text editor into undo records and plays such records back.
 * cancelPrepare opens a record, the set and key hooks fill it, and cancelClose labels it, pushes
 * it and lets it go. Keystroke hooks push the record at once through cancelRegister, whose flag
 * stops a second push, so later keystrokes grow a record already handed over. undo first closes
 * the open record, then changes the text and returns a mirrored record that serves as the redo.
 */
#include "docframe/kivTextEditor.h"

#include "canvas/uiCanvas.h"
#include "docframe/kivView.h"
#include "docframe/viewActivation.h"
#include "docframe/viewPointer.h"
#include "editing/undos.h"
#include "foundation/mathAndGraphics.h"
#include "platform/core/Exceptions.h"
#include "store/textHook.h"
#include "text/layout/textPresenter.h"

namespace {
bool holdsText(const undoTextEdit& r) { return r.added || r.deled; }
}  // namespace

kivTextEditor::kivTextEditor(const textPresenterRef& presenter, const bPointRef& location, int32_t align)
    : uiTextEditor(presenter, location, align) {
    toolSheep = true;
}

kivTextEditor::kivTextEditor() { toolSheep = true; }

void kivTextEditor::ConstructorInit() {
    uiTextEditor::ConstructorInit();
    toolSheep = true;
}

uiTextEditorRef kivTextEditor::clone() {
    auto c = std::make_shared<kivTextEditor>();
    c->becomes(selfText());
    return c;
}

// A press that the pointer refuses ends here: the base does not see it and the caller gets false.
bool kivTextEditor::mouseDown(const uiEventRef& ev) {
    if (!pointer.takePress(ev)) return false;
    return uiTextEditor::mouseDown(ev);
}

void kivTextEditor::mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) {
    // A null event or one marked still changes nothing; otherwise the base gets the drag whether
    // or not followDrag asked for a redraw.
    if (!current || current->still) return;
    if (pointer.followDrag(current)) mustRedraw(current, 0);
    uiTextEditor::mouseDrag(pressEvent, current);
}

// ---- The open record

undoTextEdit& kivTextEditor::open(const char* hook) {
    plat::require(cancel, hook);
    return *cancel;
}

void kivTextEditor::cancelPrepare(const uiEventRef& ev, int32_t position) {
    // An open record is reused and its texts are wiped, so one that holds text must be closed
    // first, as the two hooks below do.
    if (!cancel) cancel = undoTextEdit::make(std::dynamic_pointer_cast<undoABLE>(shared_from_this()));
    cancel->undoDescription = fileUtils::MU("undoTyp");
    cancel->ch = position;
    cancel->deled = nullptr;
    cancel->added = nullptr;
    cancel->snapView(ev, documentViewOf(ev));
}

// A record is open afterwards in each case. One holding deletions only is finished and replaced;
// one that already has added text stays open, so the coming deletion can join it.
void kivTextEditor::cancelCloseDelete(const uiEventRef& ev, int32_t position) {
    if (!cancel || !holdsText(*cancel)) {
        cancelPrepare(ev, position);
    } else if (cancel->deled && !cancel->added) {
        cancel->undoDescription = fileUtils::MU("undoDel");
        cancelClose(ev, 0);
        cancelPrepare(ev, position);
    }
}

// Text added earlier closes the record, but one with deleted text alone stays open: a removal
// followed by an insertion thus gives a single record with both texts, which a close of kind 0
// labels undoRep.
void kivTextEditor::cancelCloseInsert(const uiEventRef& ev, int32_t position) {
    if (!cancel) {
        cancelPrepare(ev, position);
    } else if (cancel->added) {
        cancelClose(ev, 0);
        cancelPrepare(ev, position);
    }
}

void kivTextEditor::cancelKeyAdd(const uiEventRef& ev, int32_t position, const textObjRef& text) {
    open("kivTextEditor.cancelKeyAdd: no open record").keyAdd(position, text);
    cancelRegister(ev);
}

void kivTextEditor::cancelKeyDel(const uiEventRef& ev, int32_t position, const textObjRef& text) {
    undoTextEdit& r = open("kivTextEditor.cancelKeyDel: no open record");
    r.keyDel(position, text);
    // A record of deletions alone says so in the Edit menu.
    if (!r.added) r.undoDescription = fileUtils::MU("undoDel");
    cancelRegister(ev);
}

void kivTextEditor::cancelSetDeleted(const uiEventRef&, const textObjRef& removed) {
    open("kivTextEditor.cancelSetDeleted: no open record").deled = removed;
}

void kivTextEditor::cancelSetInserted(const uiEventRef&, const textObjRef& inserted) {
    open("kivTextEditor.cancelSetInserted: no open record").added = inserted;
}

void kivTextEditor::cancelClose(const uiEventRef& ev, int32_t kind) {
    if (!cancel) return;
    // A pending record with no text is dropped: its copy of the selection may
    // hold this editor's own object, which would then never be freed.
    if (!holdsText(*cancel)) {
        cancel = nullptr;
        return;
    }
    switch (kind) {
        case 1: cancel->undoDescription = fileUtils::MU("undoCut"); break;
        case 3: cancel->undoDescription = fileUtils::MU("undoPas"); break;
        case 5: cancel->undoDescription = fileUtils::MU("undoDel"); break;
        case 6: cancel->undoDescription = fileUtils::MU("undoSty"); break;
        case 4: break;
        // Kind 0, passed by the calls in here, labels by content; additions alone keep the label
        // set by cancelPrepare.
        default:
            if (cancel->added && cancel->deled)
                cancel->undoDescription = fileUtils::MU("undoRep");
            else if (cancel->deled)
                cancel->undoDescription = fileUtils::MU("undoDel");  // a deletion never shows as typing
            break;
    }
    cancelRegister(ev);
    cancel = nullptr;
}

void kivTextEditor::cancelRegister(const uiEventRef& ev) {
    if (!cancel || cancel->registered) return;
    undos::doAdd(ev, cancel);
    cancel->registered = true;
}

// ---- Undo and redo

undoContextRef kivTextEditor::undo(const uiEventRef& ev, const undoContextRef& record) {
    kivViewRef view = documentViewOf(ev);
    auto r = std::dynamic_pointer_cast<undoTextEdit>(record);
    if (!view || !r) return nullptr;
    cancelClose(ev, 0);
    // The inverse swaps the two texts at the same place. Its view is snapped before the text
    // changes, and registered is set because it is returned to the caller, not pushed here.
    auto inverse = undoTextEdit::make(std::dynamic_pointer_cast<undoABLE>(shared_from_this()));
    inverse->snapView(ev, view);
    inverse->undoDescription = r->undoDescription;
    inverse->ch = r->ch;
    inverse->added = r->deled;
    inverse->deled = r->added;
    inverse->registered = true;
    const focusABLERef focusedBefore = ev->stage->theEditor;
    ev->stage->activateEditor(ev, nullptr);
    // If 3 characters added at 10 had replaced 2, the cut takes 3 from 10, the paste puts the 2
    // back there and the caret ends at 10 + 2 = 12. A duplicate is pasted because the record and
    // its inverse go on holding the original.
    if (r->added) src->cut(r->ch, r->added->length());
    int32_t d = 0;
    if (r->deled) {
        src->paste(r->ch, 0, r->deled->duplicate());
        d = r->deled->length();
    }
    kiv::doViewActivate(ev, std::static_pointer_cast<undoKIV>(r));
    // This editor may refuse the focus back (an undo of the same step took its
    // object out of the view); the editor that had it before keeps it then.
    if (!ev->stage->theEditor && focusedBefore && focusedBefore != asFocusABLE())
        ev->stage->activateEditor(ev, focusedBefore);
    src->char2Loc(r->ch + d, chBegin);
    chEnd->inactive = true;
    if (r->editCtx && r->editCtx->chBegin->ch != r->ch + d) r->editCtx->dump();
    blinkVisible = true;
    blink = 0;
    recalc(ev);
    mustRedraw(ev, 0);
    return inverse;
}
