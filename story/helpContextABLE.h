#pragma once
// What the help character reads of the story to choose its advice page: the
// card sheet shown and the kind of object whose text is being edited. The
// card sheet views, card fields, the manuscript page, its notes, the
// storyline plan and its elastickers implement these; the help (above them
// all) only reads through them.
#include <cstdint>
#include <string>

#include "canvas/uiInterfaces.h"

// A card sheet view as the help reads it.
class helpSheetABLE {
public:
    virtual ~helpSheetABLE() = default;
    // The index of the card shown, from 0; -1 while the sheet shows its index.
    virtual int32_t helpShownCard() = 0;
    // The value of the field answering to the name on the card of the sheet
    // that holds the field; "" when no card of the sheet holds it.
    virtual std::string helpCardValue(const uiSpriteRef& field, const std::string& name) = 0;
    // The tag of a task card's stage field ("z6 phase" on the writing
    // schedule); "" on the sheets that have none.
    virtual std::string helpStageTag() { return ""; }
};

// An object whose text is edited, as the help tells them apart.
class helpEditedABLE {
public:
    enum class editedKind { cardField, planElasticker, plan, page, note };
    virtual ~helpEditedABLE() = default;
    virtual editedKind helpKind() const = 0;
    // A card field's label as plain text; "" for the other kinds.
    virtual std::string helpLabel() { return ""; }
};
