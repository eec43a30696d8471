#pragma once
// The card sheets and card fields as the story document sees them when it
// puts a random idea card into the story: the characters, objects and places
// sheets take a new card whose fields it fills, and a field of any sheet (the
// narrative project's too) gives the editor of its value. The card sheet view
// implements recordSheetABLE, the card field cardFieldABLE.
#include <cstdint>
#include <memory>
#include <string>

#include "canvas/uiEvent.h"
#include "docframe/kivObject.h"
#include "editing/uiEditor.h"

class recordSheetABLE {
public:
    virtual ~recordSheetABLE() = default;
    // Adds a card made from the sheet's template, given the sheet's automatic
    // name when named is set, as one undoable step.
    virtual void addNewRecord(const uiEventRef& ev, bool named) = 0;
    // The card made by the latest addNewRecord; nil before one.
    virtual kivObjectRef lastCardAdded() = 0;
    // The field of the card that answers to the name (its tag or its label);
    // nil when none does or the object is not a card of the sheet.
    virtual uiSpriteRef findCardField(const kivObjectRef& card, const std::string& name) = 0;
    // Shows the page of that card.
    virtual void showCardPage(const uiEventRef& ev, const kivObjectRef& card) = 0;
    // The number of cards the sheet holds.
    virtual int32_t cardCount() = 0;
};

class cardFieldABLE {
public:
    virtual ~cardFieldABLE() = default;
    // The editor of the field's value: a text editor for a text field, a
    // picture editor for a picture field; nil when the field has none.
    virtual std::shared_ptr<uiEditor> valueEditor() = 0;
};
