#pragma once
// The tools that move the writer's window over the document without
// changing it: the zoom tool (a click zooms in by 0.125 about the release
// point, with Option out, between 0.5 and 2), the pan tool (the document
// follows the pointer pixel for pixel) and the centring tool (the clicked
// point, or an object's location, comes to the middle across and two fifths
// down). They act on the current view's transform through its scrollTo.
#include <cstdint>
#include <memory>

#include "canvas/uiSprite.h"
#include "foundation/bGContext.h"

class kivView;

class toolZoom : public uiSprite {
public:
    bool mouseDown(const uiEventRef& ev) override;
    void mouseMove(const uiEventRef& ev) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;

    bool zoomOUT = false;  // Option held at the press
    std::weak_ptr<kivView> curView;
};

class toolPan : public uiSprite {
public:
    bool mouseDown(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseMove(const uiEventRef& ev) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;

    bGContextRef ctx;  // the view's own transform at the press
    int32_t ox = 0;    // its offsets at the press
    int32_t oy = 0;
    std::weak_ptr<kivView> curView;
    bool justStarting = false;  // until the first drag step has scrolled
};

class toolCenter : public uiSprite {
public:
    bool mouseDown(const uiEventRef& ev) override;
    void mouseMove(const uiEventRef& ev) override;
};
