/*
 * Edits or replaces the picture held in pic and records in hasMask whether addMask has completed
 * on it. Masks of 32-bit pictures are repainted in place, so every holder of that picture sees the
 * change, while other depths are first redrawn into a new picture.
 */
#include "foundation/bBitmap.h"

#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

namespace {
const plat::Color kBlack(0, 0, 0);
const plat::Color kWhite(255, 255, 255);

// Fills a picture's mask when the picture has one to give.
void fillMask(const plat::PictureRef& p, plat::Color colour) {
    if (plat::PictureRef m = p->Mask()) mathAndGraphics::fillWithColor(m, colour);
}
}  // namespace

void bBitmap::addMask(const plat::PictureRef& maskPicture) {
    if (!pic || !maskPicture) return;
    fillMask(maskPicture, kBlack);
    // DrawPicture below would apply a mask left from earlier, so pic is made opaque before it is
    // copied.
    fillMask(pic, kBlack);
    plat::PictureRef target = pic;
    if (pic->Depth() != 32) {
        target = plat::Picture::NewPicture(pic->Width(), pic->Height(), 32);
        if (!target) return;
        target->Graphics()->DrawPicture(pic, 0, 0, pic->Width(), pic->Height());
    }
    plat::PictureRef mask = target->Mask();
    if (!mask) return;
    mathAndGraphics::fillWithColor(mask, kWhite);
    mask->Graphics()->DrawPicture(maskPicture, 0, 0, maskPicture->Width(), maskPicture->Height());
    // Assigned last, so a failed allocation or a missing mask leaves pic and hasMask as they were.
    pic = target;
    hasMask = true;
}

void bBitmap::removeMask() {
    if (!pic) return;
    if (pic->Depth() != 32) {
        trace::put("...?? il n'y a pas de masque.");
        return;
    }
    fillMask(pic, kBlack);
    hasMask = false;
}

void bBitmap::setBitmap(const plat::PictureRef& picture) {
    pic = mathAndGraphics::duplicatePicture(picture);
    hasMask = false;
}

void bBitmap::share(const bBitmapRef& other) {
    plat::require(other);
    pic = other->pic;
    hasMask = other->hasMask;
}
