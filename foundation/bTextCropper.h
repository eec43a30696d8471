#pragma once
// A cache of one off-screen picture into which a text is drawn at a zoom:
// opaque (a field of colour drawn on) or transparent (a picture of the colour
// whose mask receives what is drawn).
#include <memory>

#include "foundation/bGContext.h"
#include "foundation/bGraphics.h"
#include "platform/core/Color.h"
#include "platform/gfx/GraphicsFwd.h"

class bTextCropper;
using bTextCropperRef = std::shared_ptr<bTextCropper>;

class bTextCropper : public plat::Object {
public:
    bGContextRef cacheCTX = bGContext::make();
    double cacheLastHeight = -1.0;
    double cacheLastWidth = 0;
    bool cacheLowMem = false;
    plat::PictureRef cachePic;
    bGraphicsRef cacheBG;

    bTextCropper();
    // True when a picture w x h (pixels) is ready for drawing through
    // cacheBG; a new picture only when the size changed.
    virtual bool textCachePrepare(double w, double h, double zoom, plat::Color colour, bool opaque);
};
