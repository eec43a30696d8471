#pragma once
// The sheet palettes' colour picker: a column of fifteen swatches and the
// palette it would edit. The product makes one at start-up and keeps it; it
// is never put on a canvas and draws nothing.
#include <array>
#include <cstdint>
#include <memory>

#include "canvas/uiSprite.h"
#include "cards/LiDBcolorPalette.h"
#include "foundation/bRect.h"

class LiDBpicker;
using LiDBpickerRef = std::shared_ptr<LiDBpicker>;

class LiDBpicker : public uiSprite {
public:
    std::array<bRectRef, 16> couleur{};  // swatch k at index k, 1 to 15; 0 unused
    int32_t current = 0, width = 0, height = 0, pickX = 0, pickY = 0, casier = 0, isOver = 0;
    LiDBcolorPaletteRef linkToPalette;   // nothing binds one

    // Its hit colour, fifteen empty swatch rectangles, presses kept for itself.
    LiDBpicker();
    static LiDBpickerRef make() { return std::make_shared<LiDBpicker>(); }
    using uiSprite::draw;
    // Draws nothing and binds nothing.
    virtual void draw(const uiEventRef&, const bGraphicsRef&, const bGraphicsRef&, const LiDBcolorPaletteRef&) {}
};

namespace LiDB {

// The one picker of the run, made by initColorPicker (start-up); nil before.
extern LiDBpickerRef colorPicker;
// Makes the picker once; later calls keep the first.
void initColorPicker();

}  // namespace LiDB
