// The select tool's rubber band over a view of 2,000 boxes: BM_RubberBand
// runs 100 drag steps of a band that grows across the view (each step
// empties the selection and tests every box), with the yield the program
// uses; BM_PlainRectTests makes the same 100 x 2,000 rectangle tests as a
// plain loop over the boxes' bounds, for the ratio. A step must fit in one
// 50 ms tick.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/benchMain.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchTools.h"
#include "canvas/uiCanvas.h"
#include "docframe/drelDummy.h"
#include "docframe/theTools.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kSteps = 100;

// 2,000 boxes on a grid of 50 columns, 80 units apart.
drelDummyViewRef bigView() {
    auto view = drelDummyView::make();
    view->content->removeAll();
    for (int i = 0; i < kObjects; ++i)
        view->content->addBlindly(drelDummy::make(view, (i % 50) * 80, (i / 50) * 80));
    return view;
}

// The band's corner at step k, in pixels (zoom 1, no offsets).
double cornerX(int k) { return 10 + 40.0 * k; }
double cornerY(int k) { return 10 + 32.0 * k; }

void BM_RubberBand(benchmark::State& state) {
    auto canvas = uiCanvas::make();
    canvas->setSize(1200, 800);
    auto view = bigView();
    canvas->theDocument = view;
    uiSpriteRef tool = theTools::theSelecting;
    auto press = uiEvent::make(canvas.get());
    auto current = uiEvent::make(canvas.get());
    int64_t selected = 0;
    for (auto _ : state) {
        press->mousex = press->mousey = -50;
        press->sp = nullptr;
        if (!tool->mouseDown(press)) state.SkipWithError("the press was not taken");
        for (int k = 0; k < kSteps; ++k) {
            current->mousex = cornerX(k);
            current->mousey = cornerY(k);
            current->still = false;
            tool->mouseDrag(press, current);
        }
        selected += view->selection->uBound() + 1;
        tool->mouseUp(press, current);
    }
    state.counters["steps"] = kSteps;
    state.counters["selected"] = double(selected) / double(state.iterations());
    canvas->theDocument = nullptr;
}
BENCHMARK(BM_RubberBand)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(7))->ReportAggregatesOnly(true);

void BM_PlainRectTests(benchmark::State& state) {
    auto view = bigView();
    std::vector<bRectRef> bounds;
    for (int32_t i = 0; i <= view->content->uBound(); ++i) bounds.push_back(view->content->getObj(i)->getBounds());
    int64_t touched = 0;
    for (auto _ : state) {
        for (int k = 0; k < kSteps; ++k) {
            auto band = bRect::make(-50, -50, cornerX(k) + 50, cornerY(k) + 50);
            for (const bRectRef& b : bounds) touched += band->intersects(b) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(touched);
}
BENCHMARK(BM_PlainRectTests)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(7))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return benchSupport::runBenchmarks(argc, argv, benchSupport::startTools); }
