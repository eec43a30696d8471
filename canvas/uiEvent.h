#pragma once
// The record every sprite operation receives: where the mouse is, which keys
// are held, the sprite under the mouse and the sprite that receives the
// event. A canvas makes four and snaps them again and again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "canvas/uiInterfaces.h"
#include "foundation/bGContext.h"
#include "platform/core/Object.h"

class uiCanvas;

class uiEvent : public plat::Object {
public:
    uiSpriteRef sp;            // the sprite under the mouse at the last snap
    // The canvas that owns the event. Not owned: the canvas owns its events
    // and clears this when it goes.
    uiCanvas* stage = nullptr;
    double mousex = 0, mousey = 0;
    bool commandDown = false;
    bool shiftDown = false;
    bool optionDown = false;
    bool controlDown = false;
    bool spacebarDown = false;
    bool rightMouse = false;
    bool mousedown = false;
    bool isBAD = false;        // no target; for the press event: no press in progress
    bool still = false;        // the same position as at the previous snap
    uiSpriteRef target;        // the receiver: the document's tool or the sprite
    bool isMultipleClickAware = false;
    double chrono = 0;         // microseconds of the previous snap
    int32_t multipleClick = 0; // 0 single, 1 double, 2 triple
    int32_t privMx = 0, privMy = 0;  // whole-pixel position of the last snap
    std::string kind;

    // The microsecond clock that snap reads (tests replace it).
    static std::function<double()> clock;

    explicit uiEvent(uiCanvas* canvas);
    uiEvent(uiCanvas* canvas, std::string kind);
    static std::shared_ptr<uiEvent> make(uiCanvas* canvas, std::string kind = {}) {
        return std::make_shared<uiEvent>(canvas, std::move(kind));
    }

    // Reads the modifier keys, the space bar and the contextual-click test now.
    virtual void keygrab();
    // Copies the other event, but not mousedown, isMultipleClickAware,
    // multipleClick or kind. An absent event raises NilObjectException.
    virtual void becomes(const uiEventRef& other);
    // sp := sprite; target := tool, else sprite; isBAD := no target.
    virtual void snapTargets(const uiSpriteRef& sprite, const uiSpriteRef& tool);
    // Fills the event from a position in canvas pixels and the platform
    // state, counting clicks when it is multiple-click aware. Leaves no
    // sprite and no target. NilObjectException for an event built without
    // a canvas, or no canvas given.
    virtual void snap(uiCanvas* canvas, int32_t x, int32_t y);
    // On the press event during a drag: a drag further than the click
    // margin from the press cancels the double or triple click.
    virtual void possibleMultiple(const uiEventRef& current);
};

namespace mathAndGraphics {
// The event's position from canvas pixels into the transform's world units,
// in place; a nil transform leaves it. A nil event raises NilObjectException.
void mouse2world(const uiEventRef& ev, const bGContextRef& t);
}  // namespace mathAndGraphics
