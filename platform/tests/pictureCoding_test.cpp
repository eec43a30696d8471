// A picture's encoded form: made once and kept until the picture changes,
// its pixels decoded when first used, copies sharing both.
#include <gtest/gtest.h>

#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <thread>

#include <vector>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

using namespace plat;

namespace {

// A picture of 300 x 200 whose every pixel differs a little, with a mask
// hiding its left column when masked.
PictureRef sample(bool masked) {
    PictureRef p = Picture::NewPicture(300, 200, 32);
    GraphicsRef g = p->Graphics();
    for (int32_t x = 0; x < 300; x += 7)
        for (int32_t y = 0; y < 200; y += 5) g->setPixel(x, y, Color(uint8_t(x), uint8_t(y), uint8_t(x ^ y)));
    if (masked)
        for (int32_t y = 0; y < 200; ++y) p->Mask()->Graphics()->setPixel(0, y, Color(255, 255, 255));
    return p;
}

}  // namespace

// Read from bytes, a picture keeps them: encoding it again gives those very
// bytes, its pixels wait until first used, and any change (pixels, mask,
// transparency) makes it encode its new state.
TEST(PictureCoding, TheBytesReadAreKeptUntilThePictureChanges) {
    struct Change {
        const char* what;
        void (*apply)(Picture&);
        bool unmaskedBytesChange;  // an opaque picture's PNG has no use for transparency
    };
    const Change changes[] = {
        {"a pixel set", [](Picture& p) { p.Graphics()->setPixel(3, 4, Color(1, 2, 3)); }, true},
        {"a drawing", [](Picture& p) { p.Graphics()->FillRect(10, 10, 5, 5); }, true},
        {"the mask", [](Picture& p) { p.Mask()->Graphics()->setPixel(5, 5, Color(255, 255, 255)); }, true},
        {"transparency", [](Picture& p) { p.setTransparent(true); }, false},
    };
    for (bool masked : {false, true}) {
        const std::vector<uint8_t> bytes = sample(masked)->encodePNG();
        for (const Change& c : changes) {
            PictureRef read = Picture::decodePNG(bytes).picture;
            ASSERT_NE(read, nullptr);
            EXPECT_FALSE(read->isDecoded());
            EXPECT_EQ(read->Width(), 300);
            EXPECT_EQ(read->hasMask(), masked);
            EXPECT_TRUE(read->hasEncodedForm());
            EXPECT_EQ(read->encodePNG(), bytes);
            EXPECT_FALSE(read->isDecoded()) << "encoding a kept form decodes nothing";

            PictureRef copy = read->copy();
            EXPECT_EQ(copy->encodePNG(), bytes);
            EXPECT_EQ(copy->Graphics()->Pixel(14, 10), Color(14, 10, 14 ^ 10));
            if (masked) {
                EXPECT_EQ(copy->Mask()->Graphics()->Pixel(0, 3), Color(255, 255, 255));
            }
            EXPECT_TRUE(copy->isDecoded());

            c.apply(*read);
            EXPECT_FALSE(read->hasEncodedForm()) << c.what;
            const std::vector<uint8_t> changed = read->encodePNG();
            if (masked || c.unmaskedBytesChange) {
                EXPECT_NE(changed, bytes) << c.what;
            }
            EXPECT_TRUE(read->hasEncodedForm()) << c.what;
            EXPECT_EQ(read->encodePNG(), changed) << c.what;
            // The copy keeps the pixels and the form it had.
            EXPECT_EQ(copy->encodePNG(), bytes) << c.what;
            EXPECT_EQ(copy->Graphics()->Pixel(3, 4), Picture::decodePNG(bytes).picture->Graphics()->Pixel(3, 4)) << c.what;
        }
    }
}

// A copy shares the pixels and the mask: equal to the original, pixel for
// pixel and mask grey for mask grey, and either may change alone.
TEST(PictureCoding, ACopyKeepsPixelsAndMaskAndChangesAlone) {
    PictureRef original = sample(true);
    PictureRef copy = original->copy();
    ASSERT_TRUE(copy->hasMask());
    for (int32_t x : {0, 1, 14, 299})
        for (int32_t y : {0, 10, 199}) {
            EXPECT_EQ(copy->Graphics()->Pixel(x, y), original->Graphics()->Pixel(x, y));
            EXPECT_EQ(copy->Mask()->Graphics()->Pixel(x, y), original->Mask()->Graphics()->Pixel(x, y));
        }
    copy->Graphics()->setPixel(1, 1, Color(9, 9, 9));
    copy->Mask()->Graphics()->setPixel(1, 1, Color(255, 255, 255));
    EXPECT_EQ(original->Graphics()->Pixel(1, 1), Color(255, 255, 255));
    EXPECT_EQ(original->Mask()->Graphics()->Pixel(1, 1), Color(0, 0, 0));
}

// A large picture is encoded on a worker thread; the form started ahead is
// the one encodePNG gives, and equals a plain encoding of the same pixels.
TEST(PictureCoding, AnEncodingStartedAheadIsTheOneKept) {
    PictureRef big = Picture::NewPicture(1400, 1000, 32);
    big->Graphics()->FillRect(100, 100, 500, 300);
    PictureRef twin = big->copy();
    big->prepareEncoding();
    big->Graphics()->setPixel(0, 0, Color(0, 0, 0));  // after the start: the job's form no longer stands
    const std::vector<uint8_t> changed = big->encodePNG();
    PictureRef back = Picture::decodePNG(changed).picture;
    EXPECT_EQ(back->Graphics()->Pixel(0, 0), Color(0, 0, 0));
    twin->prepareEncoding();
    const std::vector<uint8_t> ahead = twin->encodePNG();
    EXPECT_EQ(Picture::decodePNG(ahead).picture->Graphics()->Pixel(0, 0), Color(255, 255, 255));
    EXPECT_TRUE(twin->hasEncodedForm());
}

// The pool that encodes large pictures is busy (all its threads held by
// other work): a picture whose encoding waits there is encoded on a thread
// of its own as soon as its bytes are wanted, not once the pool is free.
TEST(PictureCoding, BytesWantedBeforeThePoolStartsTheirEncodingDoNotWaitForIt) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    std::atomic<bool> released{false}, timedOut{false};
    pool->start([&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!released.load() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        timedOut = !released.load();
    });
    PictureRef big = Picture::NewPicture(1400, 1000, 32);
    big->Graphics()->FillRect(100, 100, 500, 300);
    big->prepareEncoding();  // queued behind the held thread
    const std::vector<uint8_t> bytes = big->encodePNG();
    EXPECT_FALSE(timedOut.load()) << "the bytes came only once the pool was free";
    released = true;
    pool->waitForDone();
    pool->setMaxThreadCount(threads);
    ASSERT_TRUE(Picture::decodePNG(bytes).picture);
    EXPECT_EQ(Picture::decodePNG(bytes).picture->Graphics()->Pixel(150, 150), big->Graphics()->Pixel(150, 150));
}
