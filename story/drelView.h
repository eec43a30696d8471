#pragma once
// The base of the product's views (manuscript, card sheets, plan, book
// layout): a document view that puts its own buttons into the story
// window's tool panel when it is entered, draws the focus-point banner over
// itself, recomputes its bounds after each drawing of its content, and lends
// tools while Space or Command is held.
#include <memory>

#include "canvas/uiList.h"
#include "docframe/kivView.h"

class drelView;
using drelViewRef = std::shared_ptr<drelView>;

class drelView : public kivView {
public:
    // The view's own buttons, in panel order: a tool button is a button,
    // any other entry (an empty one included) a gap of spaceBetweenTools.
    // Nil: the view has none. Filled by a subclass's constructor.
    uiListRef myButtons;

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    void drawVisible(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    void viewEntering(const uiEventRef& ev) override;
    // Space: the zoom tool with Command, else the pan tool, none while an
    // editor has the focus. Without Space: the subclass's hook first; then
    // Command swaps the select and text-edit tools and lends nothing else.
    uiSpriteRef toolWhileModifiers(const uiEventRef& ev, const uiSpriteRef& tool) override;

    virtual uiSpriteRef toolSensiblePERIMEE(const uiEventRef&, const uiSpriteRef&) { return nullptr; }
    // The subclass's own temporary tools; none here.
    virtual uiSpriteRef toolWhileModSpecific(const uiEventRef&, const uiSpriteRef&) { return nullptr; }
    // The tool panel shows its fixed part, then these buttons; through the
    // story document of the event's window (nothing for another window).
    virtual void installMyButtons(const uiEventRef& ev);
};
