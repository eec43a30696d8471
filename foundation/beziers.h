#pragma once
// Vector rotation and the default flattening resolution of Bezier shapes.
#include <cstdint>

#include "foundation/bPoint.h"

namespace beziers {

// Steps per curved segment; 0 until BEZIER_RESOLUTION first runs.
extern int32_t bezierResolutionParDefaut;

// Writes into p the vector (x, y) turned about the origin by angle radians.
void rotate(const bPointRef& p, double x, double y, double angle);
// 100, the default number of steps per curved segment.
int32_t BEZIER_RESOLUTION();

}  // namespace beziers
