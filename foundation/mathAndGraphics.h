#pragma once
// Conversions between world units and pixels, colours by hue, saturation and
// brightness, and the application's one random generator.
#include <cstdint>
#include <memory>

#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "platform/core/Color.h"
#include "platform/gfx/GraphicsFwd.h"
#include "platform/core/Random.h"

namespace mathAndGraphics {

double world2pixValue(double value, int32_t s, double z);
double pix2worldValue(double value, int32_t s, double z);
// In place; the same object is answered.
const bPointRef& world2pix(const bPointRef& p, const bGContextRef& t);
const bRectRef& world2pixRect(const bRectRef& r, const bGContextRef& t);
// Pixel position to world units in place; an absent transform leaves it.
void mouse2world(const bPointRef& p, const bGContextRef& t);

// Hue 0..360, saturation and brightness 0..100.
plat::Color HSB(int hue, int saturation, int brightness);
// The colour shifted by degrees of hue and percentage points.
plat::Color HSB(plat::Color colour, int dHue, int dSaturation, int dBrightness);
// A grey of that percentage of white, clamped to 0..100.
plat::Color rgbPCENT(int percent);

// A new 32-bit picture of the same size with the source drawn into it
// (through its mask, over white); it has no mask. Absent for an absent source
// or when no picture can be made.
plat::PictureRef duplicatePicture(const plat::PictureRef& picture);
// A copy of the pixels with every pixel opaque, whatever the mask says; the
// source ends as it was. Absent when no picture can be made;
// NilObjectException for an absent source.
plat::PictureRef duplicatePictureNoMask(const plat::PictureRef& picture);
// Fills the whole picture; its graphics keep that fore colour afterwards.
// NilObjectException for an absent picture.
void fillWithColor(const plat::PictureRef& picture, plat::Color colour);

// The shared generator; absent until initMath.
extern std::shared_ptr<plat::Random> theRandomGen;
void initMath();
// 0..n, both included; NilObjectException before initMath.
int32_t aRandom(int32_t n);

}  // namespace mathAndGraphics
