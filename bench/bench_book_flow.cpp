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
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "booklayout/drelLayoutView.h"
#include "booklayout/pLayoutInfo.h"
#include "canvas/uiCanvas.h"
#include "foundation/bGraphics.h"
#include "foundation/trace.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Picture.h"
#include "platform/PrinterSetup.h"
#include "store/ddDepot.h"
#include "store/storeValues.h"
#include "store/textValues.h"
#include "text/model/textUtils.h"

namespace {

constexpr double kManuscriptWidth = 468;
constexpr int kParagraphs = 2000;
constexpr int kWordsPerParagraph = 50;
constexpr int kChapterEvery = 100;

// The story of bench_text_layout: 100,000 words of a made-up vocabulary.
std::vector<std::string> storyParagraphs() {
    static const char* syllables[] = {"ka", "lo", "mer", "tin", "sa", "vel", "dor", "ri", "an", "pe",
                                      "gus", "ho", "wen", "ta", "bri", "ol", "ne", "stum", "fa", "che"};
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    std::vector<std::string> vocabulary;
    for (int i = 0; i < 6000; ++i) {
        std::string w;
        const int n = 1 + int(next() % 4);
        for (int k = 0; k < n; ++k) w += syllables[next() % 20];
        vocabulary.push_back(w);
    }
    std::vector<std::string> out;
    for (int p = 0; p < kParagraphs; ++p) {
        std::string s;
        for (int w = 0; w < kWordsPerParagraph; ++w) {
            const double u = double(next() % 1000000) / 1e6;
            if (w) s += (next() % 12 == 0) ? ", " : " ";
            s += vocabulary[size_t(u * u * u * 6000)];
        }
        out.push_back(s + ".");
    }
    return out;
}

// The story in the manuscript's body and chapter styles.
textPresenterRef story() {
    static const std::vector<std::string> paragraphs = storyParagraphs();
    auto body = paragStyle::make();
    body->name = "texte";
    body->dxFirst = 24;
    auto chapter = paragStyle::make();
    chapter->name = "chapitre";
    auto bodyText = textStyle::make();
    bodyText->tFont = "Verdana";
    bodyText->tSize = 12;
    auto chapterText = textStyle::make(bodyText);
    chapterText->tSize = 20;
    chapterText->tBold = true;
    textPresenterRef t = textPresenter::make();
    t->defaultTextStyle = bodyText;
    for (int p = 0; p < kParagraphs; ++p) {
        if (p % kChapterEvery == 0) {
            int c = t->addPrep(chapter);
            t->addQuickStr(c, "Chapter " + std::to_string(p / kChapterEvery + 1), chapterText);
        }
        int i = t->addPrep(body);
        t->addQuickStr(i, paragraphs[size_t(p)], bodyText);
    }
    return t;
}

struct Book {
    ddDepotRef dd = ddDepot::make();
    uiCanvasRef canvas;
    drelLayoutViewRef view;
    textPresenterRef text = story();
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
    auto setup = plat::PrinterSetup::make();
    setup->paper = plat::PrinterSetup::Paper::Letter;
    setup->resolution = 600;
    b.view->printerSettings = setup;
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
BENCHMARK(BM_BookFlow)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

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
BENCHMARK(BM_BookFlowEnteredAgain)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_ManuscriptLayout(benchmark::State& state) {
    textPresenterRef t = story();
    double w = kManuscriptWidth;
    for (auto _ : state) {
        w = w == kManuscriptWidth ? kManuscriptWidth + 0.5 : kManuscriptWidth;  // a real layout every time
        t->setWrapAndWidth(w, true);
        benchmark::DoNotOptimize(t->height);
    }
}
BENCHMARK(BM_ManuscriptLayout)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plat::Application app(argc, argv);
    static plat::PictureRef measuring = plat::Picture::NewPicture(8, 8, 32);
    textUtils::PRIVbGraphics = bGraphics::make();
    textUtils::PRIVbGraphics->use(measuring, nullptr);
    storeValues::registerAll();
    textValues::registerAll();
    booklayoutValues::registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
