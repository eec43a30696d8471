#pragma once
// A mouse cursor: one of the system's standard shapes, or a picture of our
// own with its hot spot (the pixel that points). The application's own
// cursors (pointing finger, open hand, dragging hand, text I-beam, four
// arrows) are drawn here.
#include <cstdint>
#include <memory>

#include "platform/gfx/GraphicsFwd.h"

namespace plat {

class FolderItem;
class MouseCursor;
using MouseCursorRef = std::shared_ptr<MouseCursor>;

class MouseCursor {
public:
    enum class Shape { Arrow, PointingHand, OpenHand, ClosedHand, IBeam, Cross, Wait, Picture };
    explicit MouseCursor(Shape shape) : shape_(shape) {}
    // A cursor from a picture: its mask gives the transparent pixels. The hot
    // spot is clamped into the picture. A null picture raises NilObjectException.
    MouseCursor(const PictureRef& picture, int32_t hotX, int32_t hotY);
    // A cursor from a picture file (any format OpenPictureFile reads, its
    // alpha as the mask) with its hot spot; null when the file cannot be read.
    static MouseCursorRef fromFile(const FolderItem& file, int32_t hotX, int32_t hotY);
    // The same object for a shape at every call (Picture gives the arrow).
    static MouseCursorRef standard(Shape shape);

    // Our own hand cursors, 16 by 16, black outline on white; the same
    // object at every call.
    static MouseCursorRef pointingFinger();
    static MouseCursorRef openHand();
    static MouseCursorRef draggingHand();
    // The text I-beam (over text editors) and the four arrows (over a thing
    // that moves in any direction), drawn the same way.
    static MouseCursorRef textBeam();
    static MouseCursorRef fourArrows();

    Shape shape() const { return shape_; }
    // The picture of a picture cursor; null for a standard shape.
    const PictureRef& picture() const { return picture_; }
    int32_t hotX() const { return hotX_; }
    int32_t hotY() const { return hotY_; }

private:
    Shape shape_;
    PictureRef picture_;
    int32_t hotX_ = 0, hotY_ = 0;
};

}  // namespace plat
