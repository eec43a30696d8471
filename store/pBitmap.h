#pragma once
// A picture as a stored value (type code 11). The body starts with a kind
// byte: 255 no picture; 14 PNG, 15 PNG with mask (then an Int32 length and
// the PNG bytes, the mask as its alpha); 0 raw, 1 raw with mask (then an
// Int32 width, an Int32 height, red, green and blue of every pixel column by
// column, and for kind 1 the mask's grey of every pixel in the same order).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/bBitmap.h"
#include "store/ddSerializable.h"

class pBitmap;
using pBitmapRef = std::shared_ptr<pBitmap>;

class pBitmap : public bBitmap, public ddSerializable {
public:
    static constexpr int32_t kTypeCode = 11;
    static constexpr uint8_t kNone = 255, kPNG = 14, kPNGMask = 15, kRaw = 0, kRawMask = 1;

    // Write the PNG form; false writes raw pixels (a subclass that must write
    // raw pixels sets it false in its own constructor).
    bool saveAsPng = true;

    pBitmap() = default;
    static pBitmapRef make() { return std::make_shared<pBitmap>(); }

    // When set, turns a picture into the PNG bytes written (empty when it
    // cannot: the picture is then written raw); tests and benchmarks set it.
    // Unset, the picture's own encoded form is written (made once, kept).
    static std::function<std::vector<uint8_t>(plat::Picture&)> pngEncoder;

    int32_t serializTYP() const override { return kTypeCode; }
    int32_t serializeVALUE() const override { return 0; }
    // "<32 bits,HasMask=True,20x10 PNG!>", or "<OUPS: pBitmap.pic = NIL>".
    std::string serializeDUMP() override;
    // A picture that cannot be encoded as PNG is written raw instead (kind 0
    // or 1), with a trace line, so that it is never lost.
    void serializeWRITE(ddDepot* store, ddStream& stream) override;
    // A raw body whose size is not positive or past the picture limits gives
    // no picture and a trace line, and its pixels are not read; one that
    // announces more pixel bytes than its length or the stream holds throws
    // ddStreamError before anything is allocated. PNG bytes that are not a
    // whole PNG give no picture, counted in the read's report
    // (ddStream::report); the pixels of one that is are decoded when first
    // used, and its bytes are written back as they are until the picture
    // changes. A large PNG is put aside
    // while it is read (plat::Picture::readPNG); a stream that fails under
    // it throws ddStreamError. An unknown kind leaves the value as it was.
    void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) override;

private:
    void writeRaw(ddStream& stream);
    void readRaw(uint8_t kind, int32_t length, ddStream& stream);
};
