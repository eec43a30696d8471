#pragma once
// What the card layouts and the index row opener ask of the card sheet they
// lay out: its objects, colours, paper, header room, corrections and tabs,
// the two paper drawings and the opening of one card. The card sheet view
// implements it; it owns its layouts, which keep it weakly.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "canvas/uiEvent.h"
#include "cards/LiDBcolorPalette.h"
#include "docframe/kivList.h"
#include "foundation/bGraphics.h"
#include "foundation/bRect.h"

class kivRecord;
using kivRecordRef = std::shared_ptr<kivRecord>;

class cardSheetABLE {
public:
    virtual ~cardSheetABLE() = default;
    // The sheet's objects: a card's fields on a card page, the cards on the index page.
    virtual kivListRef sheetContent() = 0;
    // The sheet's palette ("zon1" when it has none).
    virtual LiDBcolorPaletteRef palette() = 0;
    // The paper rectangle itself: the layouts grow it in place.
    virtual bRectRef sheetPaperZone() = 0;
    // Room for the sheet's header above the fields or the table.
    virtual int32_t sheetHeaderSpace() = 0;
    // The band left of a table for its groups' marks, and a vertical correction.
    virtual int32_t sheetDecoCorrX() = 0;
    virtual int32_t sheetDecoCorrY() = 0;
    // The sheet's tabs (each moved through its getBounds rectangle), or nil.
    virtual kivListRef sheetNavigators() = 0;
    virtual void drawPlainCard(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) = 0;
    virtual void drawIndexCard(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) = 0;
    // Shows that card on its own page of the sheet.
    virtual void showRecord(const kivRecordRef& card) = 0;
    // Shows that card as the writer opened it from its index row: from the
    // top of its page.
    virtual void openRecord(const uiEventRef&, const kivRecordRef& card) { showRecord(card); }
    // The text-table keys of the fields of the sheet's card family (its own
    // template cards and those of its sibling sheets): a label read back as
    // a key takes one of these before any other key of the same text.
    virtual std::vector<std::string> sheetFamilyKeys() { return {}; }
};
using cardSheetABLERef = std::shared_ptr<cardSheetABLE>;
