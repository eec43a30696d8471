#pragma once
// A picture of a view's content alone (an export, a copy as a picture) is
// drawn on one surface at a time. What belongs to the editing of the moment
// (the caret, a selection, the edit line, a selection halo) is not drawn on
// it, and texts are drawn there as laid out at their view's zoom of the
// moment: the picture shows the content, the same at any zoom of the view.
class bGraphics;

namespace pictureSurface {

// True while that surface takes such a picture.
bool isPicture(const bGraphics* surface);

// The surface takes a picture while the scope lives (scopes nest: the
// outer surface comes back when an inner one ends).
class scope {
public:
    explicit scope(const bGraphics* surface);
    ~scope();
    scope(const scope&) = delete;
    scope& operator=(const scope&) = delete;

private:
    const bGraphics* previous_;
};

}  // namespace pictureSurface
