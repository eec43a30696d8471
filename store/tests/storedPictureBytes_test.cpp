// A stored picture is encoded once: the bytes read from a story are written
// back as they are until the picture changes, and a new picture's bytes are
// made at its first write and kept for the next.
#include <gtest/gtest.h>

#include "ValueTestSupport.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/testing/PictureBytes.h"
#include "store/pBitmap.h"

using namespace valueTest;

namespace {

pBitmapRef sample(bool masked) {
    auto b = pBitmap::make();
    b->pic = plat::Picture::NewPicture(30, 20, 32);
    for (int x = 0; x < 30; ++x) b->pic->Graphics()->setPixel(x, x % 20, plat::Color(uint8_t(8 * x), 90, 200));
    if (masked) {
        b->pic->Mask()->Graphics()->setPixel(2, 3, plat::Color(255, 255, 255));
        b->hasMask = true;
    }
    return b;
}

Bytes pngBe32(size_t n) { return Bytes{uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)}; }

}  // namespace

TEST(StoredPictureBytes, ThePNGReadIsWrittenAsItIsUntilThePictureChanges) {
    for (bool masked : {false, true}) {
        SCOPED_TRACE(masked ? "with mask" : "without mask");
        // Bytes another encoder wrote: encoding the pixels here would not give them.
        const Bytes png = plat::testing::withTextChunk(sample(masked)->pic->encodePNG(), "written elsewhere");
        const Bytes body = concat({Bytes{masked ? pBitmap::kPNGMask : pBitmap::kPNG}, pngBe32(png.size()), png});
        auto read = readBack<pBitmap>(body);
        ASSERT_TRUE(read->pic);
        EXPECT_EQ(read->hasMask, masked);
        EXPECT_EQ(bodyOf(*read), body);
        EXPECT_EQ(bodyOf(*read), body);
        EXPECT_FALSE(read->pic->isDecoded()) << "written without its pixels";

        read->pic->Graphics()->setPixel(0, 0, plat::Color(0, 0, 0));
        const Bytes changed = bodyOf(*read);
        EXPECT_NE(changed, body);
        auto again = readBack<pBitmap>(changed);
        EXPECT_EQ(again->pic->Graphics()->Pixel(0, 0), plat::Color(0, 0, 0));
        EXPECT_EQ(again->pic->Graphics()->Pixel(5, 5), plat::Color(40, 90, 200));
        EXPECT_EQ(bodyOf(*read), changed);
    }
}

TEST(StoredPictureBytes, ANewPictureIsEncodedAtItsFirstWriteAndKeepsTheBytes) {
    auto b = sample(false);
    EXPECT_FALSE(b->pic->hasEncodedForm());
    const Bytes first = bodyOf(*b);
    EXPECT_TRUE(b->pic->hasEncodedForm());
    EXPECT_EQ(first[0], pBitmap::kPNG);
    EXPECT_EQ(bodyOf(*b), first);
    // The form is the picture's PNG as ever: it reads back to the same pixels.
    auto back = readBack<pBitmap>(first);
    for (int x = 0; x < 30; ++x) EXPECT_EQ(back->pic->Graphics()->Pixel(x, x % 20), plat::Color(uint8_t(8 * x), 90, 200));
}
