// A 100,000-word story with chapters (the generator of bench_text_layout,
// a chapter every 100 paragraphs) flowed into Letter pages at the default
// geometry by the book layout view's pipeline (the clone measured at the
// 600-dpi print scale, its wrap at the page width, the page flow, the
// imposition), against the manuscript's own layout of the same text at its
// page width. Counters: the pages, the longest single tick of a run, and the
// two durations the pipeline traces (clone, resize). The flow is timed on a
// fresh view (its first entry: every word measured at the print scale) and
// on the same view entered again (the words known from the entry before).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/benchBook.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchMain.h"
#include "booklayout/drelLayoutView.h"
#include "canvas/uiCanvas.h"
#include "foundation/trace.h"
#include "platform/core/Clock.h"
#include "store/ddDepot.h"

namespace {

constexpr double kManuscriptWidth = 468;

struct Book {
    ddDepotRef dd = ddDepot::make();
    uiCanvasRef canvas;
    drelLayoutViewRef view;
    textPresenterRef text = benchSupport::bookStory();
    double longestTick = 0;
    std::vector<std::string> traced;
};

class TraceRows : public trace::ListSink {
public:
    std::vector<std::string>* rows;
    void AddRow(const std::string& text) override {
        if (text.find(" ms (") != std::string::npos) rows->push_back(text);
    }
    int ListCount() const override { return 0; }
    void setScrollPosition(int) override {}
    int Height() const override { return 0; }
};

void freshView(Book& b) {
    b.view = drelLayoutView::make(b.dd->asIDsystem("DREL_LAYOUT_VIEW"));
    b.view->printerSettings = benchSupport::letterAt600();
    b.canvas->theDocument = b.view;
}

// One run of the pipeline on the book's view, entered afresh, tick by tick.
void runBook(Book& b) {
    drelLayoutView::manuscriptTextOf = [&b](const uiEventRef&) { return b.text; };
    auto ev = uiEvent::make(b.canvas.get());
    TraceRows sink;
    sink.rows = &b.traced;
    trace::ListSink* previous = trace::putplace;
    trace::putplace = &sink;
    trace::PUTTRACEOFF = false;
    b.view->viewLeaving(ev);
    b.view->viewEntering(ev);
    b.view->frame = 1;  // drawn once
    b.longestTick = 0;
    for (int tick = 0; tick < 1000 && !(b.view->phase == 1 && b.view->finishedLoading); ++tick) {
        const double start = plat::Microseconds();
        b.view->nextFrame(ev);
        b.longestTick = std::max(b.longestTick, (plat::Microseconds() - start) / 1000);
    }
    trace::putplace = previous;
}

Book& book() {
    static Book b;
    if (!b.canvas) {
        b.canvas = uiCanvas::make();
        b.canvas->setSize(1280, 800);
        b.canvas->open();
    }
    return b;
}

void counters(benchmark::State& state, const Book& b) {
    state.counters["pages"] = double(b.view->pagesCount() + 1);
    state.counters["sheets"] = double(b.view->sheets.size());
    state.counters["longestTick_ms"] = b.longestTick;
    for (const std::string& row : b.traced) {
        const double ms = std::atof(row.c_str());
        state.counters[row.find("clone") != std::string::npos ? "clone_ms" : "resize_ms"] = ms;
    }
}

void BM_BookFlow(benchmark::State& state) {
    Book& b = book();
    for (auto _ : state) {
        state.PauseTiming();
        b.dd = ddDepot::make();
        freshView(b);
        b.traced.clear();
        state.ResumeTiming();
        runBook(b);
        benchmark::DoNotOptimize(b.view->pagesCount());
    }
    counters(state, b);
}
BENCHMARK(BM_BookFlow)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(5))->Repetitions(benchSupport::repetitions(3))->ReportAggregatesOnly(true);

void BM_BookFlowEnteredAgain(benchmark::State& state) {
    Book& b = book();
    b.dd = ddDepot::make();
    freshView(b);
    runBook(b);
    for (auto _ : state) {
        state.PauseTiming();
        b.traced.clear();
        state.ResumeTiming();
        runBook(b);
        benchmark::DoNotOptimize(b.view->pagesCount());
    }
    counters(state, b);
}
BENCHMARK(BM_BookFlowEnteredAgain)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(5))->Repetitions(benchSupport::repetitions(3))->ReportAggregatesOnly(true);

void BM_ManuscriptLayout(benchmark::State& state) {
    textPresenterRef t = benchSupport::bookStory();
    double w = kManuscriptWidth;
    for (auto _ : state) {
        w = w == kManuscriptWidth ? kManuscriptWidth + 0.5 : kManuscriptWidth;  // a real layout every time
        t->setWrapAndWidth(w, true);
        benchmark::DoNotOptimize(t->height);
    }
}
BENCHMARK(BM_ManuscriptLayout)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(5))->Repetitions(benchSupport::repetitions(3))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return benchSupport::runBenchmarks(argc, argv, benchSupport::startBookLayout); }
