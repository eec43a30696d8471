// Fuzz target of the picture readers that take bytes from files and from the
// clipboard: the picture bytes reader of every format (with its JPEG segment
// check) and the PNG decoder of stored pictures (with its chunk check). Any
// bytes give a picture within the size limits, whose pixels then decode, or
// a refusal with its reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzApplication.h"
#include "platform/gfx/Picture.h"

namespace {

void check(const plat::PictureRead& read) {
    const plat::PictureRef& picture = read.picture;
    if (!picture) {
        if (read.refusal == plat::PictureRefusal::None) std::abort();  // a refusal says why
        return;
    }
    const int64_t w = picture->Width(), h = picture->Height();
    if (w <= 0 || h <= 0 || w > plat::Picture::kMaxSide || h > plat::Picture::kMaxSide ||
        w * h > plat::Picture::kMaxPixels)
        std::abort();
    // The pixels decoded now, as when first drawn.
    if (!picture->nativeImage()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    check(plat::Picture::decodeImage(bytes));
    check(plat::Picture::decodePNG(bytes));
    return 0;
}
