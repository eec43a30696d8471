// The text style button's cost: one full canvas redraw of a 100,000-word
// manuscript whose whole text is selected in the page's focused editor,
// with the bold / italic / underline button on the interface layer (it
// reads the selection's style at every drawing) and without it; and the
// button's own drawing alone.
#include <benchmark/benchmark.h>

#include "bench/support/benchMain.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchManuscript.h"
#include "bench/support/benchProduct.h"
#include "bench/support/benchText.h"

#include <cstdlib>
#include <string>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "canvas/uiList.h"
#include "docframe/kivDocument.h"
#include "foundation/bGraphics.h"
#include "foundation/trace.h"
#include "manuscript/drelEditView.h"
#include "panels/btnBoldItalicUnderline.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/Picture.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "product/productConstants.h"
#include "store/storeValues.h"
#include "storedtext/textValues.h"
#include "text/model/textUtils.h"

namespace {

constexpr int kWords = 100000;
constexpr int kWordsPerParagraph = 120;

// The manuscript in its window, the whole story selected in the focused
// page editor; the interface layer holds the style button or nothing.
struct SelectedManuscript {
    std::shared_ptr<benchSupport::ManuscriptDocument> doc;
    uiCanvasRef canvas;
    explicit SelectedManuscript(bool withButton) {
        benchSupport::startProduct();
        doc = kivDocument::makeNew<benchSupport::ManuscriptDocument>(1);
        canvas = doc->theCanvas();
        drelEditViewRef view = doc->view;
        canvas->theDocument = view;
        // 100,000 made-up words in paragraphs of 120.
        static const std::string text = benchSupport::syllableStory(kWords, kWordsPerParagraph);
        benchSupport::putStory(view, text);
        auto ev = uiEvent::make(canvas.get());
        canvas->activateEditor(ev, view->thePage->myEditor);
        view->thePage->myEditor->selectAll(ev);
        auto layer = uiLayer::make();
        auto list = uiList::make();
        layer->setSpriteVisible(0, list);
        if (withButton) {
            auto button = btnBoldItalicUnderline::make(nullptr);
            button->moveTo(200, 20);
            list->add(button);
        }
        canvas->theInterface = layer;
    }
    ~SelectedManuscript() {
        canvas->theInterface = nullptr;
        canvas->theDocument = nullptr;
    }
};

void redraws(benchmark::State& state, bool withButton) {
    SelectedManuscript m(withButton);
    auto ev = uiEvent::make(m.canvas.get());
    for (auto _ : state) {
        // The view's picture is drawn again too, as after a style change.
        m.doc->view->mustRedraw(ev, 0);
        m.canvas->drawRemote();
    }
}

void BM_RedrawWithStyleButton(benchmark::State& state) { redraws(state, true); }
BENCHMARK(BM_RedrawWithStyleButton)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

void BM_RedrawWithoutStyleButton(benchmark::State& state) { redraws(state, false); }
BENCHMARK(BM_RedrawWithoutStyleButton)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

// The button's own drawing alone (its picture, the style extraction over the
// whole selection and its marks), for the split of the difference above.
void BM_StyleButtonDrawAlone(benchmark::State& state) {
    SelectedManuscript m(false);
    auto button = btnBoldItalicUnderline::make(nullptr);
    button->moveTo(200, 20);
    plat::PictureRef picture = plat::Picture::NewPicture(400, 60, 32);
    auto g = bGraphics::make();
    g->use(picture, nullptr);
    auto ev = uiEvent::make(m.canvas.get());
    for (auto _ : state) {
        button->draw(ev, g, nullptr);
        benchmark::DoNotOptimize(button->checked);
    }
    if (button->inactif) state.SkipWithError("no focused text editor");
}
BENCHMARK(BM_StyleButtonDrawAlone)->Unit(benchmark::kMicrosecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return benchSupport::runBenchmarks(argc, argv); }
