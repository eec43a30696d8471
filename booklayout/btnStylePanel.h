#pragma once
// The strip of the five page styles (0 text only .. 4 picture only) on the
// book layout's page screen: one of two pictures ("ico 5pagesTop" while the
// selected page's text lies below its picture, "ico 5pagesBot" while it lies
// above), five cells 40 wide every 47 units, a halo round the highlighted
// style. A release over a cell other than the highlighted one makes it the
// style and reports to the responder, which reads style.
#include <array>
#include <cstdint>
#include <memory>

#include "canvas/uiButton.h"
#include "foundation/bBitmap.h"

class btnStylePanel;
using btnStylePanelRef = std::shared_ptr<btnStylePanel>;

class btnStylePanel : public uiButton {
public:
    static constexpr int32_t kCellWidth = 40;
    static constexpr int32_t kCellStep = 47;
    static constexpr int32_t kStyles = 5;
    // The strip's size when the library lacks "ico 5pagesTop": five cells
    // and the gaps between them, as high as the library's strip.
    static constexpr int32_t kDefaultWidth = 228;
    static constexpr int32_t kDefaultHeight = 40;

    int32_t topOrBot = 0;  // 0 the strip "ico 5pagesTop", 1 "ico 5pagesBot"
    std::array<bBitmapRef, 5> ima{};
    int32_t style = 0;     // the highlighted style
    int32_t realX = 0;     // the strip's left edge in canvas pixels at the last drawing

    // The responder may be nil: a click then moves the highlight only.
    explicit btnStylePanel(const ActionnABLERef& responder);
    static btnStylePanelRef make(const ActionnABLERef& responder) {
        return std::make_shared<btnStylePanel>(responder);
    }

    // The strip unzoomed at loc shifted by the surface's pixel offset, the
    // halo round cell style, and on the hit surface the five cells.
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // The style 0 to 4 under the event's mouse: a gap counts with the next cell.
    virtual int32_t locate(const uiEventRef& ev) const;
    // The release over the panel: a new style is taken and reported.
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    void moveTo(int32_t x, int32_t y) override;
};
