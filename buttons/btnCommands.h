#pragma once
// The command buttons of the tool panels, each its own responder: centring
// the view, the clipboard commands (1 cut, 2 copy, 3 paste, 4 duplicate,
// 5 delete) and undo or redo. The clipboard and undo buttons test at every
// tick whether their command can run on the canvas of the event and grey
// themselves when it cannot.
#include <cstdint>
#include <memory>

#include "buttons/btnTool.h"

class btnCentering;
class btnCutCopyPasteDup;
class btnUndoRedo;
using btnCenteringRef = std::shared_ptr<btnCentering>;
using btnCutCopyPasteDupRef = std::shared_ptr<btnCutCopyPasteDup>;
using btnUndoRedoRef = std::shared_ptr<btnUndoRedo>;

// Brings the current view back to its centre.
class btnCentering : public btnTool {
public:
    explicit btnCentering(const rollOverDisplayRef& display);
    static btnCenteringRef make(const rollOverDisplayRef& display) {
        return std::make_shared<btnCentering>(display);
    }
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
};

class btnCutCopyPasteDup : public btnTool {
public:
    int32_t which = 1;  // limited to 1 .. 5
    // The paste button: the desktop clipboard's change count it last looked
    // at, and whether a paste would then bring something (asked once per
    // change, without fetching the clipboard's content).
    uint64_t seenClipboardChanges = 0;
    bool pasteLooked = false;
    bool offersPaste = false;

    // Starts inactive. The duplicate button (4) has no icon and no tip.
    btnCutCopyPasteDup(int32_t which, const rollOverDisplayRef& display);
    static btnCutCopyPasteDupRef make(int32_t which, const rollOverDisplayRef& display) {
        return std::make_shared<btnCutCopyPasteDup>(which, display);
    }
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    void nextFrame(const uiEventRef& ev) override;
};

class btnUndoRedo : public btnTool {
public:
    bool isUndoBtn = true;

    // Starts inactive.
    btnUndoRedo(bool isUndoBtn, const rollOverDisplayRef& display);
    static btnUndoRedoRef make(bool isUndoBtn, const rollOverDisplayRef& display) {
        return std::make_shared<btnUndoRedo>(isUndoBtn, display);
    }
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    void nextFrame(const uiEventRef& ev) override;
};
