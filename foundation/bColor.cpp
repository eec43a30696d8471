/*
 * Copies the value into the existing object, so its holders see it.
 */
#include "foundation/bColor.h"

#include "platform/core/Exceptions.h"

void bColor::becomes(const bColorRef& other) {
    plat::require(other);
    c = other->c;
}
