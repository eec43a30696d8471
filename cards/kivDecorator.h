#pragma once
// The base of the card layouts: a sprite that lays a card sheet out inside
// its room rectangle (the sheet's paper zone itself, not a copy, so it always
// sees the current paper) and paints what lies behind the cards. The sheet
// calls arrange before drawing whenever its content or a field's size changed.
#include <memory>

#include "canvas/uiSprite.h"
#include "foundation/bRect.h"

class kivDecorator;
using kivDecoratorRef = std::shared_ptr<kivDecorator>;

class kivDecorator : public uiSprite {
public:
    bRectRef roomRect;  // the sheet's paper zone

    explicit kivDecorator(const bRectRef& room) : roomRect(room) {}
    // Places the cards, fields, tabs and groups; nothing here.
    virtual void arrange() {}
};
