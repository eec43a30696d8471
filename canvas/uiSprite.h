#pragma once
// The base of everything drawn and clicked on a canvas. A container draws
// each child with the event and the two surfaces it was given: the view
// surface for the appearance, the hit-test surface (may be nil) for the
// clickable area, filled flat with the sprite's hit colour CLKID.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "canvas/uiInterfaces.h"
#include "foundation/bColor.h"
#include "foundation/bGraphics.h"
#include "platform/core/Object.h"
#include "platform/base/Variant.h"
#include "platform/gfx/Graphics.h"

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
    // Adds the canvas rectangles its drawing covers whole, with opaque
    // pixels on the view picture and its hit colour on the hit-test one, as
    // it was last drawn: what lies under them need not be drawn. None here.
    virtual void addCovered(int32_t canvasWidth, int32_t canvasHeight,
                            std::vector<plat::Graphics::ClipRect>& covered) const;

private:
    // The colour registered for this sprite, taken out when it goes, even
    // when CLKID was changed or dropped meanwhile.
    bool registered_ = false;
    plat::Color registeredColour_;
};
