#pragma once
// A mouse cursor: one of the system's standard shapes.
#include <memory>

namespace plat {

class MouseCursor;
using MouseCursorRef = std::shared_ptr<MouseCursor>;

class MouseCursor {
public:
    enum class Shape { Arrow, PointingHand, OpenHand, ClosedHand, IBeam, Cross, Wait };
    explicit MouseCursor(Shape shape) : shape_(shape) {}
    // The same object for a shape at every call.
    static MouseCursorRef standard(Shape shape);
    Shape shape() const { return shape_; }

private:
    Shape shape_;
};

}  // namespace plat
