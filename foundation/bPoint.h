#pragma once
// A point in world units, also used as a size (w = x, h = y). Points are
// small mutable objects shared by reference: a rectangle holds its origin
// and size as points, and conversions change the point they are given.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Object.h"

class bPoint;
using bPointRef = std::shared_ptr<bPoint>;

class bPoint : public plat::Object {
public:
    double x = 0.0;
    double y = 0.0;

    bPoint() = default;
    bPoint(double px, double py) : x(px), y(py) {}
    // A copy of another point; an absent point raises NilObjectException.
    explicit bPoint(const bPointRef& other);
    bPoint(const bPoint&) = default;
    bPoint& operator=(const bPoint&) = default;

    static bPointRef make(double px = 0.0, double py = 0.0) { return std::make_shared<bPoint>(px, py); }
    // A new point with the same coordinates (nil for an absent point).
    static bPointRef copyOf(const bPointRef& p) { return p ? std::make_shared<bPoint>(p->x, p->y) : nullptr; }

    double w() const { return x; }
    double h() const { return y; }
    void setW(double v) { x = v; }
    void setH(double v) { y = v; }
    // The coordinates converted to integers, the fraction dropped toward zero.
    int32_t xi() const;
    int32_t yi() const;
    int32_t wi() const { return xi(); }
    int32_t hi() const { return yi(); }

    virtual void becomes(const bPointRef& other);
    virtual void becomes(double px, double py);
    void becomes(const bPoint& other) { becomes(other.x, other.y); }

    // x for axis 0, y for any other axis.
    double coord(int axis) const { return axis == 0 ? x : y; }
    void setCoord(int axis, double v) { (axis == 0 ? x : y) = v; }

    // This point := a + b / a - b; either may be this point itself.
    void isAdditionOf(const bPointRef& a, const bPointRef& b);
    void isSubstractionOf(const bPointRef& a, const bPointRef& b);

    // 0 when the other point has exactly the same coordinates, -1 otherwise
    // (also for an absent point).
    virtual int32_t operator_compare(const bPointRef& other) const;
    bool operator==(const bPoint& o) const { return o.x == x && o.y == y; }

    // "[x,y] " for the trace log.
    virtual std::string toStr() const;
};
