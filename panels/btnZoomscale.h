#pragma once
// The zoom control of the zone bar: a scale of the current view's five zoom
// steps with a minus and a plus area above it and a mark under the current
// step. The press chooses the step (the scale: that step; minus and plus:
// one step down or up), the release applies it to the current view. The
// step lives in the button: it is read from a view when that view becomes
// the current one, as seen at a drawing with the mouse button up.
#include <cstdint>
#include <memory>

#include "buttons/btnTool.h"

class kivView;
class btnZoomscale;
using btnZoomscaleRef = std::shared_ptr<btnZoomscale>;

class btnZoomscale : public btnTool {
public:
    explicit btnZoomscale(const rollOverDisplayRef& display);
    static btnZoomscaleRef make(const rollOverDisplayRef& display) { return std::make_shared<btnZoomscale>(display); }

    // Moves rendu from the event's mouse position.
    virtual void locate(const uiEventRef& ev);
    virtual void calcWH();

    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    bool mouseDown(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef&, const uiEventRef&) override {}
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void nextFrame(const uiEventRef&) override {}
    void moveTo(int32_t x, int32_t y) override;

    int32_t by = 0;     // canvas y of the line between the upper row and the scale
    bPointRef regPoint;
    int32_t rendu = 2;  // the step, 0 .. 4
    int32_t x0 = 0;     // canvas x of step 0's left edge
    // Weak: the story owns its views; only compared, never used.
    std::weak_ptr<kivView> lastView;
    uiBitmapRef mark;   // "cur ZOOMSCALE", under the current step

    static constexpr int32_t kStepWidth = 13;
};
