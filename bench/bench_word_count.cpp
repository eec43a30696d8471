// The word count of a 100,000-word manuscript counted whole in the page's
// focused editor (the text extracted, made ASCII, the chapter loop, the two
// expressions with a yield after each match, and the texts of the window),
// beside the two bare expression passes over the same ASCII text.
#include <benchmark/benchmark.h>

#include "bench/support/benchMain.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchProduct.h"
#include "bench/support/benchText.h"

#include <cstdlib>
#include <string>

#include "app/wordCount.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/kivDocument.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/base/RegEx.h"
#include "text/layout/textPresenter.h"

namespace {

class ManuscriptDocument : public kivDocument {
public:
    void linkStuff() override { view = drelEditView::make(depot->asIDsystem("DREL_EDIT_VIEW")); }
    drelEditViewRef view;
};

// The manuscript in its window with the page's editor focused, a caret and
// no selection: the whole text is counted.
struct FocusedManuscript {
    std::shared_ptr<ManuscriptDocument> doc;
    uiCanvasRef canvas;
    FocusedManuscript() {
        benchSupport::startProduct();
        doc = kivDocument::makeNew<ManuscriptDocument>(1);
        canvas = doc->theCanvas();
        drelEditViewRef view = doc->view;
        canvas->theDocument = view;
        view->thePage->story()->paste(1, 0, benchSupport::storyWithHits(), view->thePage->styles[0]);
        view->thePage->myEditor->recalcIntern();
        view->thePage->recalcBounds();
        auto ev = uiEvent::make(canvas.get());
        canvas->activateEditor(ev, view->thePage->myEditor);
        view->thePage->myEditor->selectCaretAtEnd(ev);
    }
    ~FocusedManuscript() {
        canvas->activateEditor(canvas->eventDraw, nullptr);
        canvas->theDocument = nullptr;
    }
};

int32_t bareCount(const std::string& text, const char* pattern) {
    plat::RegEx expression(pattern);
    int32_t count = 0;
    for (auto m = expression.search(text); m; m = expression.searchAgain()) ++count;
    return count;
}

void BM_WordCountOfTheWholeManuscript(benchmark::State& state) {
    FocusedManuscript m;
    globDrel::wordStatistics s;
    for (auto _ : state) {
        s = globDrel::calculerLesStatistiques(m.canvas.get());
        benchmark::DoNotOptimize(s.lines.data());
    }
    if (s.lines[0] != globDrel::MU("wordcount05") + std::to_string(benchSupport::kStoryWords))
        state.SkipWithError(("not " + std::to_string(benchSupport::kStoryWords) + " words: " + s.lines[0]).c_str());
}
BENCHMARK(BM_WordCountOfTheWholeManuscript)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

// The two expressions alone over the text the count matches (ASCII, one
// space appended), without yields, trace lines or the editor.
void BM_TwoBareExpressionPasses(benchmark::State& state) {
    benchSupport::startProduct();
    const std::string plain = globDrel::asciiForCounting(benchSupport::storyWithHits() + " ");
    int32_t words = 0, sentences = 0;
    for (auto _ : state) {
        words = bareCount(plain, globDrel::kWordPattern);
        sentences = bareCount(plain, globDrel::kSentencePattern);
        benchmark::DoNotOptimize(words + sentences);
    }
    if (words != benchSupport::kStoryWords) state.SkipWithError(("not " + std::to_string(benchSupport::kStoryWords) + " words").c_str());
    state.counters["sentences"] = sentences;
}
BENCHMARK(BM_TwoBareExpressionPasses)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return benchSupport::runBenchmarks(argc, argv); }
