// Pictures as stored values: no picture, PNG bodies with and without mask,
// raw bodies in their column order, damaged sizes, and a PNG encoder that fails.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "ValueTestSupport.h"
#include "foundation/mathAndGraphics.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "store/pBitmap.h"

using namespace valueTest;

namespace {

// Each pixel's colour tells its place: (1, 2) gives 50, 80, 9. The sums fit a byte for the small
// samples used here; red would wrap from x = 7, where it reaches 290.
plat::Color colourAt(int x, int y) { return plat::Color(uint8_t(10 + 40 * x), uint8_t(20 + 30 * y), uint8_t(7 * x + y)); }

// A picture whose every pixel has its own colour; with a mask of greys when asked.
pBitmapRef sample(int w, int h, bool masked) {
    auto b = pBitmap::make();
    b->pic = plat::Picture::NewPicture(w, h, 32);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) b->pic->Graphics()->setPixel(x, y, colourAt(x, y));
    if (masked) {
        plat::GraphicsRef mg = b->pic->Mask()->Graphics();
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                // The greys repeat along x + y: 0 at (0, 0), 255 at (1, 0), 128 at (1, 1). A mask
                // read with its columns shifted would not match.
                uint8_t grey = (x + y) % 3 == 0 ? 0 : (x + y) % 3 == 1 ? 255 : 128;
                mg->setPixel(x, y, plat::Color(grey, grey, grey));
            }
        // The value keeps its own flag beside the picture's mask, so drawing the mask is not
        // enough; both are set here.
        b->hasMask = true;
    }
    return b;
}

// The masks drawn here are greys with equal channels, so red alone gives the value.
uint8_t maskAt(const plat::PictureRef& p, int x, int y) { return p->Mask()->Graphics()->Pixel(x, y).r; }

TEST(StoredPicture, NoPictureIsOneByte) {
    pBitmap none;
    EXPECT_EQ(bodyOf(none), hex("FF"));
    EXPECT_EQ(none.serializeDUMP(), "<OUPS: pBitmap.pic = NIL>");
    // Starts with a picture, a mask and the flag turned off, so the checks show what reading the
    // single byte resets and what it leaves alone.
    auto back = sample(1, 1, true);
    back->saveAsPng = false;
    ddMemoryStream s(hex("FF"));
    back->serializeREAD(nullptr, 1, &s);
    EXPECT_FALSE(back->pic);
    EXPECT_FALSE(back->hasMask);
    EXPECT_FALSE(back->saveAsPng);  // left as it was
}

TEST(StoredPicture, MaskedPictureRoundTripsThroughPNGWithItsMask) {
    auto b = sample(5, 4, true);
    Bytes body = bodyOf(*b);
    // Ensures that the slices below stay inside the body: one kind byte, four length bytes and the
    // start of the PNG.
    ASSERT_GT(body.size(), 13u);
    EXPECT_EQ(body[0], pBitmap::kPNGMask);
    ddMemoryStream lenOf(Bytes(body.begin() + 1, body.begin() + 5));
    // The stored length covers the PNG alone, without the kind byte and the length's own four
    // bytes.
    EXPECT_EQ(int64_t(lenOf.readInt32()), int64_t(body.size()) - 5);
    EXPECT_EQ(Bytes(body.begin() + 5, body.begin() + 9), hex("89 50 4E 47"));

    auto back = readBack<pBitmap>(body);
    ASSERT_TRUE(back->pic);
    EXPECT_TRUE(back->hasMask);
    EXPECT_TRUE(back->saveAsPng);
    EXPECT_EQ(back->pic->Width(), 5);
    EXPECT_EQ(back->pic->Height(), 4);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 4; ++y) {
            EXPECT_EQ(maskAt(back->pic, x, y), maskAt(b->pic, x, y)) << x << "," << y;
            // Mask 0 is fully opaque. Colours are compared at these pixels only, while the mask is
            // compared at every pixel; under other greys the test asks nothing of the colour.
            if (maskAt(b->pic, x, y) == 0) {
                EXPECT_EQ(back->pic->Graphics()->Pixel(x, y), colourAt(x, y)) << x << "," << y;
            }
        }
    EXPECT_EQ(back->serializeDUMP(), "<32 bits,HasMask=True,5x4 PNG!>");
}

TEST(StoredPicture, PictureWithoutMaskRoundTripsThroughPNG) {
    auto b = sample(3, 2, false);
    Bytes body = bodyOf(*b);
    EXPECT_EQ(body[0], pBitmap::kPNG);
    auto back = readBack<pBitmap>(body);
    ASSERT_TRUE(back->pic);
    EXPECT_FALSE(back->hasMask);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_EQ(back->pic->Graphics()->Pixel(x, y), colourAt(x, y));

    // A PNG with transparency read as kind 14 comes back opaque.
    Bytes masked = bodyOf(*sample(3, 2, true));
    // Only the kind byte changes; the PNG inside still carries its transparency, so the kind and
    // not the PNG decides whether a mask is kept.
    masked[0] = pBitmap::kPNG;
    auto opaque = readBack<pBitmap>(masked);
    ASSERT_TRUE(opaque->pic);
    EXPECT_FALSE(opaque->hasMask);
    EXPECT_FALSE(opaque->pic->hasMask());
}

TEST(StoredPicture, RawTwoByTwoIsReadColumnByColumn) {
    // Kind 0, width 2, height 2, then (0,0), (0,1), (1,0), (1,1).
    Bytes body = concat({hex("00 00 00 00 02 00 00 00 02"), hex("FF 00 00  00 FF 00  00 00 FF  10 20 30")});
    auto back = readBack<pBitmap>(body);
    ASSERT_TRUE(back->pic);
    EXPECT_FALSE(back->hasMask);
    EXPECT_EQ(back->pic->Depth(), 24);
    plat::GraphicsRef g = back->pic->Graphics();
    EXPECT_EQ(g->Pixel(0, 0), plat::Color(255, 0, 0));
    // The second triple belongs to (0, 1): y runs fastest. A reader going row by row would put
    // this green at (1, 0).
    EXPECT_EQ(g->Pixel(0, 1), plat::Color(0, 255, 0));
    EXPECT_EQ(g->Pixel(1, 0), plat::Color(0, 0, 255));
    EXPECT_EQ(g->Pixel(1, 1), plat::Color(0x10, 0x20, 0x30));
    EXPECT_TRUE(back->saveAsPng);  // as the factory made it
    EXPECT_EQ(back->serializeDUMP(), "<24 bits,HasMask=False,2x2 PNG!>");

    // Written raw again, the same bytes.
    back->saveAsPng = false;
    // The reading left the flag on, so raw output has to be asked for; the nine header bytes and
    // twelve colour bytes then come back in the same order.
    EXPECT_EQ(bodyOf(*back), body);
    // Saved by the program, it becomes PNG.
    back->saveAsPng = true;
    EXPECT_EQ(bodyOf(*back)[0], pBitmap::kPNG);
}

TEST(StoredPicture, RawWithMaskPutsTheGreysLast) {
    Bytes body = concat({hex("01 00 00 00 02 00 00 00 02"), hex("FF 00 00  00 FF 00  00 00 FF  10 20 30"),
                         hex("00 FF 80 40")});
    // The body has 9 header bytes, 12 colour bytes and 4 greys. The greys follow the last colour
    // instead of being mixed in with the pixels, and run down the columns too.
    auto back = readBack<pBitmap>(body);
    ASSERT_TRUE(back->pic);
    EXPECT_TRUE(back->hasMask);
    EXPECT_EQ(back->pic->Depth(), 32);
    EXPECT_EQ(maskAt(back->pic, 0, 0), 0x00);
    EXPECT_EQ(maskAt(back->pic, 0, 1), 0xFF);
    EXPECT_EQ(maskAt(back->pic, 1, 0), 0x80);
    EXPECT_EQ(maskAt(back->pic, 1, 1), 0x40);
    back->saveAsPng = false;
    EXPECT_EQ(bodyOf(*back), body);
    back->saveAsPng = true;
    EXPECT_EQ(bodyOf(*back)[0], pBitmap::kPNGMask);
}

TEST(StoredPicture, OnePixelRawBodies) {
    auto b = sample(1, 1, false);
    b->saveAsPng = false;
    plat::Color c = colourAt(0, 0);
    EXPECT_EQ(bodyOf(*b), concat({hex("00 00 00 00 01 00 00 00 01"), Bytes{c.r, c.g, c.b}}));
    EXPECT_EQ(b->serializeDUMP(), "<32 bits,HasMask=False,1x1>");
    auto m = sample(1, 1, true);
    m->saveAsPng = false;
    Bytes mb = bodyOf(*m);
    // One kind byte, two sizes of four bytes, three colour bytes and one grey: 1 + 8 + 3 + 1.
    ASSERT_EQ(mb.size(), 13u);
    EXPECT_EQ(mb[0], pBitmap::kRawMask);
    EXPECT_EQ(mb[12], 0);  // the mask byte last
}

TEST(StoredPicture, RawSizesThatMakeNoPictureAreTracedAndSkipped) {
    struct Case {
        int32_t w, h;
    };
    // Each pair fails differently: a zero, one negative side, two negative sides whose product 25
    // would look valid, one side too long, and two long sides together. The last two announce far
    // more pixels than the 40 bytes that follow, yet give a trace and no exception, so the size is
    // judged before the bytes left.
    for (Case c : {Case{0, 2}, Case{2, -1}, Case{-5, -5}, Case{20000, 1}, Case{16384, 16384}}) {
        TraceCapture traces;
        ddMemoryStream s;
        s.writeBytes(hex("01").data(), 1);
        s.writeInt32(c.w);
        s.writeInt32(c.h);
        s.writeBytes(Bytes(40, 0xAA).data(), 40);
        s.setPosition(0);
        // Starts with a picture and a mask, so the checks show that a refused size clears both.
        auto b = sample(1, 1, true);
        b->serializeREAD(nullptr, int32_t(s.length()), &s);
        EXPECT_FALSE(b->pic) << c.w << "x" << c.h;
        EXPECT_FALSE(b->hasMask);
        EXPECT_EQ(s.position(), 9);  // the pixels are not read
        ASSERT_EQ(traces.lines.size(), 1u);
        EXPECT_EQ(traces.lines[0],
                  "pBitmap.read() <ERROR> newPicture() w,h = " + std::to_string(c.w) + "," + std::to_string(c.h));
    }
}

TEST(StoredPicture, PixelsPastTheBodyAreRefusedBeforeAllocating) {
    // 8000 x 4000 pixels announced in a body of 21 bytes.
    Bytes body = concat({hex("00 00 00 1F 40 00 00 0F A0"), Bytes(12, 0)});
    auto b = pBitmap::make();
    ddMemoryStream s(body);
    // The size itself is acceptable, but 8000 x 4000 pixels need 96,000,000 colour bytes and 12
    // are left, so this throws where the sizes above were only traced.
    EXPECT_THROW(b->serializeREAD(nullptr, int32_t(body.size()), &s), ddStreamError);
    EXPECT_FALSE(b->pic);
    // The frame length counts too, also when the stream goes on (the next record).
    Bytes two = concat({hex("00 00 00 00 02 00 00 00 02"), Bytes(12 + 30, 1)});
    ddMemoryStream s2(two);
    // Four pixels need 12 bytes. The stream has 42 after the header, but the frame allows 11, and
    // reading on would eat into the next record.
    EXPECT_THROW(b->serializeREAD(nullptr, 9 + 11, &s2), ddStreamError);
    // The PNG length as well.
    ddMemoryStream s3(concat({hex("0E 00 00 00 40"), Bytes(20, 0)}));
    // The PNG length says 64 bytes (hex 40) and 20 follow.
    EXPECT_THROW(b->serializeREAD(nullptr, 25, &s3), ddStreamError);
    ddMemoryStream s4(hex("0F FF FF FF FF"));
    // The length reads as -1 and has to be refused although the frame length of -999 sets no
    // usable limit.
    EXPECT_THROW(b->serializeREAD(nullptr, -999, &s4), ddStreamError);
}

TEST(StoredPicture, UndecodablePNGGivesNoPicture) {
    for (const Bytes& body : {hex("0E 00 00 00 00"), hex("0F 00 00 00 03 01 02 03")}) {
        // A PNG of no bytes and one of three meaningless bytes: the lengths agree with the body,
        // so reading does not throw and just leaves no picture.
        auto back = readBack<pBitmap>(body);
        EXPECT_FALSE(back->pic);
    }
    // An unknown kind leaves the value as it was.
    auto b = sample(2, 2, true);
    plat::PictureRef before = b->pic;
    ddMemoryStream s(hex("07 00 00"));
    b->serializeREAD(nullptr, 3, &s);
    EXPECT_EQ(b->pic, before);
    EXPECT_TRUE(b->hasMask);
}

// The encoder is a static member shared by every pBitmap, so it is saved before the test and put
// back afterwards; otherwise later tests would write raw bodies too. The framework runs TearDown
// even when an ASSERT ends the test early.
class FailingEncoder : public ::testing::Test {
protected:
    void SetUp() override {
        saved = pBitmap::pngEncoder;
        // An empty result is how an encoder reports failure.
        pBitmap::pngEncoder = [](plat::Picture&) { return std::vector<uint8_t>{}; };
    }
    void TearDown() override { pBitmap::pngEncoder = saved; }
    std::function<std::vector<uint8_t>(plat::Picture&)> saved;
};

TEST_F(FailingEncoder, PictureIsWrittenRawAndTheFailureTraced) {
    TraceCapture traces;
    auto b = sample(3, 2, true);
    Bytes body = bodyOf(*b);
    EXPECT_EQ(body[0], pBitmap::kRawMask);
    // Nine header bytes, 6 pixels of three colour bytes and 6 greys make 33.
    EXPECT_EQ(body.size(), 9u + 3 * 6 + 6);
    ASSERT_FALSE(traces.lines.empty());
    EXPECT_EQ(traces.lines[0], "<error> picture2string (PNGu.getData)");
    auto back = readBack<pBitmap>(body);
    ASSERT_TRUE(back->pic);
    EXPECT_TRUE(back->hasMask);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) {
            // Unlike the PNG round trip, colours are compared under every grey: the raw body
            // stores them apart from the mask.
            EXPECT_EQ(back->pic->Graphics()->Pixel(x, y), colourAt(x, y));
            EXPECT_EQ(maskAt(back->pic, x, y), maskAt(b->pic, x, y));
        }
}

}  // namespace
