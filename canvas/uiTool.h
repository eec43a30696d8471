#pragma once
// The base of the mouse tools that act on a document's objects. The canvas
// makes the document's tool the target of the mouse over empty document
// space and over objects that leave their clicks to it (toolSheep). The
// base tool passes every mouse operation on to the sprite under the mouse,
// so that an object that handles the mouse itself works under any tool.
#include <memory>

#include "canvas/uiSprite.h"

class uiTool;
using uiToolRef = std::shared_ptr<uiTool>;

class uiTool : public uiSprite {
public:
    uiTool() = default;

    // The sprite under the mouse takes the press: it becomes the event's
    // target (and gets the drags and the release). False without a sprite
    // or when it refuses.
    bool mouseDown(const uiEventRef& ev) override;
    void mouseEnter(const uiEventRef& ev) override;
    void mouseLeave(const uiEventRef& ev) override;
    void mouseMove(const uiEventRef& ev) override;
    // These reach the sprite under the mouse at the current event.
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseUpDouble(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseUpTriple(const uiEventRef& pressEvent, const uiEventRef& current) override;
};
