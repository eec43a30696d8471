#pragma once
// The text part of the manuscript page: the document's text part with one
// more way in, an insertion typed whatever modifier keys are held. A menu
// command reached through its shortcut arrives with the command key still
// down, and the key path refuses every key then.
#include <memory>
#include <string>

#include "docframe/kivTextObjectPart.h"

class drelPageTextPart;
using drelPageTextPartRef = std::shared_ptr<drelPageTextPart>;

class drelPageTextPart : public kivTextObjectPart {
public:
    drelPageTextPart() = default;
    static drelPageTextPartRef make() { return std::make_shared<drelPageTextPart>(); }

    // Inserts the characters at the caret (over the selection) in the style
    // of the next typed characters, as one keystroke recorded as typing: a
    // page break (CR and FF) over a selection is one edit, whose undo gives
    // back the selection with whatever stood in it.
    bool typeIgnoringModifiers(const uiEventRef& ev, const std::string& chars) { return typeText(ev, chars); }

    // The undo and redo of a text record, told to the manuscript view so
    // that it puts its elastickers back where they stood.
    undoContextRef undo(const uiEventRef& ev, const undoContextRef& record) override;
};
