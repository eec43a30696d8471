/*
 * Checks the arithmetic, limits and null handling of points and rectangles on plain numbers,
 * without any drawing. A rectangle is built on an origin point and a size point that it may share
 * with its caller, along with an undefined flag and an optional registration point, and many of
 * the tests are about how these affect each other. Each test builds its own objects and often
 * changes one rectangle step by step, so the order of lines inside a test matters. Most rectangle
 * results are read back through one helper that compares all four values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "platform/core/Exceptions.h"

namespace {

// A failure is reported at a line in this helper, so look at the test's name and the printed
// values to find the call that caused it.
void expectRect(const bRect& r, double x, double y, double w, double h) {
    EXPECT_DOUBLE_EQ(r.x(), x);
    EXPECT_DOUBLE_EQ(r.y(), y);
    EXPECT_DOUBLE_EQ(r.w(), w);
    EXPECT_DOUBLE_EQ(r.h(), h);
}

TEST(bPoint, CoordinatesAndIntegerConversion) {
    bPoint p(3.99, -0.5);
    // Conversion cuts toward zero: 3.99 gives 3 and -0.5 gives 0, not -1.
    EXPECT_EQ(p.xi(), 3);
    EXPECT_EQ(p.yi(), 0);
    EXPECT_EQ(p.wi(), 3);
    EXPECT_DOUBLE_EQ(p.coord(0), 3.99);
    // Index 0 is x and the other indices used here, 5 and -1, fall to y; none of them is rejected.
    EXPECT_DOUBLE_EQ(p.coord(5), -0.5);
    p.setCoord(-1, 7);
    EXPECT_DOUBLE_EQ(p.y, 7);
    p.setW(2.7);
    EXPECT_EQ(p.xi(), 2);
    p.setW(-2.7);
    EXPECT_EQ(p.xi(), -2);
    // Outside the 32-bit range and NaN: saturate, never undefined behaviour.
    p.becomes(1e20, std::nan(""));
    EXPECT_EQ(p.xi(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(p.yi(), 0);
}

TEST(bPoint, CompareIsZeroOnlyForExactEquality) {
    auto p = bPoint::make(1, 2);
    EXPECT_EQ(p->operator_compare(bPoint::copyOf(p)), 0);
    // The result only tells equal from different. It gives no order, so it is not fit for sorting.
    EXPECT_EQ(p->operator_compare(bPoint::make(1, 2.0000001)), -1);
    EXPECT_EQ(p->operator_compare(nullptr), -1);
    auto n = bPoint::make(std::nan(""), 0);
    // NaN differs even from itself, so comparing a point with itself can give -1.
    EXPECT_EQ(n->operator_compare(n), -1);
}

TEST(bPoint, ArithmeticMayAliasItsArguments) {
    auto p = bPoint::make(5, 7);
    auto d = bPoint::make(1, -2);
    p->isAdditionOf(p, d);
    EXPECT_EQ(*p, bPoint(6, 5));
    // Target and both operands are the same point here, so each coordinate has to be read before
    // it is overwritten.
    p->isSubstractionOf(p, p);
    EXPECT_EQ(*p, bPoint(0, 0));
}

TEST(bPoint, AbsentArgumentsThrowAndLeaveThePoint) {
    auto p = bPoint::make(1, 2);
    EXPECT_THROW(p->becomes(bPointRef()), NilObjectException);
    EXPECT_THROW(p->isAdditionOf(bPoint::make(), nullptr), NilObjectException);
    EXPECT_THROW(p->isSubstractionOf(nullptr, bPoint::make()), NilObjectException);
    EXPECT_THROW(bPoint{bPointRef()}, NilObjectException);
    // The failed calls above must not have written anything before throwing.
    EXPECT_EQ(*p, bPoint(1, 2));
}

TEST(bPoint, TraceText) {
    EXPECT_EQ(bPoint(1.5, -2).toStr(), "[1.5,-2] ");
    EXPECT_EQ(bPoint(0, 0).toStr(), "[0,0] ");
}

TEST(bRect, ConstructionNormalisesButSettersDoNot) {
    // The negative size is folded over: x becomes 10 - 4 = 6 and y becomes 10 - 6 = 4.
    bRect a(10, 10, -4, -6);
    expectRect(a, 6, 4, 4, 6);
    EXPECT_FALSE(a.undefined());
    bRect b;
    b.becomes(10, 10, -4, -6);
    expectRect(b, 10, 10, -4, -6);
    b.normalize();
    expectRect(b, 6, 4, 4, 6);
    bRect u;
    EXPECT_TRUE(u.undefined());
    u.setW(-5);
    u.normalize();  // an undefined rectangle is left as it is
    EXPECT_DOUBLE_EQ(u.w(), -5);
}

TEST(bRect, GrowingPointByPoint) {
    bRect r;
    // The first point added to an undefined rectangle becomes its corner with zero size, so the
    // default origin does not get drawn into the extent.
    r.addPoint(bPoint::make(3, 4));
    expectRect(r, 3, 4, 0, 0);
    EXPECT_FALSE(r.undefined());
    r.addPoint(bPoint::make(1, 10));
    expectRect(r, 1, 4, 2, 6);
    r.addPoint(bPoint::make(2, 5));  // inside: nothing changes
    expectRect(r, 1, 4, 2, 6);
    r.addPoint(nullptr);
    expectRect(r, 1, 4, 2, 6);
    // Adds the point and the point plus the size, here (0, 0) and (10, 1). The bottom stays at 10
    // from before.
    r.addPtDim(bPoint::make(0, 0), bPoint::make(10, 1));
    expectRect(r, 0, 0, 10, 10);
    EXPECT_THROW(r.addPtDim(bPoint::make(-1, -1), nullptr), NilObjectException);
    expectRect(r, -1, -1, 11, 11);  // the first point was added before the throw
}

TEST(bRect, UnionIgnoresTheOthersFlag) {
    bRect r;
    r.addRect(bRect::make(0, 0, 5, 5));
    expectRect(r, 0, 0, 5, 5);
    auto other = bRect::make();
    other->becomes(10, 10, 2, 2);
    // The flag is set by hand on a rectangle with real numbers; they are merged all the same,
    // giving 10 + 2 = 12 on both axes.
    other->unDef = true;
    r.addRect(other);
    expectRect(r, 0, 0, 12, 12);
    r.addRect(nullptr);
    expectRect(r, 0, 0, 12, 12);
}

struct ContainsCase {
    double px, py;
    bool inside;
};

TEST(bRect, ContainsCountsAllEdges) {
    bRect r(0, 0, 10, 10);
    const ContainsCase cases[] = {{10, 10, true}, {0, 0, true}, {10.0001, 5, false}, {5, -0.001, false}, {0, 10, true}};
    for (const auto& c : cases) EXPECT_EQ(r.contains(c.px, c.py), c.inside) << c.px << "," << c.py;
    // The right edge lies at 2 + 8 = 10, exactly on the limit, and counts as inside. The next one
    // ends at 2 + 9 = 11 and does not.
    EXPECT_TRUE(r.contains(bRect::make(2, 2, 8, 3)));
    EXPECT_FALSE(r.contains(bRect::make(2, 2, 3, 9)));
    // A null rectangle is simply not contained, whereas a null point throws.
    EXPECT_FALSE(r.contains(bRectRef()));
    EXPECT_THROW(r.contains(bPointRef()), NilObjectException);
    bRect undefinedRect;
    EXPECT_TRUE(undefinedRect.contains(0, 0));
}

TEST(bRect, IntersectsWhenTouching) {
    bRect r(0, 0, 10, 10);
    EXPECT_TRUE(r.intersects(bRect::make(10, 10, 5, 5)));
    EXPECT_FALSE(r.intersects(bRect::make(10.5, 0, 5, 5)));
    EXPECT_FALSE(r.intersects(nullptr));
    // A rectangle with a negative size is normalised before the test.
    auto neg = bRect::make();
    neg->becomes(20, 20, -12, -12);
    // Folded over, the rectangle runs from 8 to 20 on both axes and so overlaps the corner at 10.
    EXPECT_TRUE(r.intersects(neg));
}

TEST(bRect, InflateAndMove) {
    bRect r(0, 0, 10, 10);
    // The amount is the total change, half on each side: x becomes 15 and the width 10 - 30 = -20,
    // which is then normalised to x = -5 and width 20.
    r.inflateXY(-30, 0);
    expectRect(r, -5, 0, 20, 10);
    r.moveXY(5, 1);
    expectRect(r, 0, 1, 20, 10);
}

TEST(bRect, CornersAndLimits) {
    bRect r(0, 0, 10, 10);
    // Corners count clockwise from the top left, 0 to 3. An index outside that range reads as
    // corner 0.
    EXPECT_EQ(*r.corner(2), bPoint(10, 10));
    EXPECT_EQ(*r.corner(3), bPoint(0, 10));
    auto mine = bPoint::make();
    EXPECT_EQ(r.corner(1, mine), mine);
    EXPECT_EQ(*mine, bPoint(10, 0));
    EXPECT_EQ(*r.corner(9), bPoint(0, 0));

    // The opposite corner stays put, so the size turns negative and is kept that way.
    r.setCorner(2, bPoint::make(-5, -5));
    expectRect(r, 0, 0, -5, -5);

    bRect a(0, 0, 10, 10);
    // The two numbers are the least width and height. The dragged corner stops there while the
    // opposite one stays fixed: below, corner 0 stops at 10 - 4 = 6.
    a.setCornerLimit(2, 1, 1, bPoint::make(-5, -5));
    expectRect(a, 0, 0, 1, 1);
    bRect b(0, 0, 10, 10);
    b.setCornerLimit(0, 4, 4, bPoint::make(20, 20));
    expectRect(b, 6, 6, 4, 4);
    bRect c(0, 0, 10, 10);
    c.setCornerLimit(0, 4, 4, nullptr);
    expectRect(c, 0, 0, 10, 10);
    bRect d(0, 0, 10, 10);
    d.setCorner(7, bPoint::make(3, 3));
    expectRect(d, 0, 0, 0, 0);
}

TEST(bRect, RegistrationPointKeepsTheAnchor) {
    bRect r(0, 0, 70, 50);
    EXPECT_EQ(r.loc(), nullptr);
    auto given = bPoint::make(1, 1);
    EXPECT_EQ(r.regPt(given), given);
    EXPECT_EQ(*given, bPoint(1, 1));
    // The location stays at (0, 0) and the rectangle moves back by the registration point. Later,
    // setLoc(100, 100) puts the corner at 100 - 35 = 65 and 100 - 25 = 75.
    r.setRegPt(bPoint::make(35, 25));
    expectRect(r, -35, -25, 70, 50);
    EXPECT_EQ(*r.loc(), bPoint(0, 0));
    r.setLoc(bPoint::make(100, 100));
    expectRect(r, 65, 75, 70, 50);
    EXPECT_EQ(*r.regPt(), bPoint(35, 25));
    EXPECT_THROW(r.setRegPt(nullptr), NilObjectException);
    EXPECT_THROW(r.setLoc(nullptr), NilObjectException);
    // The registration point is not copied by becomes.
    bRect copy;
    copy.becomes(std::make_shared<bRect>(r));
    EXPECT_EQ(copy.reg, nullptr);
}

TEST(bRect, EncapsulateHoldsTheCallersPoints) {
    auto origin = bPoint::make(1, 2);
    auto size = bPoint::make(3, 4);
    // The rectangle keeps the two points themselves, so changes pass in both directions between it
    // and the caller.
    bRect r(origin, size);
    origin->x = 50;
    EXPECT_DOUBLE_EQ(r.x(), 50);
    r.setH(9);
    EXPECT_DOUBLE_EQ(size->y, 9);
    // setLoc without a registration point writes into the held origin.
    r.setLoc(bPoint::make(7, 7));
    EXPECT_DOUBLE_EQ(origin->x, 7);
    bRect half;
    // With one point missing the rectangle is marked undefined but still holds the origin it was
    // given.
    half.encapsulate(origin, nullptr);
    EXPECT_TRUE(half.undefined());
    EXPECT_EQ(half.xy, origin);
}

TEST(bRect, CenterAndTraceText) {
    bRect r(0, 0, 10, 20);
    EXPECT_EQ(*r.center(), bPoint(5, 10));
    // Moving the center keeps the size: the corner goes to 0 - 10 / 2 = -5 and 0 - 20 / 2 = -10.
    r.setCenter(bPoint::make(0, 0));
    expectRect(r, -5, -10, 10, 20);
    EXPECT_EQ(r.toStr(), "[xy:-5,-10 wh:10,20]");
    bRect u;
    u.becomes(1, 2, 3, 4);
    u.unDef = true;
    EXPECT_EQ(u.toStr(), "[ rect is undefined? ]");
}

}  // namespace
