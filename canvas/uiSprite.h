#pragma once
// The base of everything drawn and clicked on a canvas. A container draws
// each child with the event and the two surfaces it was given: the view
// surface for the appearance, the hit-test surface (may be nil) for the
// clickable area, filled flat with the sprite's hit colour CLKID.
#include <cstdint>
#include <memory>
#include <string>

#include "canvas/uiInterfaces.h"
#include "foundation/bColor.h"
#include "foundation/bGraphics.h"
#include "platform/core/Object.h"
#include "platform/base/Variant.h"

class uiSprite : public plat::Object, public ActionnABLE, public std::enable_shared_from_this<uiSprite> {
public:
    bColorRef CLKID;         // the hit colour; nil until active
    bool toolSheep = false;  // presses over it go to the document layer's tool

    uiSprite();
    // Takes its hit colour out of the registry.
    ~uiSprite() override;
    // Sprites alive now: made and not yet destroyed. A test reads it to show
    // that what it built and dropped is really gone.
    static int64_t liveCount();
    uiSprite(const uiSprite&) = delete;
    uiSprite& operator=(const uiSprite&) = delete;

    virtual void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder);
    // Gives the sprite its hit colour, once. A sprite must be held by a
    // shared_ptr to be found under the mouse.
    virtual void active();
    // True takes the press.
    virtual bool mouseDown(const uiEventRef& ev);
    virtual void mouseEnter(const uiEventRef& ev);
    virtual void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current);
    virtual void mouseLeave(const uiEventRef& ev);
    virtual void mouseMove(const uiEventRef& ev);
    virtual void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current);
    // True when the key was handled.
    virtual bool keyDown(const uiEventRef& ev, const std::string& key);
    virtual void nextFrame(const uiEventRef& ev);
    // Asks the event's canvas to redraw at its next count ticks (at least one).
    virtual void mustRedraw(const uiEventRef& ev, int32_t count);
    virtual void mouseUpDouble(const uiEventRef& pressEvent, const uiEventRef& current);
    virtual void mouseUpTriple(const uiEventRef& pressEvent, const uiEventRef& current);
    virtual void internalChange(const uiEventRef& ev, const plat::Variant& value);
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    // True when the wheel turn was handled.
    virtual bool mouseWheel(const uiEventRef& ev, int32_t deltaX, int32_t deltaY);

private:
    // The colour registered for this sprite, taken out when it goes, even
    // when CLKID was changed or dropped meanwhile.
    bool registered_ = false;
    plat::Color registeredColour_;
};
