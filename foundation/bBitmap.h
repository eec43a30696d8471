#pragma once
// A picture together with whether it carries a mask; it can add, remove or
// share that mask.
#include <memory>

#include "platform/gfx/GraphicsFwd.h"
#include "platform/core/Object.h"

class bBitmap;
using bBitmapRef = std::shared_ptr<bBitmap>;

class bBitmap : public plat::Object {
public:
    plat::PictureRef pic;  // absent until set
    bool hasMask = false;

    static bBitmapRef make() { return std::make_shared<bBitmap>(); }

    // The grey levels of the mask picture become the transparency of the
    // bitmap (black opaque, white transparent); where the mask picture does
    // not reach, the bitmap is transparent. A picture that is not 32 bits
    // deep is first copied into one. Nothing without a picture or a mask.
    virtual void addMask(const plat::PictureRef& maskPicture);
    // Fully opaque again (32-bit pictures only).
    virtual void removeMask();
    // pic := a maskless 32-bit copy of the picture (absent for none).
    virtual void setBitmap(const plat::PictureRef& picture);
    // pic := the other bitmap's picture object itself.
    virtual void share(const bBitmapRef& other);
};
