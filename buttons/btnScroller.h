#pragma once
// The scroll bar of a story window, drawn from pictures of the bitmap
// library: the raised bar picture for the arrow zones and the thumb (its
// 2-pixel caps kept, its middle stretched), the hollow picture for the
// track, an arrow at the inner end of each zone and the grip on the thumb.
// Its behaviour is the base scroll bar's. Without the bar picture it draws
// the base's plain boxes; a missing arrow, hollow or grip picture is left out.
#include <array>
#include <cstdint>
#include <memory>

#include "canvas/uiScroller.h"
#include "foundation/bBitmap.h"

class btnScroller;
using btnScrollerRef = std::shared_ptr<btnScroller>;

class btnScroller : public uiScroller {
public:
    bBitmapRef picFond;                  // the raised face
    bBitmapRef picCreux;                 // the sunken track
    std::array<bBitmapRef, 2> picIcon{};  // 0 toward the start, 1 toward the end
    bBitmapRef picIconThumb;             // the grip

    // Orientation 0 takes the horizontal skin, any other the vertical one.
    btnScroller(const scrollABLERef& responder, int32_t before, int32_t after, int32_t orientation);
    static btnScrollerRef make(const scrollABLERef& responder, int32_t before, int32_t after, int32_t orientation) {
        return std::make_shared<btnScroller>(responder, before, after, orientation);
    }

    void drawBackground(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    void drawBtnLess(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    void drawBtnMore(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    void drawThumb(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // The arrow toward the start (0) or the end (1) in the zone btnRect.
    virtual void drawBtn(const uiEventRef& ev, int32_t which, const bGraphicsRef& view, const bGraphicsRef& finder);

private:
    bool hasFace() const;
};
