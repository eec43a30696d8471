/*
 * Turns picture edits into undo records. cancelPrepare must come first, as it makes the record
 * that cancelSetDeleted fills with the old picture and cancelClose names and puts on the undo
 * stack. undo answers an inverse record of the same class, so the same method also serves redo.
 */
#include "docframe/kivBitmapEditor.h"

#include "canvas/uiCanvas.h"
#include "docframe/kivView.h"
#include "docframe/viewActivation.h"
#include "docframe/viewPointer.h"
#include "editing/undos.h"
#include "platform/core/Exceptions.h"
#include "platform/gfx/Picture.h"
#include "store/textHook.h"

kivBitmapEditor::kivBitmapEditor() { toolSheep = true; }
kivBitmapEditor::kivBitmapEditor(const bBitmapRef& bitmap, const bPointRef& point) : uiBitmapEditor(bitmap, point) {
    toolSheep = true;
}

void kivBitmapEditor::ConstructorInit() {
    uiBitmapEditor::ConstructorInit();
    // Set again after the base's initialisation, so the flag holds whatever the base leaves in it.
    toolSheep = true;
}

uiBitmapEditorRef kivBitmapEditor::clone() {
    auto c = std::make_shared<kivBitmapEditor>();
    c->becomes(selfBitmap());
    return c;
}

bool kivBitmapEditor::mouseDown(const uiEventRef& ev) {
    if (!pointer.takePress(ev)) return false;
    return uiBitmapEditor::mouseDown(ev);
}

void kivBitmapEditor::mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) {
    // A null or still event stops here, before the pointer or the base sees it.
    if (!current || current->still) return;
    if (pointer.followDrag(current)) mustRedraw(current, 0);
    uiBitmapEditor::mouseDrag(pressEvent, current);
}

void kivBitmapEditor::cancelPrepare(const uiEventRef& ev) {
    cancel = undoImageEdit::make(std::dynamic_pointer_cast<undoABLE>(shared_from_this()));
    cancel->undoDescription = fileUtils::MU("undoImaEdit");
    cancel->deled = nullptr;
    cancel->added = nullptr;
    cancel->snapView(ev, documentViewOf(ev));
}

void kivBitmapEditor::cancelSetDeleted(const uiEventRef&, const plat::PictureRef& picture) {
    // The record keeps the picture's encoded form, not its pixels: replaced
    // photos waiting for an undo cost no memory of the program.
    plat::require(cancel, "kivBitmapEditor.cancelSetDeleted: no record")->deled =
        picture ? picture->encodedCopy() : nullptr;
}

// The new picture needs no place in the record: undo reads it from the bitmap when it builds the
// inverse.
void kivBitmapEditor::cancelSetInserted(const uiEventRef&, const plat::PictureRef&) {}

void kivBitmapEditor::cancelClose(const uiEventRef& ev, int32_t kind) {
    plat::require(cancel, "kivBitmapEditor.cancelClose: no record");
    // Any other kind keeps the general description given by cancelPrepare.
    if (kind == 1) cancel->undoDescription = fileUtils::MU("undoImaCut");
    if (kind == 3) cancel->undoDescription = fileUtils::MU("undoImaPas");
    if (kind == 5) cancel->undoDescription = fileUtils::MU("undoImaDel");
    undos::doAdd(ev, cancel);
    cancel->registered = true;
}

undoContextRef kivBitmapEditor::undo(const uiEventRef& ev, const undoContextRef& record) {
    kivViewRef view = documentViewOf(ev);
    auto r = std::dynamic_pointer_cast<undoImageEdit>(record);
    if (!view || !r) return nullptr;
    auto inverse = undoImageEdit::make(std::dynamic_pointer_cast<undoABLE>(shared_from_this()));
    inverse->snapView(ev, view);
    inverse->undoDescription = r->undoDescription;
    inverse->registered = true;
    ev->stage->activateEditor(ev, nullptr);
    // Must precede putPicture, which replaces the present picture. If B was pasted over A, the
    // record holds A: the inverse takes B, then A goes back in, and undoing the inverse restores
    // B.
    inverse->deled = bitmap->pic ? bitmap->pic->encodedCopy() : nullptr;
    // A copy that keeps its transparency: the record keeps its own picture.
    putPicture(copyKeepingMask(r->deled));
    blinkVisible = true;
    blink = 0;
    kiv::doViewActivate(ev, std::static_pointer_cast<undoKIV>(r));
    recalc(ev);
    mustRedraw(ev, 0);
    return inverse;
}
