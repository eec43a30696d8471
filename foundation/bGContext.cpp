/*
 * Copies and composes view transforms field by field, without touching wh.
 */
#include "foundation/bGContext.h"

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"

void bGContext::becomes(const bGContextRef& other) {
    plat::require(other);
    rot = other->rot;
    sx = other->sx;
    sy = other->sy;
    z = other->z;
}

void bGContext::add(const bGContextRef& other) {
    plat::require(other);
    rot += other->rot;
    sx += other->sx;
    sy += other->sy;
    // Offsets add unscaled: sx 10, z 2 with sx 5, z 3 gives sx 15, z 6.
    z *= other->z;
}

// Neither given leaves this unchanged. Each field reads only its own counterparts, so a or b may
// be this object.
void bGContext::becomesAdd(const bGContextRef& a, const bGContextRef& b) {
    if (a && b) {
        rot = b->rot + a->rot;
        sx = b->sx + a->sx;
        sy = b->sy + a->sy;
        z = b->z * a->z;
    } else if (a) {
        becomes(a);
    } else if (b) {
        becomes(b);
    }
}

std::string bGContext::toStr() const {
    return "[ZOOM = " + plat::Str(z) + "  sx = " + plat::Str(int64_t(sx)) + "  sy = " + plat::Str(int64_t(sy)) + "]";
}

void bGContext::dump() const { trace::put("bGContext=" + toStr()); }
