#pragma once
// The undo commands of the document shown in an event's window. An event
// finds its document through its canvas's window: a document registers its
// window here for as long as it shows in it. An event of any other window
// makes the commands do nothing, answer false or answer "<unknown?>".
//
// The document's changed mark follows its stack: after an add, an undo or a
// redo the document is unchanged exactly when it is back at the state last
// saved (undoStack::markSaved, which the document's save calls).
#include <memory>
#include <string>

#include "editing/undoStack.h"

namespace plat {
class Window;
}

// What the undo commands need of a document.
class undoDocumentABLE {
public:
    virtual ~undoDocumentABLE() = default;
    virtual undoStackRef undoMem() = 0;
    virtual bool changed() = 0;
    // Also sets the window's modified mark.
    virtual void setChanged(bool flag) = 0;
};
using undoDocumentABLERef = std::shared_ptr<undoDocumentABLE>;

namespace undos {

// True only while a merged record reverses its two parts.
extern bool undoDUOinProgress;

// The document is held weakly; a null document unregisters the window.
void registerDocumentWindow(plat::Window* window, const undoDocumentABLERef& document);
void unregisterDocumentWindow(plat::Window* window);
// The document shown in the event's window, or null.
undoDocumentABLERef documentOf(const uiEventRef& ev);

void doAdd(const uiEventRef& ev, const undoContextRef& record);
void doUndo(const uiEventRef& ev);
void doRedo(const uiEventRef& ev);
bool doIsUndoPossible(const uiEventRef& ev);
bool doIsRedoPossible(const uiEventRef& ev);
std::string doUndoGetText(const uiEventRef& ev);
std::string doRedoGetText(const uiEventRef& ev);
void doMerge(const uiEventRef& ev);

}  // namespace undos
