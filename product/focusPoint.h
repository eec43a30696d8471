#pragma once
// The focus point: the text field "tplMire" of the narrative project's first
// card, shown in a banner under the top tool panel of every product view; a
// click on the banner opens the field. Also the jump to any project field,
// and the halo that frames a selected object.
//
// What these operations need of a story document is focusPointHostABLE,
// which the story document implements; the document of an event is found
// through focusPointHostOf, which start-up sets.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "canvas/uiInterfaces.h"
#include "foundation/bGraphics.h"

class focusPointHostABLE;
using focusPointHostABLERef = std::shared_ptr<focusPointHostABLE>;

class focusPointHostABLE {
public:
    virtual ~focusPointHostABLE() = default;
    // The focus-point field (a document object), nil until the project sheet
    // found it or when it has none.
    virtual uiSpriteRef theTargetField() = 0;
    // The plain text of a field's value.
    virtual std::string fieldValue(const uiSpriteRef& field) = 0;
    // The text the banner shows, as last prepared.
    virtual void setTheTargetFieldValue(const std::string& text) = 0;
    virtual std::string theTargetFieldValue() = 0;
    // Draws the banner of theTargetFieldValue (globDrel::drawTargetBanner
    // does it for a story document).
    virtual void drawTarget(const bGraphicsRef& view, const bGraphicsRef& finder) = 0;
    // The first field of the project sheet's cards, card by card, that
    // answers to the name (its tag or its label); nil when none does.
    virtual uiSpriteRef findProjectField(const std::string& name) = 0;
    // Makes the project sheet the current view, keeping the page it shows
    // (entering it looks for the focus-point field again). False when the
    // document has no project sheet or it could not be made current.
    virtual bool activateProjectSheet(const uiEventRef& ev) = 0;
    // The project sheet shows the card at the index, clamped to its cards.
    virtual void showProjectCard(const uiEventRef& ev, int32_t index) = 0;
    // The field becomes the only selected object and its editor opens.
    virtual void selectAndOpenEditor(const uiEventRef& ev, const uiSpriteRef& field) = 0;
};

namespace globDrel {

// The story document of an event's canvas, nil for any other canvas. Set at
// start-up; unset, no event has a document.
extern std::function<focusPointHostABLERef(const uiEventRef&)> focusPointHostOf;

// After a product view drew itself: while the focus-point field holds text,
// that text with every CR as two spaces becomes the document's
// theTargetFieldValue and the document draws the banner. Otherwise nothing.
void ifTheTargetExistsDrawIt(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder);
// The banner's jump: the project sheet at its first card, with the
// focus-point field's editor open. Nothing without a focus-point field, nor
// when none is left once the project sheet is entered.
void goToTargetField(const uiEventRef& ev);
// The jump to the project field answering to the name: the project sheet at
// the card of that index, with the field's editor open. Nothing when no
// field answers.
void goToProjectField(const uiEventRef& ev, const std::string& name, int32_t cardIndex);
// Frames the rectangle (world units), grown by one unit on every side, with
// a 3-pixel stroke in theSelectionColor and a 1-pixel one in
// theSelectionColorDK; pens are pixels at every zoom. The last argument
// has no effect.
void drawSelectionHalo(const bGraphicsRef& g, double x, double y, double w, double h, int32_t n = 0);

// The banner of a story document: a band across the surface's width from
// y = topPanelHeight, as high as the text plus 2, filled with
// theTargetColorLT and framed in #222222, MU("dsMire") in theTargetColor and
// the text in theTargetMetrics, the two centred together; the same band in
// theTargetSprite's hit colour on the hit-test surface (may be nil). Drawn
// in canvas pixels, whatever transform the surfaces have. Nothing without a
// surface.
void drawTargetBanner(const bGraphicsRef& view, const bGraphicsRef& finder, const std::string& text);
// The height of that band in pixels, for the views that keep their top below it.
int32_t targetBannerHeight();

}  // namespace globDrel
