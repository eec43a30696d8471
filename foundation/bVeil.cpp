/*
 * Covers rectangles with either a colour film or a picture. A film owns an 8 x 8 tile whose mask
 * carries the opacity: change stores the settings, and prepare must follow before they reach the
 * tile. Every draw overload ends in the one taking four numbers, which picks the way of drawing
 * from mode and leaves tiling to drawMany.
 */
#include "foundation/bVeil.h"

#include <algorithm>

#include "foundation/bGraphics.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"

bVeil::bVeil(plat::Color colour, int32_t opacityPercent) {
    change(colour, opacityPercent);
    pH = plat::Picture::NewPicture(8, 8, 32);
    if (!pH) trace::put("ERROR:PIC_HELPER=nil");
    mode = 0;
    prepare();
}

// The veil keeps the caller's picture itself; foreColor and opacity stay at their defaults, as
// modes 1 to 4 do not read them.
bVeil::bVeil(const plat::PictureRef& picture, bool stretchAcross, bool stretchDown) {
    if (!picture) trace::put("ERREUR?? tuile = NIL ??");
    pH = picture;
    mode = stretchAcross ? (stretchDown ? 4 : 2) : (stretchDown ? 3 : 1);
}

void bVeil::change(plat::Color colour, int32_t opacityPercent) {
    foreColor = colour;
    opacity = std::clamp(opacityPercent, 0, 100);
}

void bVeil::prepare() {
    if (!pH) {
        trace::put("PH = nil ???");
        return;
    }
    // A darker mask covers more: opacity 100 gives grey 0, opacity 0 gives 255, and 50 gives
    // 127.5, kept as 127.
    const int32_t grey = plat::toInt32(255 - (255 * opacity) / 100.0);
    mathAndGraphics::fillWithColor(pH, foreColor);
    if (plat::PictureRef m = pH->Mask()) mathAndGraphics::fillWithColor(m, plat::RGB(grey, grey, grey));
}

void bVeil::prepare(plat::Color colour, int32_t opacityPercent) {
    change(colour, opacityPercent);
    prepare();
}

void bVeil::draw(const std::shared_ptr<bGraphics>& g, double x, double y, double w, double h) {
    if (!pH) return;
    plat::require(g);
    switch (mode) {
        case 0:
            // In print the film is a solid rectangle of foreColor, without tile or opacity, and
            // the surface keeps that fore colour afterwards.
            if (g->forPrinting) {
                g->setForeColor(foreColor);
                g->fillRect(x, y, w, h, false);
            } else {
                g->drawPicture(pH, x, y, w, h, 0, 0, 8, 8);
            }
            break;
        case 1:
        case 2:
        case 3: drawMany(g, x, y, w, h); break;
        case 4: g->drawPicture(pH, x, y, w, h); break;
        default: break;
    }
}

// The picture test comes first, so a veil without one returns before the rectangle is even
// required.
void bVeil::draw(const std::shared_ptr<bGraphics>& g, const bRectRef& r) {
    if (!pH) return;
    plat::require(r);
    draw(g, r->x(), r->y(), r->w(), r->h());
}

void bVeil::draw(const std::shared_ptr<bGraphics>& g, const bPointRef& location, const bPointRef& size) {
    if (!pH) return;
    plat::require(location);
    plat::require(size);
    draw(g, location->x, location->y, size->w(), size->h());
}

void bVeil::drawMany(const std::shared_ptr<bGraphics>& g, double x, double y, double w, double h) {
    plat::require(pH);
    plat::require(g);
    const int32_t tw = pH->Width(), th = pH->Height();
    const int32_t W = plat::toInt32(w), H = plat::toInt32(h);
    if (W <= 0 || H <= 0) return;
    // Columns across and rows down; a stretched direction is one piece.
    const int32_t cols = mode == 2 ? 1 : W / tw, remW = mode == 2 ? 0 : W - tw * cols;
    // With mode 1, a 10 wide tile and W = 25, there are 2 full columns and remW = 5.
    const int32_t rows = mode == 3 ? 1 : H / th, remH = mode == 3 ? 0 : H - th * rows;
    const int32_t pieceW = mode == 2 ? W : tw;  // width of one full column
    const int32_t pieceH = mode == 3 ? H : th;  // height of one full row
    // Running up to and including rows gives the remainder its own turn; a remainder of 0 is
    // skipped below.
    for (int32_t i = 0; i <= rows; ++i) {
        const int32_t rowH = i < rows ? pieceH : remH;
        // The last row takes only remH lines of the source, so the picture is cropped there and
        // not squeezed. Columns do the same.
        const int32_t srcH = i < rows ? th : remH;
        if (rowH <= 0) continue;
        const double py = y + double(th) * i;
        for (int32_t j = 0; j <= cols; ++j) {
            const int32_t colW = j < cols ? pieceW : remW;
            const int32_t srcW = j < cols ? tw : remW;
            if (colW <= 0) continue;
            g->drawPicture(pH, x + double(tw) * j, py, colW, rowH, 0, 0, srcW, srcH);
        }
    }
}
