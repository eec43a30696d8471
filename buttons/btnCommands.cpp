/*
 * Tool buttons that hold no command logic of their own: a press is passed to the scroll hook, to a
 * clipboard target or to the undo module. The clipboard target is looked up afresh from the
 * event's canvas at each press and each tick, so a button follows the focus from editor to
 * document without being told. Between presses, nextFrame works out whether the command is
 * possible and stores the answer in inactif, which the constructors of the clipboard and undo
 * buttons set to true until a tick clears it.
 */
#include "buttons/btnCommands.h"

#include <algorithm>

#include "buttons/btnHooks.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "editing/undos.h"
#include "platform/gui/Clipboard.h"
#include "product/globDrelTexts.h"

namespace {

// The target is borrowed: the shared_ptr it came from ends with clipTarget, so use it within the
// call and don't store it. isView tells the document from a focused editor.
struct ClipTarget {
    clipABLE* target = nullptr;
    bool isView = false;
};

// The focused editor when it offers the clipboard, else the document layer
// when it does, else none.
ClipTarget clipTarget(const uiEventRef& ev) {
    ClipTarget t;
    if (!ev || !ev->stage) return t;
    uiCanvas* c = ev->stage;
    if (auto ed = std::dynamic_pointer_cast<clipABLE>(c->theEditor)) {
        t.target = ed.get();
        return t;
    }
    if (auto view = std::dynamic_pointer_cast<clipABLE>(c->theDocument)) {
        t.target = view.get();
        t.isView = true;
    }
    return t;
}

// Both tables are indexed by which - 1, so paste, 3, takes "ico PASTE" and "ro paste".
const char* const kIcons[] = {"ico CUT", "ico DUP", "ico PASTE", "", "ico TRASH"};
const char* const kTips[] = {"ro cut", "ro copy", "ro paste", "", "ro del"};

}  // namespace

btnCentering::btnCentering(const rollOverDisplayRef& display) {
    buildTool(nullptr, "tool", "mode CENTER", false, false, nullptr);
    rollOverText = globDrel::MU("ro cent");
    rollover = display;
}

void btnCentering::action(const uiEventRef& ev, const uiSpriteRef&, const plat::Variant&) {
    if (ev && ev->stage) btnHooks::callScrollCentered(ev, ev->stage->theDocument);
}

btnCutCopyPasteDup::btnCutCopyPasteDup(int32_t w, const rollOverDisplayRef& display) {
    // Limited before the tables are read: 0 becomes 1 and 9 becomes 5, so the index stays within 0
    // to 4.
    which = std::clamp(w, 1, 5);
    // Every kind, the duplicate included, is a whole tool button; the
    // duplicate's empty icon name finds no picture.
    buildTool(nullptr, "tool", kIcons[which - 1], false, false, nullptr);
    if (which != 4) rollOverText = globDrel::MU(kTips[which - 1]);
    rollover = which != 4 ? display : nullptr;
    inactif = true;
}

void btnCutCopyPasteDup::action(const uiEventRef& ev, const uiSpriteRef&, const plat::Variant&) {
    const ClipTarget t = clipTarget(ev);
    if (!t.target) return;
    switch (which) {
        case 1: t.target->clipCut(ev); break;
        case 2: t.target->clipCopy(ev); break;
        case 3:
            // What the desktop's clipboard holds now, whoever put it there.
            if (kiv::theClipboard) kiv::theClipboard->getSystemClipboard();
            t.target->clipPaste(ev);
            break;
        case 4: t.target->clipDuplicate(ev); break;
        // With which limited by the constructor, this is 5, delete.
        default: t.target->clipClear(ev); break;
    }
}

void btnCutCopyPasteDup::nextFrame(const uiEventRef& ev) {
    if (dialogShown(ev)) {
        inactif = true;
        mustRedraw(ev, 0);
        return;
    }
    const ClipTarget t = clipTarget(ev);
    if (!t.target) return;
    bool off;
    if (which == 3) {
        // What another program put on the desktop's clipboard lights the
        // button at once, as Ctrl+V would paste it.
        if (const uint64_t changes = plat::Clipboard::changes(); !pasteLooked || changes != seenClipboardChanges) {
            seenClipboardChanges = changes;
            // The count starts at 0, which could equal the desktop's first count; this flag makes
            // the first tick ask all the same. Later ticks ask again when the count has moved, and
            // otherwise reuse offersPaste.
            pasteLooked = true;
            offersPaste = kiv::theClipboard && kiv::theClipboard->somethingToPaste();
        }
        off = !offersPaste;
    }
    else if (which == 4) off = !(t.isView && t.target->isSomethingSelected());
    else off = !t.target->isSomethingSelected();
    // A redraw is asked for when the state flips, not at every tick.
    if (off != inactif) {
        inactif = off;
        mustRedraw(ev, 0);
    }
}

btnUndoRedo::btnUndoRedo(bool undoButton, const rollOverDisplayRef& display) {
    isUndoBtn = undoButton;
    buildTool(nullptr, "tool", undoButton ? "ico UNDO" : "ico REDO", false, false, nullptr);
    rollOverText = globDrel::MU(undoButton ? "ro undo" : "ro redo");
    rollover = display;
    inactif = true;
}

void btnUndoRedo::action(const uiEventRef& ev, const uiSpriteRef&, const plat::Variant&) {
    if (isUndoBtn) undos::doUndo(ev);
    else undos::doRedo(ev);
}

void btnUndoRedo::nextFrame(const uiEventRef& ev) {
    const bool possible = isUndoBtn ? undos::doIsUndoPossible(ev) : undos::doIsRedoPossible(ev);
    // An open dialog greys the button even when there is something to undo or redo.
    const bool off = !possible || dialogShown(ev);
    if (off != inactif) {
        inactif = off;
        mustRedraw(ev, 0);
    }
}
