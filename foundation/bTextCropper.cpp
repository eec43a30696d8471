/*
 * Keeps one off-screen picture for reuse and readies it before a text is drawn through cacheBG;
 * the caller must draw only after textCachePrepare has answered true.
 */
#include "foundation/bTextCropper.h"

#include "foundation/mathAndGraphics.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"

// Later calls change only the zoom inside this same context object and never hand it over again.
bTextCropper::bTextCropper() : cacheBG(bGraphics::make()) { cacheBG->useContext(cacheCTX); }

bool bTextCropper::textCachePrepare(double w, double h, double zoom, plat::Color colour, bool opaque) {
    cacheCTX->z = zoom;
    const bool rebuild = !cachePic || h != cacheLastHeight || w != cacheLastWidth;
    cacheLastWidth = w;
    cacheLastHeight = h;
    const int32_t pw = plat::toInt32(plat::Floor(w)), ph = plat::toInt32(plat::Floor(h));
    // Must be worked out before the next two lines overwrite the remembered size.
    if (rebuild) {
        cachePic = plat::Picture::NewPicture(pw, ph, 32);
        plat::PictureRef target = cachePic && !opaque ? cachePic->Mask() : cachePic;
        // Dropping a picture that gave no mask makes the next call try again, even at an unchanged
        // size.
        if (!target) cachePic = nullptr;
        if (cachePic) {
            cacheLowMem = false;
            mathAndGraphics::fillWithColor(cachePic, colour);
            cacheBG->useGraphics(target->Graphics());
        } else {
            cacheLowMem = true;
        }
    }
    if (cachePic) {
        if (opaque) mathAndGraphics::fillWithColor(cachePic, colour);
        else if (plat::PictureRef mask = cachePic->Mask()) mathAndGraphics::fillWithColor(mask, plat::Color(255, 255, 255));
    }
    return !cacheLowMem;
}
