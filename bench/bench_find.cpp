// Find in the current view, through the find engine as the find window
// drives it: Find Next through a 100,000-word manuscript for a word that
// occurs 5,000 times (one Find Next each iteration; the pass starts again
// after its last hit), and one whole pass over a characters sheet of 500
// cards holding no hit; each beside a plain case-blind search loop over the
// same text (a byte compare folding ASCII letters, from one hit to the next).
#include <benchmark/benchmark.h>

#include "bench/support/benchMain.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchProgram.h"
#include "bench/support/benchText.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "canvas/uiCanvas.h"
#include "cards/drelLiDBView.h"
#include "cards/kivRecord.h"
#include "docframe/bVContext.h"
#include "docframe/findReplace.h"
#include "editing/uiTextEditor.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/loop/EventLoop.h"
#include "story/drelDocument.h"
#include "text/layout/textPresenter.h"

namespace {

const int kCards = benchSupport::scaled(500);
const char* const kNowhere = "zzqx";
const char* const kHitWord = benchSupport::kStoryHitWord;

// The hits of what in text from one to the next, case-blind on ASCII
// letters, as a plain loop would find them.
int plainPass(const std::string& text, const std::string& what) {
    int hits = 0;
    const size_t n = what.size();
    for (size_t i = 0; i + n <= text.size(); ++i) {
        size_t k = 0;
        while (k < n && std::tolower(static_cast<unsigned char>(text[i + k])) ==
                            std::tolower(static_cast<unsigned char>(what[k])))
            ++k;
        if (k == n) ++hits;
    }
    return hits;
}

// One story in its window, the product started as the program starts it
// (texts, constants, hooks, picture library, tools).
struct Story {
    drelDocumentRef doc;
    Story() {
        benchSupport::startProgram();
        doc = kivDocument::makeNew<drelDocument>(1);
        doc->theWindow()->resize(1280, 760);
        doc->theWindow()->show();
    }
    ~Story() {
        kiv::findTextForget();
        if (doc && doc->theWindow()) doc->theWindow()->hide();
    }
    void show(const char* zone) {
        doc->viewActivate(bVContext::make(doc->viewByName(zone), -999), nullptr, nullptr, nullptr);
    }
};

const std::string& manuscriptText() { return benchSupport::storyWithHits(); }

void BM_FindNextInTheManuscript(benchmark::State& state) {
    Story s;
    auto view = std::dynamic_pointer_cast<drelEditView>(s.doc->editView);
    if (!view) {
        state.SkipWithError("no manuscript view");
        return;
    }
    view->thePage->story()->paste(1, 0, manuscriptText(), view->thePage->styles[0]);
    view->thePage->myEditor->recalcIntern();
    view->thePage->recalcBounds();
    s.show("zon5");
    kiv::findTextSetSearchString(kHitWord);
    int64_t finds = 0;
    for (auto _ : state) {
        kiv::findTextSearch();
        ++finds;
    }
    auto e = std::dynamic_pointer_cast<uiTextEditor>(s.doc->theCanvas()->theEditor);
    if (!e || !e->isSomethingSelected()) state.SkipWithError("the last Find Next selected no hit");
    state.counters["finds"] = double(finds);
}
BENCHMARK(BM_FindNextInTheManuscript)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

// The plain loop's cost for one hit: a whole pass over the text divided by
// its 5,000 hits.
void BM_PlainLoopPerHitInTheManuscriptText(benchmark::State& state) {
    const std::string& text = manuscriptText();
    int hits = 0;
    for (auto _ : state) {
        hits = plainPass(text, kHitWord);
        benchmark::DoNotOptimize(hits);
    }
    if (hits != benchSupport::kStoryWords / benchSupport::kStoryHitEvery) state.SkipWithError("not one hit every 20 words");
    state.counters["hits"] = hits;
}
BENCHMARK(BM_PlainLoopPerHitInTheManuscriptText)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

// The characters sheet with 500 cards, each field holding text, none the
// search text; the texts joined, for the plain loop.
struct CardsStory : Story {
    std::string joined;
    drelLiDBViewRef sheet;
    CardsStory() {
        sheet = std::dynamic_pointer_cast<drelLiDBView>(doc->charDBView[0]);
        if (!sheet) return;
        while (sheet->stack->content->uBound() < kCards - 1) sheet->addNewRecord(nullptr, true);
        for (int32_t i = 0; i <= sheet->stack->content->uBound(); ++i) {
            auto card = std::dynamic_pointer_cast<kivRecord>(sheet->stack->content->getBlindly(i));
            card->setValue("z3 desc", "Tall and quiet, character " + std::to_string(i) + " lives by the river");
            card->setValue("z3 rol", "Helps the hero\rthen leaves");
            for (int32_t f = 0; f <= card->content->uBound(); ++f)
                if (auto o = std::dynamic_pointer_cast<kivObject>(card->content->getObj(f)))
                    if (auto ed = std::dynamic_pointer_cast<uiTextEditor>(o->hasEditor(nullptr)))
                        joined += ed->text() + "\r";
        }
        sheet->showRecord(0);
        show("zon3");
    }
};

void BM_OnePassOverFiveHundredCardsWithNoHit(benchmark::State& state) {
    CardsStory s;
    if (!s.sheet) {
        state.SkipWithError("no characters sheet");
        return;
    }
    kiv::findTextSetSearchString(kNowhere);
    for (auto _ : state) {
        // One Find: the pass walks every card's texts once and ends.
        kiv::findTextSearch();
        if (!kiv::theSearchHasReset) state.SkipWithError("the pass did not end in one Find");
    }
    state.counters["textBytes"] = double(s.joined.size());
}
BENCHMARK(BM_OnePassOverFiveHundredCardsWithNoHit)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(5))->Repetitions(benchSupport::repetitions(3))->ReportAggregatesOnly(true);

void BM_PlainLoopOverTheCardsTexts(benchmark::State& state) {
    CardsStory s;
    int hits = -1;
    for (auto _ : state) {
        hits = plainPass(s.joined, kNowhere);
        benchmark::DoNotOptimize(hits);
    }
    if (hits != 0) state.SkipWithError("a hit where there is none");
    state.counters["textBytes"] = double(s.joined.size());
}
BENCHMARK(BM_PlainLoopOverTheCardsTexts)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return benchSupport::runBenchmarks(argc, argv); }
