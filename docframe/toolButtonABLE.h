#pragma once
// What the tool registry sets and reads on a tool button: the registry
// number of the tool it stands for, its roll-over display and its tip. The
// canvas buttons' tool button implements it; the registry makes its buttons
// through a hook those buttons set (theTools::buttonMaker).
#include <cstdint>
#include <memory>
#include <string>

#include "canvas/uiInterfaces.h"

class toolButtonABLE {
public:
    virtual ~toolButtonABLE() = default;
    // The registry number of the tool (below 1: none).
    virtual int32_t representedTool() const = 0;
    virtual void setRepresentedTool(int32_t number) = 0;
    // The roll-over display (a sprite of the canvas buttons; may be nil).
    virtual void setRollOverDisplay(const uiSpriteRef& display) = 0;
    virtual void setRollOverTip(const std::string& text) = 0;
    // The button as a sprite, to place in a panel.
    virtual uiSpriteRef asToolSprite() = 0;
};
using toolButtonABLERef = std::shared_ptr<toolButtonABLE>;
