// Every stored value of this folder given random and cut-short bodies: a
// clean refusal (ddStreamError) or a value, never a crash or a runaway read.
// The caret position's (103) are storedtext/tests/storedCaret_test.cpp's.
#include <gtest/gtest.h>

#include <random>

#include "StoreTestSupport.h"
#include "ValueTestSupport.h"
#include "platform/gfx/Picture.h"
#include "store/valueFactory.h"
#include "store/pBitmap.h"
#include "store/pShape.h"
#include "store/storeValues.h"

using namespace valueTest;

namespace {

// Feeds damaged bodies to stored values made by the value factory and checks how their reading
// ends. The first test reads random bytes and accepts either a value or a ddStreamError; the
// second writes good bodies, shortens them and accepts nothing but the error. Both need
// storeValues::registerAll() first, since the factory is asked for the values by type code.
TEST(DamagedBodies, RandomBytesAreReadOrRefused) {
    storeValues::registerAll();
    TraceCapture quiet;
    // The fixed seed repeats the same bodies on every run, so a failure can be reproduced.
    std::mt19937 rng(12);
    for (int32_t code : {2, 4, 5, 6, 10, 11, 14}) {
        for (int round = 0; round < 400; ++round) {
            Bytes body(size_t(rng() % 80));
            for (auto& b : body) b = uint8_t(rng());
            // Kinds and counts that lead somewhere: first byte often a valid kind.
            if (!body.empty() && round % 2) body[0] = uint8_t(code == 11 ? (round % 4 ? 1 : 15) : rng() % 5);
            // Each body is read twice, by a fresh value and stream: once with its true length and
            // once with -999, which says nothing about the real size.
            for (bool framed : {true, false}) {
                auto v = valueFactory::ddCreateInstanceFrom(nullptr, code);
                ASSERT_TRUE(v);
                ddMemoryStream s(body);
                try {
                    v->serializeREAD(nullptr, framed ? int32_t(body.size()) : -999, &s);
                } catch (const ddStreamError&) {
                }
                EXPECT_LE(s.position(), int64_t(body.size()));
                // The dump also runs after a refused read, so a half-filled value must still be
                // printable.
                v->serializeDUMP();
            }
        }
    }
}

TEST(DamagedBodies, EveryCutOfAGoodBodyIsRefused) {
    storeValues::registerAll();
    auto curve = pShape::make();
    for (int i = 0; i < 4; ++i) {
        auto v = bPointplex::make(i, i);
        v->setH1(1, 2);
        curve->append(v);
    }
    auto picture = pBitmap::make();
    picture->pic = plat::Picture::NewPicture(3, 3, 32);
    picture->hasMask = true;
    picture->saveAsPng = false;
    for (auto* value : {static_cast<ddSerializable*>(curve.get()), static_cast<ddSerializable*>(picture.get())}) {
        Bytes body = bodyOf(*value);
        // Starts at one byte and stops one short of the full size, so neither an empty nor a
        // complete body is tried.
        for (size_t n = 1; n < body.size(); ++n) {
            Bytes cut(body.begin(), body.begin() + long(n));
            auto v = valueFactory::ddCreateInstanceFrom(nullptr, value->serializTYP());
            ddMemoryStream s(cut);
            EXPECT_THROW(v->serializeREAD(nullptr, -999, &s), ddStreamError) << value->serializTYP() << " cut at " << n;
        }
    }
}

}  // namespace
