#pragma once
// Two tools that change nothing in a document. toolClick takes no press:
// it is the null tool (current while a tool button or a menu is held) and
// the reserved tools 3 to 6. toolCreate, the rectangle tool, draws a band
// while the mouse is dragged over a document view and clears the selection;
// its release removes the band and makes nothing, whatever its kind.
#include <cstdint>
#include <memory>

#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"

class kivView;

class toolClick : public uiSprite {
public:
    bool mouseDown(const uiEventRef& ev) override;
    // The pointing-finger cursor.
    void mouseMove(const uiEventRef& ev) override;
};

class toolCreate : public uiSprite {
public:
    explicit toolCreate(int32_t kind);

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    bool mouseDown(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseMove(const uiEventRef& ev) override;

    std::weak_ptr<kivView> curView;  // the view that took the press (the view owns its canvas's tools' work)
    bRectRef selRect;                // the band in world units, normalised
    bPointRef xy;                    // press point, canvas pixels
    bPointRef xy2;                   // current point, canvas pixels
    int32_t which = 0;               // the kind, 1 to 6
};
