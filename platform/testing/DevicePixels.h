#pragma once
// Drawing tests on dense pictures: the device pixels behind a picture's
// pixels (ratio x ratio of them in each), read without Qt.
#include <cstdint>

#include "platform/core/Color.h"
#include "platform/gfx/GraphicsFwd.h"

namespace plat::testing {

int32_t deviceWidth(const PictureRef& picture);
int32_t deviceHeight(const PictureRef& picture);
// Black outside the image.
Color devicePixel(const PictureRef& picture, int32_t x, int32_t y);

// Of the aligned 2 x 2 blocks of device pixels inside the rectangle (in
// device pixels) that are not all the background (the rectangle's most
// frequent colour), the share whose four pixels are one colour: 1 for a
// picture magnified twice, far less for text drawn at the device
// resolution; 1 when no block is inked.
double uniformBlockShare(const PictureRef& picture, int32_t x, int32_t y, int32_t w, int32_t h);

}  // namespace plat::testing
