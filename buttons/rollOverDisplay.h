#pragma once
// The roll-over help tip: one line naming what the button under the mouse
// does, drawn over the canvas near the button's icon. A display serves
// many buttons; while in use the canvas holds it as its roll-over sprite,
// draws it after the other roots (never into the hit-test picture) and
// ticks it. Modes: 0 hidden, 3 entered (entry wait), 2 shown (display
// time), 1 leaving (leaving time). The waits grow with the number of times
// a button asked for its tip.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "text/label/textMetrics.h"

class rollOverDisplay;
using rollOverDisplayRef = std::shared_ptr<rollOverDisplay>;

class rollOverDisplay : public uiSprite {
public:
    textMetricsRef metrics;  // the tip's style; while a tip is up its text and measures
    bRectRef zone;           // canvas pixels the tip keeps to, set at every entry
    std::array<double, 5> waitBefore{100000, 500000, 500000, 500000, 1500000};
    double waitingTo = 0;
    int32_t mode = 0;
    bPointRef loc;           // left end of the baseline, canvas pixels
    double waitingUntil = 0;
    std::array<double, 5> waitAfter{1000000, 1000000, 1000000, 1000000, 1000000};
    int32_t firstTime = 0;
    int32_t place = 0;       // 0 at the anchor, 1 under the top panel, 2 above the bottom panel
    bPointRef there;         // the anchor of the last entry
    plat::Color foreColor = plat::Color(0, 0, 0);
    int32_t align = 0;       // 0 centred, 1 starting at the anchor, 2 ending at it
    int32_t cx = 0;
    int32_t cy = 0;

    // place and align are limited to 0 .. 2. A nil metrics raises NilObjectException.
    rollOverDisplay(const textMetricsRef& metrics, int32_t place, int32_t align, int32_t cx, int32_t cy);
    static rollOverDisplayRef make(const textMetricsRef& metrics, int32_t place, int32_t align, int32_t cx,
                                   int32_t cy) {
        return std::make_shared<rollOverDisplay>(metrics, place, align, cx, cy);
    }

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // Hides the tip at once.
    void mouseLeave(const uiEventRef& ev) override;
    void nextFrame(const uiEventRef& ev) override;

    // A button's tip text and icon x (canvas pixels) as the mouse enters it;
    // answers count + 1, which the button passes at its next entry.
    virtual int32_t enterSprite(const uiEventRef& ev, const std::string& text, int32_t x, int32_t y, int32_t count);
    // The mouse left the button (atOnce: it was pressed).
    virtual void leaveSprite(const uiEventRef& ev, bool atOnce);
    // Places the tip and makes the display the canvas's roll-over sprite.
    virtual void prepareRoll(const uiEventRef& ev);
};
