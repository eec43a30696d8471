#pragma once
// The zoom control of the zone bar: a scale of the current view's five zoom
// steps with a minus and a plus area above it and a mark under the current
// step. The press chooses the step (the scale: that step; minus and plus:
// one step down or up), the release applies it to the current view. The
// step lives in the button: it is read from a view when that view becomes
// the current one, or when the view chose its step itself (a new paper, a
// page shown whole), as seen at a drawing with the mouse button up.
#include <cstdint>
#include <memory>

#include "panels/btnMarkedParts.h"

class kivView;
class btnZoomscale;
using btnZoomscaleRef = std::shared_ptr<btnZoomscale>;

class btnZoomscale : public btnMarkedParts {
public:
    explicit btnZoomscale(const rollOverDisplayRef& display);
    static btnZoomscaleRef make(const rollOverDisplayRef& display) { return std::make_shared<btnZoomscale>(display); }

    // Moves rendu from the event's mouse position.
    virtual void locate(const uiEventRef& ev);

    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    bool mouseDown(const uiEventRef& ev) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;

    // rendu: the step, 0 .. 4 (2 at first); the mark is drawn under it.
    int32_t by = 0;     // canvas y of the line between the upper row and the scale
    bPointRef regPoint;
    int32_t x0 = 0;     // canvas x of step 0's left edge
    // Weak: the story owns its views; only compared, never used.
    std::weak_ptr<kivView> lastView;
    int32_t lastChosen = 0;  // lastView's zoomChosenByView when its step was read

    static constexpr int32_t kStepWidth = 13;
};
