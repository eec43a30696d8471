#pragma once
// The text part of the manuscript page: the document's text part with one
// more way in, an insertion typed whatever modifier keys are held. A menu
// command reached through its shortcut arrives with the command key still
// down, and the key path refuses every key then.
#include <memory>
#include <string>

#include "docframe/kivTextObjectPart.h"
#include "platform/Strings.h"

class drelPageTextPart;
using drelPageTextPartRef = std::shared_ptr<drelPageTextPart>;

class drelPageTextPart : public kivTextObjectPart {
public:
    drelPageTextPart() = default;
    static drelPageTextPartRef make() { return std::make_shared<drelPageTextPart>(); }

    // Inserts the characters at the caret (over the selection) in the style
    // of the next typed characters and records them as typing, one keystroke
    // each: a typing record takes one character a keystroke.
    bool typeIgnoringModifiers(const uiEventRef& ev, const std::string& chars) {
        bool taken = false;
        for (int32_t i = 1; i <= plat::Len(chars); ++i) taken = typeText(ev, plat::Mid(chars, i, 1)) || taken;
        return taken;
    }

    // The undo and redo of a text record, told to the manuscript view so
    // that it puts its elastickers back where they stood.
    undoContextRef undo(const uiEventRef& ev, const undoContextRef& record) override;
};
