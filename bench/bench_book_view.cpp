// The book layout view of the demo's book (three chapters of 60-word
// paragraphs: 14 a chapter, a short story; 556, about 100,000 words and 536
// pages; 5,556, about 1,000,000 words and 5,300 pages), laid out and at rest
// in its story window on a 1280 x 760 canvas, on its opening screen (the
// sheets) and on the pages screen.
//
// TurnASheet: a press, its release and the tick after it on the next-page
// arrow (the previous-page arrow every other time), each drawn as the
// canvas draws them. WheelStep: one wheel step down (up every other time),
// drawn once its handler ends. Beside each, the same drawn as the view drew
// before: the book whole, every page and sheet and every line of text, at
// each of the three drawings of a click (EveryPageTurnASheet), or at the
// wheel's one drawing (EveryPageWheelStep), with the turn or the step itself
// done as now. Counters: pages, sheets, and books_drawn, the book's own
// drawings an iteration.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "app/demo/bookStoryContent.h"
#include "bench/support/benchMain.h"
#include "bench/support/benchProgram.h"
#include "bench/support/benchRuns.h"
#include "booklayout/drelLayoutView.h"
#include "canvas/uiCanvas.h"
#include "docframe/bVContext.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/gui/Window.h"
#include "story/drelDocument.h"

namespace {

// A surface that sees everything: every page and line is drawn on it, as
// the view drew before it looked at what is in sight.
class EverywhereInView : public bGraphics {
public:
    using bGraphics::bGraphics;
    bool inView(double, double, double, double) const override { return true; }
};

struct Book {
    drelDocumentRef doc;
    drelLayoutViewRef view;
    uiCanvasRef canvas;
    plat::PictureRef wholeView, wholeFinder;  // where the book is drawn whole
};

void startOnce() { benchSupport::startProgram(); }

// The demo's book of that many paragraphs a chapter, laid out and at rest.
Book& bookOf(int paragraphs) {
    // Kept to the process's end (the windows outlive the benchmarks).
    static auto* books = new std::map<int, Book>;
    Book& b = (*books)[paragraphs];
    if (b.doc) return b;
    startOnce();
    b.doc = kivDocument::makeNew<drelDocument>(1);
    b.doc->theWindow()->resize(1280, 760);
    b.doc->theWindow()->show();
    if (!bookStory::write(*b.doc, paragraphs)) std::abort();
    b.view = std::dynamic_pointer_cast<drelLayoutView>(b.doc->layoutView);
    b.canvas = b.doc->theCanvas();
    b.doc->viewActivate(bVContext::make(b.view->pID()), nullptr, nullptr, nullptr);
    for (int tick = 0; tick < 100000 && !(b.view->phase == 1 && b.view->finishedLoading); ++tick) {
        b.canvas->nextFrame();
        b.canvas->drawRemote();
    }
    if (b.view->phase != 1) std::abort();
    b.canvas->drawRemote();
    return b;
}

void showScreen(Book& b, int32_t screen) {
    b.view->workScreen = screen;
    b.view->selectPage(uiEvent::make(b.canvas.get()), 2);
    b.view->mustRedraw(uiEvent::make(b.canvas.get()), 0);
    b.canvas->drawRemote();
}

// The book drawn whole on pictures like the canvas's, as one drawing
// before did.
void drawEveryPage(Book& b) {
    auto ev = uiEvent::make(b.canvas.get());
    if (!b.wholeView || b.wholeView->Width() != b.canvas->Width() || b.wholeView->Height() != b.canvas->Height()) {
        b.wholeView = plat::Picture::NewPicture(b.canvas->Width(), b.canvas->Height(), 24, b.canvas->PixelRatio());
        b.wholeFinder = plat::Picture::NewPicture(b.canvas->Width(), b.canvas->Height(), 24);
        b.wholeFinder->Graphics()->setUseOldRenderer(true);
    }
    auto plain = std::make_shared<EverywhereInView>(b.wholeView->Graphics());
    auto view = std::make_shared<EverywhereInView>(b.wholeView->Graphics(), b.view->ctx);
    auto finder = std::make_shared<EverywhereInView>(b.wholeFinder->Graphics(), b.view->ctx);
    b.view->drawBackground(ev, plain, nullptr);
    b.view->drawVisible(ev, view, finder);
    b.view->drawPanels(ev, plain, nullptr);
}

// One click on an arrow: its press and release, each drawn once its
// handler ends, and the tick after them.
void click(Book& b, const uiSpriteRef& arrow) {
    auto ev = uiEvent::make(b.canvas.get());
    ev->sp = arrow;
    arrow->mouseDown(ev);
    b.canvas->InputHandled();
    arrow->mouseUp(ev, ev);
    b.canvas->InputHandled();
    b.canvas->nextFrame();
}

void counters(benchmark::State& state, const Book& b, int32_t drawnBefore) {
    state.counters["pages"] = double(b.view->pagesCount() + 1);
    state.counters["sheets"] = double(b.view->sheets.size());
    state.counters["books_drawn"] =
        benchmark::Counter(double(b.view->booksDrawn - drawnBefore), benchmark::Counter::kAvgIterations);
}

void turnASheet(benchmark::State& state, bool everyPage) {
    Book& b = bookOf(int(state.range(0)));
    showScreen(b, int32_t(state.range(1)));
    const int32_t drawnBefore = b.view->booksDrawn;
    bool forward = true;
    for (auto _ : state) {
        click(b, forward ? uiSpriteRef(b.view->s1_goNext) : uiSpriteRef(b.view->s1_goPrev));
        if (everyPage)
            for (int drawing = 0; drawing < 3; ++drawing) drawEveryPage(b);
        forward = !forward;
    }
    counters(state, b, drawnBefore);
}

void wheelStep(benchmark::State& state, bool everyPage) {
    Book& b = bookOf(int(state.range(0)));
    showScreen(b, int32_t(state.range(1)));
    const int32_t drawnBefore = b.view->booksDrawn;
    int32_t step = 1;
    for (auto _ : state) {
        b.canvas->MouseWheel(640, 300, 0, step);
        b.canvas->InputHandled();
        if (everyPage) drawEveryPage(b);
        step = -step;
    }
    counters(state, b, drawnBefore);
}

void BM_TurnASheet(benchmark::State& state) { turnASheet(state, false); }
void BM_EveryPageTurnASheet(benchmark::State& state) { turnASheet(state, true); }
void BM_WheelStep(benchmark::State& state) { wheelStep(state, false); }
void BM_EveryPageWheelStep(benchmark::State& state) { wheelStep(state, true); }

// Paragraphs a chapter, screen (0 the sheets, 1 the pages); a brief run
// takes the short story only.
void shapes(benchmark::internal::Benchmark* b) {
    for (int paragraphs : {14, 556, 5556}) {
        if (benchSupport::briefRun() && paragraphs > 14) break;
        for (int screen : {0, 1}) b->Args({paragraphs, screen});
    }
    b->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(3))->ReportAggregatesOnly(true);
}
BENCHMARK(BM_TurnASheet)->Apply(shapes)->Iterations(benchSupport::iterations(20));
BENCHMARK(BM_EveryPageTurnASheet)->Apply(shapes)->Iterations(benchSupport::iterations(2));
BENCHMARK(BM_WheelStep)->Apply(shapes)->Iterations(benchSupport::iterations(20));
BENCHMARK(BM_EveryPageWheelStep)->Apply(shapes)->Iterations(benchSupport::iterations(2));

}  // namespace

int main(int argc, char** argv) { return benchSupport::runBenchmarks(argc, argv); }
