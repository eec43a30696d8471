#pragma once
// The base of every clickable button on a canvas. It follows the press, the
// drags and the release that the canvas routes to it, shows the pointing
// finger over an active button, and reports each completed click (a release
// over the button) once to its responder. It draws nothing: subclasses
// paint it from its fields.
#include <cstdint>
#include <memory>

#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"

class uiButton;
using uiButtonRef = std::shared_ptr<uiButton>;

class uiButton : public uiSprite {
public:
    bool canBeToggled = false;  // a release over the button flips state before the report
    int32_t height = 0;         // in the coordinates of the layer that draws it
    bool inactif = false;       // refuses presses, shows the default cursor
    int32_t mOver = 0;          // 1 while the mouse is over it during a press (or hovers a hidden one)
    bool normalyHidden = false; // shown only while hovered or on
    bool pressed = false;       // from an accepted press until its release
    // Told of each completed click; may be nil. Weak: the responder (a panel,
    // a field, a dialog) usually owns the button.
    std::weak_ptr<ActionnABLE> resp;
    int32_t state = 0;          // toggle state: 0 off, 1 on
    int32_t width = 0;
    bPointRef loc;              // top-left corner; nil until a subclass makes it

    uiButton() = default;

    bool mouseDown(const uiEventRef& ev) override;
    void mouseEnter(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseLeave(const uiEventRef& ev) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    // Reports (event, this button, nil) to the responder, whatever the
    // sender and value given.
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    // Moves loc; a button without loc ignores it.
    virtual void moveTo(int32_t x, int32_t y);
    // The responder while it lives, else nil.
    ActionnABLERef responder() const { return resp.lock(); }
};
