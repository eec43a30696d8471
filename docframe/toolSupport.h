#pragma once
// What the mouse tools share: the document view of an event's canvas, the
// canvas cursor by name, and the rubber band drawn in canvas pixels.
#include <string>

#include "canvas/uiEvent.h"
#include "foundation/bGraphics.h"
#include "foundation/bPoint.h"
#include "platform/core/Color.h"

class kivView;

namespace toolSupport {

// The canvas's document layer when it is a document view; nil otherwise
// (also for an event without a canvas).
std::shared_ptr<kivView> viewOf(const uiEventRef& ev);
// The cursor of that name on the event's canvas (nothing without one).
void setCursor(const uiEventRef& ev, const std::string& name);
// Outlines the band from `from` to `to` (canvas pixels) with a 1-pixel pen
// on the surface itself, outside any view transform. The origin is taken in
// whole pixels and the signed width and height are rounded; the rectangle is
// normalised before it is drawn.
void drawBand(const bGraphicsRef& view, const bPointRef& from, const bPointRef& to, plat::Color colour);
// Drops the tool from the layer's floating slot when it is there.
void dropFloating(const uiEventRef& ev, const uiSprite* tool);

}  // namespace toolSupport
