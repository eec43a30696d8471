/*
 * Carries the undo commands from an event to the right document's stack. The registry maps a
 * window to a weakly held document; targetOf goes from the event's canvas to its window, document
 * and stack. A command that changes the stack then sets the document's changed mark from the
 * stack's saved state, while the questions about it leave the mark alone.
 */
#include "editing/undos.h"

#include <map>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "platform/core/Exceptions.h"

namespace undos {

bool undoDUOinProgress = false;

namespace {

// Never destroyed: documents held by other static lists (the open-document
// list) unregister their windows while the program exits, after a static
// map of this file would already be gone.
std::map<plat::Window*, std::weak_ptr<undoDocumentABLE>>& registry() {
    static auto* windows = new std::map<plat::Window*, std::weak_ptr<undoDocumentABLE>>;
    return *windows;
}

const char* kUnknown = "<unknown?>";

// The document and its stack, or nulls.
struct Target {
    undoDocumentABLERef doc;
    undoStackRef stack;
};

Target targetOf(const uiEventRef& ev) {
    Target t;
    t.doc = documentOf(ev);
    if (t.doc) t.stack = t.doc->undoMem();
    // Both or neither: callers test stack alone and then use doc.
    if (!t.stack) t.doc = nullptr;
    return t;
}

void followSavedState(const Target& t) { t.doc->setChanged(!t.stack->isAtSavedState()); }

}  // namespace

void registerDocumentWindow(plat::Window* window, const undoDocumentABLERef& document) {
    if (!window) return;
    if (document)
        registry()[window] = document;
    else
        registry().erase(window);
}

void unregisterDocumentWindow(plat::Window* window) { registry().erase(window); }

undoDocumentABLERef documentOf(const uiEventRef& ev) {
    if (!ev || !ev->stage) return nullptr;
    plat::Window* w = ev->stage->window();
    if (!w) return nullptr;
    auto it = registry().find(w);
    if (it == registry().end()) return nullptr;
    // Null when the document is gone but its window is still registered.
    return it->second.lock();
}

void doAdd(const uiEventRef& ev, const undoContextRef& record) {
    // Comes before the lookup, so the record is checked even when the window has no document.
    plat::require(record);
    Target t = targetOf(ev);
    if (!t.stack) return;
    t.stack->add(record);
    followSavedState(t);
}

void doUndo(const uiEventRef& ev) {
    Target t = targetOf(ev);
    if (!t.stack) return;
    t.stack->undo(ev);
    followSavedState(t);
}

void doRedo(const uiEventRef& ev) {
    Target t = targetOf(ev);
    if (!t.stack) return;
    t.stack->redo(ev);
    followSavedState(t);
}

bool doIsUndoPossible(const uiEventRef& ev) {
    Target t = targetOf(ev);
    return t.stack && t.stack->undoPossible();
}

bool doIsRedoPossible(const uiEventRef& ev) {
    Target t = targetOf(ev);
    return t.stack && t.stack->redoPossible();
}

std::string doUndoGetText(const uiEventRef& ev) {
    Target t = targetOf(ev);
    // An empty stack gives an empty text, not the unknown one, which stands for no document or no
    // stack.
    return t.stack ? t.stack->undoGetText(ev) : kUnknown;
}

std::string doRedoGetText(const uiEventRef& ev) {
    Target t = targetOf(ev);
    return t.stack ? t.stack->redoGetText(ev) : kUnknown;
}

void doMerge(const uiEventRef& ev) {
    Target t = targetOf(ev);
    if (!t.stack) return;
    t.stack->merge();
    // Joining can remove the saved state, when it lay between the two records.
    followSavedState(t);
}

}  // namespace undos
