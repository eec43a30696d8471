// One drag step over a storyline plan of 500 plan elastickers: the dragged
// elasticker's move, the sort with its renumbering and the full redraw of the
// view (screen and hit-test pictures) at 1600 x 1000, beside the same redraw
// without the sort and the renumbering.
#include <benchmark/benchmark.h>

#include "bench/support/benchDocument.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchMain.h"
#include "bench/support/benchProduct.h"

#include <cstdlib>
#include <string>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/kivDocument.h"
#include "foundation/bGContext.h"
#include "foundation/bGraphics.h"
#include "foundation/trace.h"
#include "plan/drelPlanView.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/Picture.h"
#include "product/globDrelTexts.h"
#include "product/globElastikers.h"
#include "product/productConstants.h"
#include "store/storeValues.h"
#include "storedtext/textValues.h"
#include "text/model/textUtils.h"

namespace {

// Builds one plan view of 500 elastickers once per benchmark call, outside the timing, then times
// work on it. The drag benchmark moves a single elasticker, sorts and redraws; the other only
// redraws, so the gap between the two figures is the cost of the move and the sort. Both draw
// through the same Scene, whose two graphics objects share the view's context.
constexpr int kWidth = 1600, kHeight = 1000, kElastickers = 500;

// A named array with static storage, because a string literal cannot be a template argument.
constexpr char kPlanViewRecord[] = "DREL_PLAN_VIEW";
using PlanDocument = benchSupport::OneViewDocument<drelPlanView, kPlanViewRecord>;

struct Scene {
    std::shared_ptr<PlanDocument> doc;
    drelPlanViewRef view;
    uiCanvasRef canvas;
    drelElastiPlanRef dragged;
    // Member initializers run before the constructor body, so the pictures and graphics exist
    // before startProduct is called; whatever needs the started product belongs in the body.
    plat::PictureRef screen = plat::Picture::NewPicture(kWidth, kHeight, 32);
    plat::PictureRef hits = plat::Picture::NewPicture(kWidth, kHeight, 32);
    bGraphicsRef g = bGraphics::make(), finder = bGraphics::make();
    Scene() {
        benchSupport::startProduct();
        doc = kivDocument::makeNew<PlanDocument>(1);
        view = doc->view;
        canvas = doc->theCanvas();
        canvas->theDocument = view;
        view->width = kWidth;
        view->height = kHeight;
        view->ctx = bGContext::make();
        view->ctx->sx = kWidth / 2;
        view->ctx->sy = kHeight / 2;
        for (int i = 0; i < kElastickers; ++i) {
            // Spreads the elastickers without randomness: 7 and 740 share no factor, so all 500
            // get different x values, while y repeats every 40. For i = 110 this gives x = -340
            // and y = -660.
            auto e = view->newElasPlanObject(nullptr, -370 + (i * 7) % 740, -60 - (i % 40) * 20);
            auto t = e->myEditor->src;
            t->paste(1, t->length(), "pas " + std::to_string(i), globElastikers::sty);
            e->myEditor->recalcIntern();
            view->content->add(e);
            dragged = e;
        }
        // Sorted here so that the redraw-only benchmark, which does not sort, also works on a
        // sorted plan.
        view->sortElastiPlan();
        g->use(screen, view->ctx);
        finder->use(hits, view->ctx);
    }
    // Detaches the view from the canvas while both are still held by the members.
    ~Scene() { canvas->theDocument = nullptr; }
    void redraw() {
        auto ev = uiEvent::make(canvas.get());
        view->draw(ev, g, finder);
    }
};

void BM_PlanDragStep(benchmark::State& state) {
    Scene s;
    double x = -370;
    for (auto _ : state) {
        // Steps from -370 by 3 up to 371, the first value that passes the test, then returns to
        // -370: a cycle of 248 positions.
        x = x >= 370 ? -370 : x + 3;
        s.dragged->moveTo(x, -100);
        s.view->sortElastiPlan();
        s.redraw();
    }
}
BENCHMARK(BM_PlanDragStep)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

void BM_PlanRedrawOnly(benchmark::State& state) {
    Scene s;
    for (auto _ : state) s.redraw();
}
BENCHMARK(BM_PlanRedrawOnly)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return benchSupport::runBenchmarks(argc, argv); }
