#pragma once
// The framework's picture: a block of 24-bit colour pixels with a depth, its
// own Graphics and an optional grey mask (black opaque, white transparent,
// greys partly transparent). Drawing a picture draws it through its mask.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/GraphicsFwd.h"

namespace plat {

class Picture {
public:
    // Pictures past these sizes are refused (NewPicture gives null).
    static constexpr int32_t kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = 40'000'000;

    // A new white picture with no mask; null when a side is not positive or
    // past the limits, the depth is not 1, 8, 16, 24 or 32, or memory is short.
    static PictureRef NewPicture(int32_t width, int32_t height, int32_t depth = 32);
    // A 32-bit picture from PNG bytes; an alpha channel becomes its mask.
    // Null for bytes that are not a PNG or a picture past the limits.
    static PictureRef decodePNG(const std::vector<uint8_t>& bytes);
    // PNG bytes; a masked picture is written with its mask as alpha (not
    // premultiplied: a pixel the mask hides keeps its colour).
    std::vector<uint8_t> encodePNG();

    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int32_t Width() const;
    int32_t Height() const;
    int32_t Depth() const;
    // The same object at every call; it keeps its colour, pen and font.
    GraphicsRef Graphics();
    // The grey mask of a 32-bit picture, made (all black, opaque) on first
    // use; it is a 32-bit picture with graphics and a mask of its own. Null
    // for other depths.
    PictureRef Mask();
    bool hasMask() const;
    // When true, pure white pixels are not drawn.
    bool Transparent() const;
    void setTransparent(bool v);

    // The framework's image (a QImage, 32-bit RGB), brought up to date, for
    // the other platform classes only.
    const void* nativeImage();

    struct Impl;
    Impl& impl() { return *d_; }

private:
    Picture();
    std::unique_ptr<Impl> d_;
};

}  // namespace plat
