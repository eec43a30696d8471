/*
 * Makes cursors on first request and shares them; at() throws for a shape past the array.
 */
#include "platform/MouseCursor.h"

#include <array>

namespace plat {
MouseCursorRef MouseCursor::standard(Shape shape) {
    static std::array<MouseCursorRef, 7> cursors;
    auto& c = cursors.at(size_t(shape));
    if (!c) c = std::make_shared<MouseCursor>(shape);
    return c;
}
}  // namespace plat
