/*
 * Converts between world units and pixels, builds colours, copies and fills pictures, and draws
 * random numbers. The conversions share one rule, pixel = world * zoom + offset, and those on
 * points and rectangles change the object they are given. The picture functions work through the
 * pictures' own graphics, so the fore colour set by a fill stays there. initMath must run before
 * aRandom.
 */
#include "foundation/mathAndGraphics.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/core/Numbers.h"

namespace mathAndGraphics {

std::shared_ptr<plat::Random> theRandomGen;

// With zoom 2 and offset 30, world 10 becomes pixel 50, and pix2worldValue takes 50 back to 10.
// The zoom must not be 0 on the way back.
double world2pixValue(double value, int32_t s, double z) { return value * z + s; }
double pix2worldValue(double value, int32_t s, double z) { return (value - s) / z; }

const bPointRef& world2pix(const bPointRef& p, const bGContextRef& t) {
    plat::require(t);
    plat::require(p);
    p->x = p->x * t->z + t->sx;
    p->y = p->y * t->z + t->sy;
    return p;
}

const bRectRef& world2pixRect(const bRectRef& r, const bGContextRef& t) {
    plat::require(t);
    plat::require(r);
    r->setX(t->z * r->x() + t->sx);
    r->setY(t->z * r->y() + t->sy);
    // A size is scaled only; the offset moves the corner and would falsify a width or height.
    r->setW(t->z * r->w());
    r->setH(t->z * r->h());
    return r;
}

void mouse2world(const bPointRef& p, const bGContextRef& t) {
    if (!t) return;
    plat::require(p);
    p->x = (p->x - t->sx) / t->z;
    p->y = (p->y - t->sy) / t->z;
}

// plat::HSV takes fractions, so hue 180 goes in as 0.5 and saturation 50 as 0.5.
plat::Color HSB(int hue, int saturation, int brightness) {
    return plat::HSV(double(hue) / 360.0, double(saturation) / 100.0, double(brightness) / 100.0);
}

plat::Color HSB(plat::Color colour, int dHue, int dSaturation, int dBrightness) {
    return plat::HSV(colour.hue() + dHue / 360.0, colour.saturation() + dSaturation / 100.0,
                     colour.value() + dBrightness / 100.0);
}

// 20 percent gives 51; 140 is first cut to 100 and gives 255, so the value always fits the byte.
plat::Color rgbPCENT(int percent) {
    int clamped = std::max(std::min(percent, 100), 0);
    int g = plat::RoundInt(clamped / 100.0 * 255.0);
    return plat::Color(uint8_t(g), uint8_t(g), uint8_t(g));
}

plat::PictureRef duplicatePicture(const plat::PictureRef& picture) {
    if (!picture) return nullptr;
    // Drawn over white, an opaque picture is itself: shared, not copied.
    if (!picture->hasMask() && !picture->Transparent() && picture->Depth() == 32 && picture->PixelRatio() == 1.0)
        return picture->copy();
    // Pictures with a mask, transparency, another depth or another pixel ratio are flattened by
    // drawing them into a new 32-bit picture.
    plat::PictureRef copy = plat::Picture::NewPicture(picture->Width(), picture->Height(), 32);
    if (!copy) return nullptr;
    copy->Graphics()->DrawPicture(picture, 0, 0, picture->Width(), picture->Height());
    return copy;
}

plat::PictureRef duplicatePictureNoMask(const plat::PictureRef& picture) {
    plat::require(picture);
    const int32_t w = picture->Width(), h = picture->Height();
    plat::PictureRef result = plat::Picture::NewPicture(w, h, 32);
    if (!result) return nullptr;
    // A picture without a mask is opaque already: copy it as it is, and give
    // it no mask it did not have.
    if (!picture->hasMask()) {
        result->Graphics()->DrawPicture(picture, 0, 0, w, h);
        return result;
    }
    // The mask is saved here before it is touched. Both pictures must exist first, so a failed
    // allocation returns with the source unchanged.
    plat::PictureRef spare = plat::Picture::NewPicture(w, h, 32);
    if (!spare) return nullptr;
    plat::PictureRef mask = picture->Mask();
    spare->Graphics()->DrawPicture(mask, 0, 0, w, h);
    // A black mask hides nothing, so the next draw brings over every pixel, including those the
    // real mask would have kept back.
    fillWithColor(mask, plat::Color(0, 0, 0));
    result->Graphics()->DrawPicture(picture, 0, 0, w, h);
    // Puts the saved values back into the same mask object, so references others hold to it stay
    // valid.
    mask->Graphics()->DrawPicture(spare, 0, 0, w, h);
    return result;
}

void fillWithColor(const plat::PictureRef& picture, plat::Color colour) {
    plat::require(picture);
    plat::GraphicsRef g = picture->Graphics();
    g->setForeColor(colour);
    g->FillRect(0, 0, picture->Width(), picture->Height());
}

// Calling this again replaces the generator with a new one.
void initMath() { theRandomGen = std::make_shared<plat::Random>(); }

int32_t aRandom(int32_t n) {
    plat::require(theRandomGen, "aRandom before initMath");
    return theRandomGen->InRange(0, n);
}

}  // namespace mathAndGraphics
