#pragma once
// What the canvas benchmarks compare a redraw with.
#include <benchmark/benchmark.h>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bGraphics.h"

namespace benchSupport {

// A canvas and two drawing surfaces for a benchmark that draws a view by
// hand. open() sizes the canvas (its pictures made), makes one event of it
// and puts both surfaces on one context whose origin is at (width / 2,
// originY): g on a picture of its own, finder on the canvas's hit picture.
struct CanvasSurfaces {
    uiCanvasRef canvas = uiCanvas::make();
    bGraphicsRef g = bGraphics::make(), finder = bGraphics::make();
    uiEventRef ev;
    void open(int width, int height, int originY);
};

// The floor of a canvas redraw: each iteration fills the canvas's view and
// hit-test pictures (made already) with one colour over width x height.
void plainFillOfBothPictures(benchmark::State& state, const uiCanvasRef& canvas, int width, int height);

}  // namespace benchSupport
