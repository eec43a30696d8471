/*
 * Readies a canvas for drawing by hand and times two solid fills as the least work a redraw can
 * cost. Both functions draw on pictures the canvas owns, so those must exist first.
 */
#include "bench/support/benchCanvas.h"

#include "foundation/bGContext.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

namespace benchSupport {

void CanvasSurfaces::open(int width, int height, int originY) {
    canvas->setSize(width, height);
    // Comes before finder takes bufferFinder below, which needs the hit picture at its new size.
    canvas->checkWindowResize();
    ev = uiEvent::make(canvas.get());
    auto ctx = bGContext::make();
    ctx->sx = width / 2;
    ctx->sy = originY;
    g->use(plat::Picture::NewPicture(width, height, 32), ctx);
    finder->use(canvas->bufferFinder, ctx);
}

void plainFillOfBothPictures(benchmark::State& state, const uiCanvasRef& canvas, int width, int height) {
    auto view = canvas->bufferView->Graphics();
    auto finder = canvas->bufferFinder->Graphics();
    for (auto _ : state) {
        view->setForeColor(plat::Color(10, 20, 30));
        view->FillRect(0, 0, width, height);
        finder->setForeColor(plat::Color(0, 0, 11));
        finder->FillRect(0, 0, width, height);
        // Reading a pixel back gives the fills a result the loop uses.
        benchmark::DoNotOptimize(finder->Pixel(width / 2, height / 2));
    }
}

}  // namespace benchSupport
