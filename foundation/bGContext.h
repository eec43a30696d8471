#pragma once
// The view transform: pixel = world * z + s on each axis, whole-pixel offsets.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/bPoint.h"

class bGContext;
using bGContextRef = std::shared_ptr<bGContext>;

class bGContext : public plat::Object {
public:
    int32_t sx = 0;
    int32_t sy = 0;
    double z = 1.0;
    double rot = 1.0;   // carried along and composed, read by no conversion
    bPointRef wh;       // a size nobody reads; not copied or composed

    bGContext() = default;
    static bGContextRef make() { return std::make_shared<bGContext>(); }

    // Copies rot, sx, sy and z (not wh); an absent transform raises NilObjectException.
    virtual void becomes(const bGContextRef& other);
    // Composes: offsets and rot added, zooms multiplied.
    virtual void add(const bGContextRef& other);
    // This := the composition of a and b; either may be absent.
    virtual void becomesAdd(const bGContextRef& a, const bGContextRef& b);
    // "[ZOOM = z  sx = n  sy = n]"
    virtual std::string toStr() const;
    // One trace line "bGContext=" + toStr().
    virtual void dump() const;
};
