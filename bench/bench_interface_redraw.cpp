// A story window's interface on a 1920 x 1080 canvas (the two tool panels
// with their buttons and both skinned scroll bars, drawn from the built
// bitmap library), redrawn with warm caches, on a plain screen and on one of
// pixel ratio 2 (its pictures rendered from their drawings), and right after
// a width change,
// next to a plain fill of the same two pictures; and one tick of every
// button.
#include <benchmark/benchmark.h>

#include "bench/support/benchCanvas.h"
#include "bench/support/benchLibrary.h"
#include "bench/support/benchMain.h"
#include "buttons/demo/demoScene.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

struct Window {
    uiCanvasRef canvas;
    buttonsDemo::Scene scene;
};

Window makeWindow(double ratio = 1.0) {
    Window w;
    w.canvas = uiCanvas::make();
    w.canvas->setSize(kWidth, kHeight);
    w.canvas->setPixelRatio(ratio);
    w.scene = buttonsDemo::build(w.canvas, false);
    w.canvas->drawRemote();  // makes the pictures and the panels' caches
    return w;
}

// Argument: the canvas's pixel ratio.
void BM_InterfaceRedrawWarm(benchmark::State& state) {
    auto w = makeWindow(double(state.range(0)));
    for (auto _ : state) {
        w.canvas->drawInternal(nullptr, false);
        benchmark::DoNotOptimize(w.canvas->bufferFinder->Graphics()->Pixel(kWidth / 2, 10));
    }
}
BENCHMARK(BM_InterfaceRedrawWarm)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A full redraw copied to the screen picture, as a frame is; argument: the ratio.
void BM_InterfaceRedrawAndCopyToScreen(benchmark::State& state) {
    auto w = makeWindow(double(state.range(0)));
    for (auto _ : state) w.canvas->drawRemote();
}
BENCHMARK(BM_InterfaceRedrawAndCopyToScreen)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Each frame at another width (one pixel less, then back): the canvas's
// pictures made again and the whole canvas drawn.
void redrawAtChangingWidths(benchmark::State& state, Window& w) {
    int width = kWidth;
    for (auto _ : state) {
        width = width == kWidth ? kWidth - 1 : kWidth;
        w.canvas->setSize(width, kHeight);
        w.canvas->checkWindowResize();
        w.canvas->drawInternal(nullptr, false);
        benchmark::DoNotOptimize(w.canvas->bufferFinder->Graphics()->Pixel(width / 2, 10));
    }
}

// Every frame finds a new width: both panels paint their caches again.
void BM_InterfaceRedrawAfterWidthChange(benchmark::State& state) {
    auto w = makeWindow();
    redrawAtChangingWidths(state, w);
    state.counters["cacheRepaints"] = double(w.scene.top->cacheRepaints);
}
BENCHMARK(BM_InterfaceRedrawAfterWidthChange)->Unit(benchmark::kMillisecond);

// The two panels alone, drawn on the canvas's pictures; with
// `changingWidths`, each draw at another width (one pixel less, then back).
void drawPanels(benchmark::State& state, bool changingWidths) {
    auto w = makeWindow();
    auto view = bGraphics::make(), finder = bGraphics::make();
    view->use(w.canvas->bufferView, nullptr);
    finder->use(w.canvas->bufferFinder, nullptr);
    auto ev = w.canvas->eventDraw;
    int width = kWidth;
    for (auto _ : state) {
        if (changingWidths) {
            width = width == kWidth ? kWidth - 1 : kWidth;
            view->trickWidth = width;
        }
        w.scene.top->draw(ev, view, finder);
        w.scene.bottom->draw(ev, view, finder);
    }
    if (changingWidths) state.counters["cacheRepaints"] = double(w.scene.top->cacheRepaints);
}

// What painting their caches again costs.
void BM_PanelsRepaintingTheirCaches(benchmark::State& state) { drawPanels(state, true); }
BENCHMARK(BM_PanelsRepaintingTheirCaches)->Unit(benchmark::kMillisecond);

void BM_PanelsWarm(benchmark::State& state) { drawPanels(state, false); }
BENCHMARK(BM_PanelsWarm)->Unit(benchmark::kMillisecond);

// The same width changes with no interface: what the canvas's new pictures cost alone.
void BM_WidthChangeWithoutInterface(benchmark::State& state) {
    auto w = makeWindow();
    w.canvas->theInterface = nullptr;
    redrawAtChangingWidths(state, w);
}
BENCHMARK(BM_WidthChangeWithoutInterface)->Unit(benchmark::kMillisecond);

void BM_PlainFillOfBothPictures(benchmark::State& state) {
    auto w = makeWindow();
    benchSupport::plainFillOfBothPictures(state, w.canvas, kWidth, kHeight);
}
BENCHMARK(BM_PlainFillOfBothPictures)->Unit(benchmark::kMillisecond);

// One tick of the interface: every button of both panels and the scroll bars.
void BM_TickOfAllButtons(benchmark::State& state) {
    auto w = makeWindow();
    auto ev = w.canvas->eventDraw;
    for (auto _ : state) {
        w.scene.interface->nextFrame(ev);
        w.canvas->redrawNeeded = false;
    }
}
BENCHMARK(BM_TickOfAllButtons)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchSupport::runBenchmarks(argc, argv, [] {
        // Read when the looks are made.
        globDrel::rollOverDisplayMaker = [](const textMetricsRef& m, int32_t p, int32_t a, int32_t cx, int32_t cy) {
            return uiSpriteRef(rollOverDisplay::make(m, p, a, cx, cy));
        };
        if (!benchSupport::startLookAndLibrary()) return false;
        btnHooks::curToolIndex = [] { return 1; };
        return true;
    });
}
