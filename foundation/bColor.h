#pragma once
// A colour held in an object so that several holders share it and see it change.
#include <memory>

#include "platform/core/Color.h"
#include "platform/core/Object.h"

class bColor;
using bColorRef = std::shared_ptr<bColor>;

class bColor : public plat::Object {
public:
    plat::Color c;

    bColor() = default;
    explicit bColor(plat::Color colour) : c(colour) {}
    static bColorRef make(plat::Color colour = {}) { return std::make_shared<bColor>(colour); }

    // c := other.c; an absent colour raises NilObjectException.
    virtual void becomes(const bColorRef& other);
};
