#pragma once
// The editor that every card of an index page answers with: it takes the
// press on a row and, on its release wherever it happens, wipes the hit
// picture (no row colour can be hit before the next drawing) and has the
// sheet show that card on its own page. It never takes the keyboard focus
// and handles no editing request.
#include <memory>

#include "cards/cardSheetABLE.h"
#include "editing/uiEditor.h"

class kivRecordOpener;
using kivRecordOpenerRef = std::shared_ptr<kivRecordOpener>;

class kivRecordOpener : public uiEditor {
public:
    std::weak_ptr<cardSheetABLE> myLiDBview;  // the sheet, which owns the index layout that owns this

    explicit kivRecordOpener(const cardSheetABLERef& view) : myLiDBview(view) {}
    static kivRecordOpenerRef make(const cardSheetABLERef& view) { return std::make_shared<kivRecordOpener>(view); }

    // Takes the press (and asks for a redraw).
    bool mouseDown(const uiEventRef& ev) override;
    // Opens the card that was under the mouse at the press; nothing for another sprite.
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
};
