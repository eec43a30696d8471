#pragma once
// The framework's picture: a block of 24-bit colour pixels with a depth, its
// own Graphics and an optional grey mask (black opaque, white transparent,
// greys partly transparent). Drawing a picture draws it through its mask.
//
// A picture has a pixel ratio: one of its pixels is ratio x ratio device
// pixels of its image (1 for every picture but those a canvas draws on a
// dense screen). Sizes, coordinates and drawing are in its pixels; the
// image behind holds Width x ratio by Height x ratio device pixels, rounded.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gfx/GraphicsFwd.h"
#include "platform/io/KeptBytes.h"

namespace plat {

namespace detail {
struct PendingDecode;
}

// Why bytes or a file gave no picture.
enum class PictureRefusal {
    None,
    NotAPicture,  // no format this platform reads
    Damaged,      // a known format, but cut short or corrupted
    TooLarge,     // a side or the pixel count past Picture's limits
    Unreadable,   // the bytes could not be read (a failing disk)
    NoDecoder,    // a HEIF photo, and this computer has no decoder of its coding
};

// What reading bytes or a file as a picture gave: the picture, or why there
// is none.
struct PictureRead {
    PictureRef picture;                             // null when refused
    PictureRefusal refusal = PictureRefusal::None;  // None when there is a picture
    bool madeSmaller = false;  // read at the largest size within Picture's limits (a file's picture)

    static PictureRead refused(PictureRefusal why) { return {nullptr, why, false}; }
    explicit operator bool() const { return picture != nullptr; }
};

class Picture {
public:
    // Pictures past these sizes are refused (NewPicture gives null).
    static constexpr int32_t kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = 40'000'000;

    // Pixel ratios a picture may have.
    static constexpr double kMinPixelRatio = 0.25, kMaxPixelRatio = 8.0;

    // A new white picture with no mask; null when a side is not positive or
    // past the limits (in device pixels), the depth is not 1, 8, 16, 24 or 32,
    // the ratio is outside kMinPixelRatio..kMaxPixelRatio, or memory is short.
    static PictureRef NewPicture(int32_t width, int32_t height, int32_t depth = 32, double pixelRatio = 1.0);
    // A 32-bit picture from PNG bytes; an alpha channel becomes its mask.
    // Refused for bytes that are not a PNG (NotAPicture), a PNG cut short or
    // whose chunks do not match their checksums (Damaged), or a picture past
    // the limits (TooLarge). The size,
    // the mask and the checks come from the chunks alone: the pixels are
    // decoded when first used (drawn, read or changed), and the bytes are
    // kept as the picture's encoded form (encodePNG) until it changes.
    static PictureRead decodePNG(const std::vector<uint8_t>& bytes);
    // The same from n bytes that readNext gives in order, a block at a time
    // (exactly k bytes into `into`; false when its source fails): a photo's
    // PNG read from a story file. In the same pass they are checked and put
    // aside (KeptBytes) as the picture's encoded form, never whole in
    // memory, so that nothing of the picture is left where they came from.
    // All n bytes are read, whatever the check finds; a source that fails
    // under the read gives Unreadable.
    static PictureRead readPNG(size_t n, const std::function<bool(uint8_t* into, size_t k)>& readNext);
    // A picture from the bytes of a picture file of any readable format,
    // turned as its orientation (EXIF) says before its size is checked.
    static PictureRead decodeImage(const std::vector<uint8_t>& bytes);
    // PNG bytes; a masked picture is written with its mask as alpha (not
    // premultiplied: a pixel the mask hides keeps its colour). The bytes are
    // made once and kept with the picture (large ones outside the program's
    // memory) until its pixels, its mask or its transparency change: the
    // same picture gives the same bytes at once. A large picture is encoded
    // on a worker thread while the event loop yields (yieldToEventLoop).
    std::vector<uint8_t> encodePNG();
    // The same bytes where they are kept, for a writer that copies them
    // (from file to file) rather than hold them; null when the picture
    // cannot be encoded.
    KeptBytesRef encodedForm();
    // Starts making the encoded form on a worker thread, so that a later
    // encodePNG finds it ready; nothing when it is kept already.
    void prepareEncoding();
    // True while the kept encoded form stands for the picture.
    bool hasEncodedForm();
    // True once the pixels are decoded (a picture from decodePNG is not
    // until first used).
    bool isDecoded() const;
    // A picture equal to this one, pixels, mask, transparency and encoded
    // form alike, without copying them: both share the pixels until either
    // changes (and a picture not yet decoded is decoded once for both).
    PictureRef copy();
    // A picture equal to this one that holds only its encoded form (kept
    // aside, KeptBytes), its pixels decoded again from it when first used:
    // for what is kept long and seldom shown, such as an undo record's
    // picture. A picture that keys white out, is drawn from a drawing, has
    // another pixel ratio than 1 or cannot be encoded gives copy().
    PictureRef encodedCopy();

    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int32_t Width() const;
    int32_t Height() const;
    int32_t Depth() const;
    double PixelRatio() const;

    // The picture's drawing, an SVG document of the picture's size: wherever
    // the picture is drawn at another pixel ratio than its own (a dense
    // canvas, a cursor on a dense screen) it is rendered from the drawing at
    // that ratio instead of magnified, for as long as the picture's pixels
    // and mask stay as they were when the drawing was given. False, and
    // nothing kept, for bytes that are not an SVG document.
    bool setVectorSource(const std::vector<uint8_t>& svg);
    // True while the drawing stands for the picture.
    bool hasVectorSource();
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

    // True when the part (a picture of the same pixel ratio and depth)
    // holds exactly this picture's device pixels of the rectangle at (x, y)
    // of the part's size, the rectangle lying inside this picture.
    bool holdsAt(const PictureRef& part, int32_t x, int32_t y);
    // The rectangle of pixels (covering whole device pixels) where another
    // picture of the same size, ratio and depth differs from this one;
    // false when none differs or the pictures are not alike.
    bool differsFrom(const PictureRef& other, int32_t& x, int32_t& y, int32_t& w, int32_t& h);

    // The framework's image (a QImage, 32-bit RGB), brought up to date, for
    // the other platform classes only.
    const void* nativeImage();

    struct Impl;
    Impl& impl() { return *d_; }

private:
    Picture();
    // A picture whose pixels (and mask) wait in that decode.
    static PictureRef fromPending(const std::shared_ptr<detail::PendingDecode>& pending);
    std::unique_ptr<Impl> d_;
};

}  // namespace plat
