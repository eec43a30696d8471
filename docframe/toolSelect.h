#pragma once
// The select tool: a click selects an object (Shift adds or removes it), a
// drag over empty space sweeps a rubber band that selects what it touches,
// a drag from an object moves the selection through the view (one undoable
// step), and a double click opens the object's editor. The view does the
// selecting, moving and recording; the tool decides what to ask of it.
#include <memory>

#include "canvas/uiTool.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"

class kivView;

class toolSelect : public uiTool {
public:
    toolSelect();

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    bool mouseDown(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseMove(const uiEventRef& ev) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseUpDouble(const uiEventRef& pressEvent, const uiEventRef& current) override;

    bPointRef xy;   // press point: pixels, then world units once a move begins
    bPointRef xy2;  // current point: pixels in a band, world units in a move
    bool onNothing = false;
    bool addSelect = false;
    std::weak_ptr<kivView> curView;
    bRectRef selRect;  // the band in world units, signed
    bool dragOnce = false;
};
