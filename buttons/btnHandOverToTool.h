#pragma once
// An invisible sprite that hands a press on part of a document object to a
// tool, as if the object had been pressed with that tool current: the
// tool becomes the press's target and the object its sprite, so the whole
// gesture (drags, release) goes to the tool. The owner paints the zone's
// hit colour where presses are handed over, then its own parts over it.
#include <memory>

#include "canvas/uiSprite.h"

class btnHandOverToTool;
using btnHandOverToToolRef = std::shared_ptr<btnHandOverToTool>;

class btnHandOverToTool : public uiSprite {
public:
    // The object the tool is to see as pressed (the zone's owner, which
    // keeps the zone: not owned) and the tool that receives the press.
    std::weak_ptr<uiSprite> resp;
    uiSpriteRef tool;

    // NilObjectException for a nil tool: every press is handed to it.
    btnHandOverToTool(const uiSpriteRef& resp, const uiSpriteRef& tool);
    static btnHandOverToToolRef make(const uiSpriteRef& resp, const uiSpriteRef& tool) {
        return std::make_shared<btnHandOverToTool>(resp, tool);
    }

    // Rewrites the event (target the tool, sprite the owner) and answers the tool's answer.
    bool mouseDown(const uiEventRef& ev) override;
    // The arrow cursor.
    void mouseEnter(const uiEventRef& ev) override;
};
