/*
 * Checks the conversion between world and pixel coordinates, the combining of drawing contexts,
 * the colour helpers and the random number source. A context holds an offset, a zoom and a
 * rotation; a world value is multiplied by the zoom and then shifted by the offset, and the way
 * back subtracts before dividing. Points and rectangles are converted in place, so the tests
 * compare the returned reference with the one passed in.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/bColor.h"
#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "platform/core/Exceptions.h"

using namespace mathAndGraphics;

namespace {

bGContextRef ctx(int32_t sx, int32_t sy, double z, double rot = 1.0) {
    auto c = bGContext::make();
    c->sx = sx;
    c->sy = sy;
    c->z = z;
    c->rot = rot;
    return c;
}

TEST(bGContext, WorldToPixelAndBack) {
    auto t = ctx(5, -3, 2);
    auto p = bPoint::make(10, 20);
    EXPECT_EQ(world2pix(p, t), p);
    // 10 * 2 + 5 = 25 and 20 * 2 - 3 = 37.
    EXPECT_EQ(*p, bPoint(25, 37));
    mouse2world(p, t);
    EXPECT_EQ(*p, bPoint(10, 20));
    // Without a context mouse2world leaves the point as it is, whereas world2pix throws.
    mouse2world(p, nullptr);
    EXPECT_EQ(*p, bPoint(10, 20));

    auto r = bRect::make(1, 2, 3, 4);
    r->setRegPt(bPoint::make(0, 0));
    EXPECT_EQ(world2pixRect(r, ctx(10, 20, 2)), r);
    EXPECT_DOUBLE_EQ(r->x(), 12);
    EXPECT_DOUBLE_EQ(r->y(), 24);
    EXPECT_DOUBLE_EQ(r->w(), 6);
    EXPECT_DOUBLE_EQ(r->h(), 8);
    // The conversion must keep the registration point that was set on the rectangle.
    EXPECT_NE(r->reg, nullptr);

    // The arguments are value, offset and zoom: (7 - 1) / 2 = 3, and back 3 * 2 + 1 = 7.
    EXPECT_DOUBLE_EQ(pix2worldValue(7, 1, 2), 3);
    EXPECT_DOUBLE_EQ(world2pixValue(3, 1, 2), 7);
}

TEST(bGContext, AbsentArgumentsThrow) {
    auto t = ctx(0, 0, 1);
    EXPECT_THROW(world2pix(bPoint::make(), nullptr), NilObjectException);
    EXPECT_THROW(world2pix(nullptr, t), NilObjectException);
    EXPECT_THROW(world2pixRect(nullptr, t), NilObjectException);
    EXPECT_THROW(mouse2world(nullptr, t), NilObjectException);
    EXPECT_THROW(t->becomes(nullptr), NilObjectException);
    EXPECT_THROW(t->add(nullptr), NilObjectException);
}

TEST(bGContext, CompositionAddsOffsetsUnscaled) {
    auto a = ctx(10, 0, 2);
    // Offsets add without being scaled by either zoom (10 + 5 = 15), zooms multiply (2 * 3 = 6)
    // and rotations add (1 + 1 = 2).
    a->add(ctx(5, 5, 3));
    EXPECT_EQ(a->sx, 15);
    EXPECT_EQ(a->sy, 5);
    EXPECT_DOUBLE_EQ(a->z, 6);
    EXPECT_DOUBLE_EQ(a->rot, 2);

    auto c = ctx(1, 1, 5, 9);
    // With both arguments nil the context keeps its values; with one, it takes that one's values
    // and its former rotation of 9 is lost.
    c->becomesAdd(nullptr, nullptr);
    EXPECT_EQ(c->toStr(), "[ZOOM = 5  sx = 1  sy = 1]");
    c->becomesAdd(ctx(3, 4, 2), nullptr);
    EXPECT_EQ(c->sx, 3);
    EXPECT_DOUBLE_EQ(c->rot, 1);
    c->becomesAdd(bGContext::make(), bGContext::make());
    EXPECT_DOUBLE_EQ(c->rot, 2);
    EXPECT_EQ(bGContext().toStr(), "[ZOOM = 1  sx = 0  sy = 0]");
    EXPECT_EQ(ctx(-2, 7, 0.5)->toStr(), "[ZOOM = 0.5  sx = -2  sy = 7]");
}

struct HsbCase {
    int h, s, b;
    plat::Color expected;
};

TEST(Colours, HsbFromDegreesAndPercentages) {
    const HsbCase cases[] = {
        {0, 0, 100, plat::Color(255, 255, 255)},
        {0, 0, 0, plat::Color(0, 0, 0)},
        {0, 100, 100, plat::Color(255, 0, 0)},
        {120, 100, 100, plat::Color(0, 255, 0)},
        {240, 100, 50, plat::Color(0, 0, 128)},
        {360, 100, 100, plat::Color(255, 0, 0)},  // the hue wraps
    };
    for (const auto& c : cases) EXPECT_EQ(HSB(c.h, c.s, c.b), c.expected) << c.h << "," << c.s << "," << c.b;
    // Degrees are divided by 360 and percentages by 100. The hue wraps while the others clamp, so
    // below -90 becomes 270 / 360 = 0.75, and 150 and 120 both become 1.
    EXPECT_EQ(HSB(213, 90, 65), plat::HSV(213.0 / 360.0, 0.9, 0.65));
    // Out-of-range requests give a valid colour, never garbage.
    EXPECT_EQ(HSB(-90, 150, 120), plat::HSV(0.75, 1.0, 1.0));
}

TEST(Colours, ShiftingAColour) {
    plat::Color base = HSB(200, 50, 80);
    // The shifts are in the same units as HSB itself, so -15 lowers the value by 0.15. The
    // tolerance allows for rounding in the colour channels.
    plat::Color darker = HSB(base, 0, 0, -15);
    EXPECT_NEAR(darker.value(), base.value() - 0.15, 0.01);
    EXPECT_NEAR(darker.hue(), base.hue(), 0.01);
    // Sums beyond 0..1 clamp rather than overflow.
    EXPECT_EQ(HSB(plat::Color(255, 255, 255), 0, 0, 50), plat::Color(255, 255, 255));
}

TEST(Colours, GreyPercentClamps) {
    EXPECT_EQ(rgbPCENT(-20), plat::Color(0, 0, 0));
    EXPECT_EQ(rgbPCENT(250), plat::Color(255, 255, 255));
    // 40 percent of 255 is 102 in each channel.
    EXPECT_EQ(rgbPCENT(40), plat::Color(102, 102, 102));
}

TEST(Colours, SharedColourObject) {
    auto a = bColor::make(plat::Color(1, 2, 3));
    auto b = bColor::make();
    b->becomes(a);
    EXPECT_EQ(b->c, plat::Color(1, 2, 3));
    EXPECT_THROW(b->becomes(nullptr), NilObjectException);
}

TEST(Random, NeedsInitAndStaysInRange) {
    // Dropping the shared generator brings back the state before initMath, in which aRandom must
    // throw.
    theRandomGen.reset();
    EXPECT_THROW(aRandom(5), NilObjectException);
    initMath();
    // The upper bound is included, so aRandom(8) has nine possible results, and 2000 draws make
    // missing one of them practically impossible.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = aRandom(8);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 8);
        seen.insert(v);
        EXPECT_EQ(aRandom(0), 0);
    }
    EXPECT_EQ(seen.size(), 9u);  // both ends are reached
}

}  // namespace
