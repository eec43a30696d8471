#pragma once
// The drawing both covers are made of: the paper, filled and outlined boxes
// and the click zone of a jumper on the hit picture.
#include "booklayout/btnJumpAndEditField.h"
#include "foundation/bGraphics.h"
#include "platform/core/Color.h"

namespace coverPaint {

inline constexpr plat::Color kBlack(0, 0, 0);
inline constexpr plat::Color kWhite(255, 255, 255);
// The outline of an element that has nothing to show yet (screen only).
inline constexpr plat::Color kPlaceholder(68, 68, 187);

void fill(const bGraphicsRef& g, plat::Color c, double x, double y, double w, double h);
void outline(const bGraphicsRef& g, plat::Color c, double pen, double x, double y, double w, double h);
// The zone's click colour over the rectangle; nothing without a hit picture
// or a zone.
void hit(const bGraphicsRef& hg, const btnJumpAndEditFieldRef& zone, double x, double y, double w, double h);
// The page's paper on screen: white, outlined in black.
void drawPaper(const bGraphicsRef& g, double x, double y, double w, double h);
// A box filled with `c`, outlined in black with `pen`, its click zone `zone`.
void framedBox(const bGraphicsRef& g, const bGraphicsRef& hg, const btnJumpAndEditFieldRef& zone, plat::Color c,
               double pen, double x, double y, double w, double h);

}  // namespace coverPaint
