#pragma once
// A scroll bar drawn on the canvas. It scrolls its responder (a view that is
// scrollABLE; without a fixed one, the canvas's document layer when that is
// scrollABLE) without knowing its content: before each drawing the
// responder fills the metrics, which give the thumb. A press on an arrow or
// the track makes a line or page step, repeated every 0.2 s while the button
// is held over the scroll bar; dragging the thumb moves it by whole pixels.
//
// The whole scroll bar is one hit area; the part under the mouse (its zone)
// comes from the mouse position: 1 before-arrow, 2 after-arrow, 3 thumb,
// 4 track before the thumb's middle, 5 track after it.
#include <array>
#include <cstdint>
#include <memory>

#include "canvas/scrollMetrics.h"
#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"

class uiScroller;
using uiScrollerRef = std::shared_ptr<uiScroller>;

class uiScroller : public uiSprite {
public:
    static constexpr double kRepeatMicroseconds = 200000;

    bool inactif = false;           // not consulted by the scroll bar itself
    int32_t orientation = 0;        // 0 horizontal (axis x), 1 vertical (axis y)
    bRectRef bounds;                // over loc and wh, following them
    bPointRef loc;                  // top-left corner
    bPointRef wh;                   // width and height
    std::array<bPointRef, 2> margeArrows;  // lengths of the arrow ends, on the axis
    scrollMetricsRef helper;
    bPointRef btnWH;                // the box being drawn
    bPointRef btnXY;
    bRectRef btnRect;               // over btnXY and btnWH, following them
    scrollABLERef resp;             // fixed responder, or nil for the document layer
    bool isOver = false;            // the sprite under the mouse was this scroll bar
    int32_t zone = 0;               // 1 to 5, fixed for a press
    int32_t mouse = 0;              // mouse on the axis, from loc
    int32_t mouseStart = 0;         // mouse at the previous thumb step
    bool waitForRedraw = false;
    bool hideWhenFull = false;      // draw nothing while the thumb fills the track
    bPointRef middle;               // its axis coordinate: the thumb's middle found by locate
    double waitBetween = 0;         // no repeated step before this clock value

    // The orientation is limited to 0 .. 1.
    uiScroller(const scrollABLERef& responder, int32_t before, int32_t after, int32_t orientation);
    static uiScrollerRef make(const scrollABLERef& responder, int32_t before, int32_t after, int32_t orientation) {
        return std::make_shared<uiScroller>(responder, before, after, orientation);
    }

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // Takes every press; an arrow or track press steps at once.
    bool mouseDown(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseLeave(const uiEventRef& ev) override;
    // The hand over the thumb, the pointing finger elsewhere.
    void mouseMove(const uiEventRef& ev) override;
    void mustRedraw(const uiEventRef& ev, int32_t count) override;

    // Place and size; asks no redraw.
    virtual void setBounds(int32_t x, int32_t y, int32_t width, int32_t height);
    virtual void drawBackground(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder);
    virtual void drawBtnLess(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder);
    virtual void drawBtnMore(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder);
    virtual void drawThumb(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder);
    // The zone under mouse (found by locateMouse).
    virtual void locate(const uiEventRef& ev);
    virtual void scrollDirect(const uiEventRef& ev, double start);
    virtual scrollABLERef actualResp(const uiEventRef& ev);
    // One line step (arrow zones) or page step (track zones) through the responder.
    virtual void scrollRelative(const uiEventRef& ev, int32_t steps);
    virtual void locateMouse(const uiEventRef& ev);

private:
    int32_t size() const;
    int32_t thumbMiddle_ = 0;  // middle of the last drawn thumb box, from loc on the axis
};
