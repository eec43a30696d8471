#pragma once
// A background over a rectangle: a translucent film of one colour (an 8 x 8
// masked tile stretched over it) or a picture tiled and stretched.
#include <cstdint>
#include <memory>

#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "platform/core/Color.h"
#include "platform/gfx/GraphicsFwd.h"

class bGraphics;
class bVeil;
using bVeilRef = std::shared_ptr<bVeil>;

class bVeil : public plat::Object {
public:
    plat::Color foreColor = plat::Color(0, 0, 0);
    int32_t opacity = 0;   // percent, 0..100
    plat::PictureRef pH;   // the tile, or the caller's picture (shared)
    // 0 colour film; 1 tiled; 2 stretched across, tiled down; 3 stretched
    // down, tiled across; 4 stretched over the whole rectangle.
    int32_t mode = 0;

    // A colour film of that opacity.
    bVeil(plat::Color colour, int32_t opacityPercent);
    // A picture veil.
    bVeil(const plat::PictureRef& picture, bool stretchAcross, bool stretchDown);

    virtual void change(plat::Color colour, int32_t opacityPercent);
    // Rebuilds the colour tile from foreColor and opacity.
    virtual void prepare();
    virtual void prepare(plat::Color colour, int32_t opacityPercent);
    // Covers the rectangle (world units) of the surface.
    virtual void draw(const std::shared_ptr<bGraphics>& g, double x, double y, double w, double h);
    virtual void draw(const std::shared_ptr<bGraphics>& g, const bRectRef& r);
    virtual void draw(const std::shared_ptr<bGraphics>& g, const bPointRef& location, const bPointRef& size);
    // The tiling of modes 1 to 3.
    virtual void drawMany(const std::shared_ptr<bGraphics>& g, double x, double y, double w, double h);
};
