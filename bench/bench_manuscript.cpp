// The manuscript page of a long story: 300,000 characters in 2,000
// paragraphs. (a) One character typed in the middle through the page's text
// part, from the key to the redrawn page (the edit, the page's report, the
// typewriter scroll and the drawing of the visible page with its hit
// picture), beside the text layer's own re-layout of one typed character;
// the same keystroke mid-page in stories of 10,000, 100,000 and 1,000,000
// words, whose figures stay alike when a keystroke costs the same at any
// length;
// (b) binding the page to its stored record (one full layout), beside the
// full layout of the same text alone; (c) the XHTML and plain-text exports,
// beside a plain join of the paragraphs; (d) deleting 10,000 characters
// that hold 200 of the story's 400 elastickers (the edit, the removal of the
// 200 merged into its undo record, the sort of the others), its undo and its
// redo, beside the same delete in the story without elastickers.
#include <benchmark/benchmark.h>

#include "bench/support/benchMain.h"
#include "bench/support/benchManuscript.h"
#include "bench/support/benchProduct.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchText.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/kivDocument.h"
#include "foundation/bGContext.h"
#include "foundation/bGraphics.h"
#include "foundation/trace.h"
#include "manuscript/drelEditView.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/Picture.h"
#include "platform/base/Strings.h"
#include "product/productConstants.h"
#include "product/globChars.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "product/globElastikers.h"
#include "product/globLiDB.h"
#include "product/globNotes.h"
#include "product/globPlan.h"
#include "store/ddDepot.h"
#include "editing/undoStack.h"
#include "text/layout/textLocator.h"
#include "store/storeValues.h"
#include "storedtext/textValues.h"
#include "text/model/textUtils.h"

namespace {

const int kParagraphs = benchSupport::scaled(2000);
constexpr int kCharsPerParagraph = 150;
constexpr int kWidth = 1280, kHeight = 800;

// 2,000 paragraphs of 150 characters of made-up words; 300,000 characters
// with the CRs.
// Made-up words of one to three syllables, the same ones on every run.
class MadeUpWords {
public:
    std::string next() {
        static const char* syllables[] = {"ka", "lo", "mer", "tin", "sa", "vel", "dor", "ri", "an", "pe",
                                          "gus", "ho", "wen", "ta", "bri", "ol", "ne", "stum", "fa", "ché"};
        std::string w;
        const int n = 1 + int(random() % 3);
        for (int k = 0; k < n; ++k) w += syllables[random() % 20];
        return w;
    }

private:
    uint32_t random() {
        seed_ = seed_ * 1103515245u + 12345u;
        return seed_ >> 8;
    }
    uint32_t seed_ = 4242;
};

std::string storyText() {
    MadeUpWords words;
    std::string s;
    for (int p = 0; p < kParagraphs; ++p) {
        if (p) s += "\r";
        std::string para;
        int count = 0;  // characters, not bytes
        while (count < kCharsPerParagraph - 1) {
            const std::string w = words.next();
            const int wl = plat::Len(w) + 1;
            if (count + wl > kCharsPerParagraph - 1) break;
            para += w + " ";
            count += wl;
        }
        while (count < kCharsPerParagraph - 1) {
            para += "x";
            ++count;
        }
        s += para + ".";
    }
    return s;
}

// Paragraphs of the same made-up words, 25 words each, up to that many words.
std::string storyOfWords(int words) {
    MadeUpWords made;
    std::string s;
    for (int w = 0; w < words; ++w) {
        if (w % 25 == 0 && w) s += ".\r";
        else if (w) s += " ";
        s += made.next();
    }
    return s + ".";
}

// The manuscript view of a new document, its page holding the story, shown
// by the window's canvas.
struct Manuscript {
    std::shared_ptr<benchSupport::ManuscriptDocument> doc;
    drelEditViewRef view;
    uiCanvasRef canvas;
    Manuscript() : Manuscript(theStory()) {}
    explicit Manuscript(const std::string& text) {
        benchSupport::startProduct();
        doc = kivDocument::makeNew<benchSupport::ManuscriptDocument>(1);
        view = doc->view;
        canvas = doc->theCanvas();
        canvas->theDocument = view;
        benchSupport::putStory(view, text);
        view->width = kWidth;
        view->height = kHeight;
        view->ctx = bGContext::make();
        view->ctx->sx = kWidth / 2;
    }
    ~Manuscript() {
        canvas->theDocument = nullptr;
    }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    static const std::string& theStory() {
        static const std::string text = storyText();
        return text;
    }
};

// One keystroke mid-page, typed and taken back in turn, each followed by
// the drawing of the page with its hit picture.
void typeAndDraw(benchmark::State& state, Manuscript& m) {
    drelPageRef page = m.view->thePage;
    auto editor = page->myEditor;
    auto ev = m.event();
    const int32_t middle = page->story()->length() / 2;
    editor->char2Loc(middle, editor->chBegin);
    editor->chEnd->becomes(editor->chBegin);
    editor->chEnd->inactive = true;
    plat::PictureRef screen = plat::Picture::NewPicture(kWidth, kHeight, 32);
    plat::PictureRef hits = plat::Picture::NewPicture(kWidth, kHeight, 32);
    auto g = bGraphics::make();
    g->use(screen, m.view->ctx);
    auto finder = bGraphics::make();
    finder->use(hits, m.view->ctx);
    bool typed = false;
    for (auto _ : state) {
        editor->keyDown(ev, typed ? std::string(1, char(8)) : std::string("x"));
        typed = !typed;
        page->draw(ev, g, finder);
    }
    state.counters["chars"] = page->story()->length();
    state.counters["paragraphs"] = double(page->story()->chops.size());
}

void BM_PageTypeOneCharacterInTheMiddle(benchmark::State& state) {
    Manuscript m;
    typeAndDraw(state, m);
}
BENCHMARK(BM_PageTypeOneCharacterInTheMiddle)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

// The same keystroke in stories of 10,000, 100,000 and 1,000,000 words.
void BM_PageKeystrokeByStoryLength(benchmark::State& state) {
    Manuscript m(storyOfWords(int(state.range(0))));
    typeAndDraw(state, m);
    state.counters["words"] = double(state.range(0));
}
BENCHMARK(BM_PageKeystrokeByStoryLength)
    ->ArgName("words")
    ->Arg(benchSupport::scaled(10000))
    ->Arg(benchSupport::scaled(100000))
    ->Arg(benchSupport::scaled(1000000))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(benchSupport::repetitions(5))
    ->ReportAggregatesOnly(true);

// The text layer alone: one character typed in the middle, laid out.
void BM_TypeOneCharacterInTheMiddle(benchmark::State& state) {
    Manuscript m;
    textPresenterRef t = m.view->thePage->story();
    benchSupport::typeOneCharacterInTheMiddle(state, t);
}
BENCHMARK(BM_TypeOneCharacterInTheMiddle)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

// Binding the stored page: the page reads its records and lays the story out.
void BM_PageBind(benchmark::State& state) {
    Manuscript m;
    ddIDRef id = m.view->thePage->pID();
    for (auto _ : state) {
        state.PauseTiming();
        auto stuff = ddStuff::make();
        stuff->setGather(id);
        auto page = drelPage::make(m.view);
        // The stored story is laid out again from nothing.
        auto story = m.view->thePage->story();
        for (const paragObjRef& p : story->chops) p->presenterData = plat::Variant();
        story->width = 0;
        state.ResumeTiming();
        page->pSTUFF(stuff);
        benchmark::DoNotOptimize(page->bounds->h());
        if (page->story()->height <= 0) state.SkipWithError("the story was not laid out");
    }
    state.counters["height"] = m.view->thePage->story()->height;
}
BENCHMARK(BM_PageBind)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

// The same story alone laid out in full at the column's width.
void BM_FullLayout(benchmark::State& state) {
    Manuscript m;
    textPresenterRef t = m.view->thePage->story();
    for (auto _ : state) {
        t->recalcWrapOrWidth();
        benchmark::DoNotOptimize(t->height);
    }
    state.counters["height"] = t->height;
}
BENCHMARK(BM_FullLayout)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

void BM_ExportHTML(benchmark::State& state) {
    Manuscript m;
    const plat::FolderItem nowhere("/nonexistent/story.html");
    for (auto _ : state) benchmark::DoNotOptimize(m.view->exportAsHTML(nullptr, nowhere).size());
}
BENCHMARK(BM_ExportHTML)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

void BM_ExportTXT(benchmark::State& state) {
    Manuscript m;
    for (auto _ : state) benchmark::DoNotOptimize(m.view->exportAsTXT(nullptr).size());
}
BENCHMARK(BM_ExportTXT)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

// A plain join of the paragraphs' texts, the floor of both exports.
void BM_PlainJoin(benchmark::State& state) {
    Manuscript m;
    for (auto _ : state) benchmark::DoNotOptimize(m.view->thePage->story()->xtractData("").size());
}
BENCHMARK(BM_PlainJoin)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

// (d) The stretch of 10,000 characters from the middle of the story; with
// elastickers, 200 of the 400 stand in it (every 50 characters) and 200
// elsewhere.
const int32_t kStretch = benchSupport::scaled(10000);

struct DeleteScene {
    Manuscript m;
    drelPageRef page;
    int32_t from = 0;
    uiEventRef ev;
    explicit DeleteScene(bool withElastickers) {
        page = m.view->thePage;
        ev = m.event();
        from = page->story()->length() / 2 - kStretch / 2;
        if (!withElastickers) return;
        auto stick = [&](int32_t at) {
            auto where = textLocator::make();
            page->myEditor->char2Loc(at, where);
            m.view->actionInsert(ev, m.view->newElastickerObject(ev, where), "");
        };
        for (int32_t i = 0; i < 200; ++i) stick(from + 1 + i * (kStretch / 200));
        for (int32_t i = 0; i < 200; ++i) stick(1 + i * 700);
        m.doc->undoMem()->clearAll();
    }
    void remove() {
        auto e = page->myEditor;
        e->char2Loc(from, e->chEnd);
        e->char2Loc(from + kStretch, e->chBegin);
        e->chEnd->inactive = false;
        e->keyDown(ev, std::string(1, char(8)));
    }
};

// What is timed: 0 the delete, 1 its undo, 2 its redo; each iteration
// leaves the story as it found it.
void BM_DeleteStretch(benchmark::State& state) {
    const bool withElastickers = state.range(0) != 0;
    const int64_t timed = state.range(1);
    DeleteScene scene(withElastickers);
    auto undos = scene.m.doc->undoMem();
    for (auto _ : state) {
        if (timed != 0) state.PauseTiming();
        scene.remove();
        if (timed == 0) state.PauseTiming();
        if (timed == 1) state.ResumeTiming();
        undos->undo(scene.ev);
        if (timed == 1) state.PauseTiming();
        if (timed == 2) state.ResumeTiming();
        undos->redo(scene.ev);
        if (timed == 2) state.PauseTiming();
        undos->undo(scene.ev);
        undos->clearAll();
        state.ResumeTiming();
    }
    state.counters["elastickers"] = double(scene.m.view->elasLIST->uBound() + 1);
}
BENCHMARK(BM_DeleteStretch)
    ->ArgNames({"elastickers", "timed"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(benchSupport::repetitions(5))
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return benchSupport::runBenchmarks(argc, argv); }
