/*
 * Turns vectors about the origin through their length and direction, and supplies the step count
 * for flattening curves.
 */
#include "foundation/beziers.h"

#include <cmath>

#include "platform/core/Exceptions.h"

namespace beziers {

int32_t bezierResolutionParDefaut = 0;

void rotate(const bPointRef& p, double x, double y, double angle) {
    plat::require(p);
    // Without a turn the coordinates are copied exactly, free of the rounding that the square root
    // and trigonometry bring.
    if (angle == 0) {
        p->x = x;
        p->y = y;
        return;
    }
    const double r = std::sqrt(x * x + y * y);
    const double t = std::atan2(y, x) + angle;
    p->x = r * std::cos(t);
    p->y = r * std::sin(t);
}

int32_t BEZIER_RESOLUTION() {
    bezierResolutionParDefaut = 100;
    return bezierResolutionParDefaut;
}

}  // namespace beziers
