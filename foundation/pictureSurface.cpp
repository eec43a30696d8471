/*
 * One shared pointer names the current surface; scopes must end in reverse order for it to be
 * restored rightly.
 */
#include "foundation/pictureSurface.h"

namespace pictureSurface {

namespace {
const bGraphics* current = nullptr;
}

bool isPicture(const bGraphics* surface) { return surface && surface == current; }

scope::scope(const bGraphics* surface) : previous_(current) { current = surface; }

scope::~scope() { current = previous_; }

}  // namespace pictureSurface
