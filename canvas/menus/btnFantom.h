#pragma once
// The invisible click shield: a sprite that draws nothing and hands the
// mouse events and frame ticks that reach it on to its responder. Whoever
// wants it found paints its hit colour (a popup paints the whole canvas
// with its shield's colour before anything else).
#include <cstdint>
#include <memory>

#include "canvas/uiSprite.h"

class btnFantom;
using btnFantomRef = std::shared_ptr<btnFantom>;

class btnFantom : public uiSprite {
public:
    // The responder. Held weakly: a popup owns its shield and its items own
    // nothing of it, so the responder must be kept alive by its owner.
    std::weak_ptr<uiSprite> resp;
    bool inactif = false;  // forwards no press, release, enter, leave, move or tick
    int32_t lequel = 0;    // the creator's number (1 a popup's shield, 0 a text item)

    // Takes its hit colour. The responder may be nil.
    btnFantom(const uiSpriteRef& responder, int32_t number);
    static btnFantomRef make(const uiSpriteRef& responder, int32_t number) {
        return std::make_shared<btnFantom>(responder, number);
    }

    bool mouseDown(const uiEventRef& ev) override;
    void mouseEnter(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseLeave(const uiEventRef& ev) override;
    void mouseMove(const uiEventRef& ev) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void nextFrame(const uiEventRef& ev) override;
};
