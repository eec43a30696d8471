#pragma once
// What an editor inside a document view keeps of the press that started an
// edit: the view under it and that view's transform, so that the press and
// its drags reach the editor in world units. The text and picture editors
// of document objects share it.
#include <memory>

#include "canvas/uiEvent.h"
#include "foundation/bGContext.h"

class kivView;
using kivViewRef = std::shared_ptr<kivView>;

// The document view shown by the event's canvas; none when the canvas shows
// something else or the event has no canvas (accepted).
kivViewRef documentViewOf(const uiEventRef& ev);

struct viewPointer {
    bGContextRef ctx;                // the transform of the view under the last press (shared)
    std::weak_ptr<kivView> curView;  // the view under the last press

    // Takes the view under the press and turns the event's mouse position
    // into world units; false, the event unchanged, outside a document view.
    bool takePress(const uiEventRef& ev);
    // Scrolls the view when the drag nears its edge (true when it did) and
    // turns the drag's mouse position into world units.
    bool followDrag(const uiEventRef& current);
};
