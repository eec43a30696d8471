// The paragraph styles dialog over a 300-page story: 3,000 paragraphs (a
// chapter title every 30) holding 20,000 runs. (a) OK after one change of
// the body text's size: the dialog hands its three requests to the page,
// which restyles the story and lays it out again; beside (b) the plain full
// layout of the same text.
#include <benchmark/benchmark.h>

#include "bench/support/benchMain.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchManuscript.h"
#include "bench/support/benchProduct.h"

#include <cstdlib>
#include <string>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/kivDocument.h"
#include "buttons/btnText.h"
#include "editing/uiFieldWithMenu.h"
#include "foundation/bGraphics.h"
#include "foundation/trace.h"
#include "manuscript/drelEditView.h"
#include "panels/stylesDialog.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/Picture.h"
#include "product/globDrelTexts.h"
#include "product/productConstants.h"
#include "store/storeValues.h"
#include "storedtext/textValues.h"
#include "text/model/textUtils.h"

namespace {

const int kParagraphs = benchSupport::scaled(3000);
// Story finds its places by arithmetic on this length. With the return after it, a paragraph takes
// 181 positions, so paragraph p begins at 1 + p * 181 (5431 for p = 30). The bold stretches reach
// offset 130, so a smaller value must stay above that.
constexpr int kCharsPerParagraph = 180;

// A paragraph of made-up words, kCharsPerParagraph characters long.
std::string paragraphText(uint32_t& seed) {
    static const char* syllables[] = {"ka", "lo", "mer", "tin", "sa", "vel", "dor", "ri", "an", "pe"};
    std::string s;
    // One step adds at most four characters, three letters and a space, so this loop stops between
    // 172 and 175. The x's then fill up to 179 and the full stop makes 180.
    while (int(s.size()) < kCharsPerParagraph - 8) {
        // The seed belongs to the caller, so each paragraph goes on where the last one stopped,
        // and the fixed start of 77 gives the same story at every run.
        seed = seed * 1103515245u + 12345u;
        s += syllables[(seed >> 8) % 10];
        s += (seed >> 16) % 3 ? "" : " ";
    }
    while (int(s.size()) < kCharsPerParagraph - 1) s += "x";
    return s + ".";
}

struct Story {
    std::shared_ptr<benchSupport::ManuscriptDocument> doc;
    drelEditViewRef view;
    drelPageRef page;
    uiCanvasRef canvas;
    stylesDialogRef dialog;
    Story() {
        benchSupport::startProduct();
        doc = kivDocument::makeNew<benchSupport::ManuscriptDocument>(1);
        view = doc->view;
        page = view->thePage;
        canvas = doc->theCanvas();
        canvas->theDocument = view;
        uint32_t seed = 77;
        std::string all;
        // The return goes before each paragraph but the first, so the story does not end in an
        // empty one.
        for (int p = 0; p < kParagraphs; ++p) all += (p ? "\r" : "") + paragraphText(seed);
        auto story = page->story();
        story->paste(1, 0, all, page->styles[0]);
        // Bold stretches split the paragraphs into runs: three in most
        // paragraphs (seven runs), two in every sixth (five runs).
        auto bold = someParams::make();
        bold->setValue("bold", true);
        int32_t start = 1;
        for (int p = 0; p < kParagraphs; ++p) {
            const int stretches = p % 6 == 0 ? 2 : 3;
            // Three stretches cover offsets 20 to 29, 70 to 79 and 120 to 129, with plain text
            // between and after them. Of 3,000 paragraphs, 500 have five runs and 2,500 have
            // seven, which makes 20,000.
            for (int k = 0; k < stretches; ++k) story->pasteStyle(start + 20 + 50 * k, 10, bold);
            start += kCharsPerParagraph + 1;
        }
        for (int p = 0; p < kParagraphs; p += 30) {
            // styleApplySpecial is given no position, so the editor's selection has to be put on
            // the title first: both ends at its first character.
            page->myEditor->char2Loc(1 + p * (kCharsPerParagraph + 1), page->myEditor->chBegin);
            page->myEditor->chEnd->becomes(page->myEditor->chBegin);
            page->myEditor->chEnd->inactive = true;
            page->styleApplySpecial(uiEvent::make(canvas.get()), 2);
        }
        // Laid out here, after the last change of text and style, so that the timed loops do not
        // pay for it.
        story->recalcWrapOrWidth();
        dialog = stylesDialog::make(page);
        view->stylesBox = dialog;
    }
    // This runs before the members are released, so the canvas drops the view while the document
    // still exists.
    ~Story() { canvas->theDocument = nullptr; }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    int64_t runs() const {
        int64_t n = 0;
        for (const auto& p : page->story()->chops) n += int64_t(p->tString.size());
        return n;
    }
};

void BM_StylesDialogOkAfterAChange(benchmark::State& state) {
    Story s;
    auto g = bGraphics::make();
    bool bigger = false;
    for (auto _ : state) {
        auto ev = s.event();
        s.view->modifyStylesShow(ev);
        s.dialog->draw(ev, g, nullptr);
        s.dialog->nextFrame(ev);
        // The size alternates, 17 first and then 16, so that no iteration asks for the size the
        // one before it set.
        s.dialog->fieldSize->forceData(ev, bigger ? "16" : "17");
        bigger = !bigger;
        s.dialog->action(ev, s.dialog->fieldSize, plat::Variant());
        s.dialog->action(ev, s.dialog->btn[1], plat::Variant());
        if (s.canvas->theDialog) state.SkipWithError("the dialog did not close");
    }
    state.counters["paragraphs"] = double(s.page->story()->chops.size());
    state.counters["runs"] = double(s.runs());
}
BENCHMARK(BM_StylesDialogOkAfterAChange)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

void BM_PlainFullLayout(benchmark::State& state) {
    Story s;
    auto story = s.page->story();
    for (auto _ : state) {
        // Nothing in the text changes between iterations, so each one lays out the same paragraphs
        // and runs.
        story->recalcWrapOrWidth();
        benchmark::DoNotOptimize(story->height);
    }
    state.counters["paragraphs"] = double(story->chops.size());
    state.counters["runs"] = double(s.runs());
}
BENCHMARK(BM_PlainFullLayout)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return benchSupport::runBenchmarks(argc, argv); }
