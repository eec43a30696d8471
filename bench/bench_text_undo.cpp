// Typing into a document: 10,000 characters typed into a bound text part
// (they gather into one growing undo record on the document's stack), then
// one undo; against the same typing into a bare uiTextEditor, which keeps no
// record. Both on the same canvas of a document window.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/support/benchMain.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchText.h"
#include "docframe/kivDocument.h"
#include "docframe/kivTextObjectPart.h"
#include "docframe/kivView.h"
#include "editing/undos.h"
#include "platform/gfx/Picture.h"
#include "store/storeValues.h"
#include "storedtext/textValues.h"
#include "text/layout/textPresenter.h"
#include "text/model/textUtils.h"

namespace {

constexpr int kCharacters = 10000;

class Note : public kivObject {
public:
    // The part is made at the first call only, so a later call links the same part again.
    // shared_from_this needs a note that a shared_ptr already owns, so this cannot run from the
    // constructor and the note is made with make_shared.
    void linkStuff() override {
        kivObject::linkStuff();
        if (!part) part = kivTextObjectPart::make();
        part->resp = std::static_pointer_cast<uiSprite>(shared_from_this());
        part->linkStuff("TEXT", bPoint::make(0, 20));
    }
    kivTextObjectPartRef part;
};

class Story : public kivDocument {
public:
    // The benchmarks read doc->view straight after makeNew, so the view has to be made here.
    void linkStuff() override { view = kivView::make<kivView>(depot->asIDsystem("VIEW")); }
    kivViewRef view;
};

void typeInto(const uiEventRef& ev, const uiTextEditorRef& editor) {
    static const char* keys[] = {"a", "b", "c", " ", "d", "e"};
    // One key in six is a space, so after the opening "abc" the words are five letters long
    // ("deabc") and the lines can wrap between them.
    for (int i = 0; i < kCharacters; ++i) editor->keyDown(ev, keys[i % 6]);
}

void BM_TypeIntoTextPartAndUndo(benchmark::State& state) {
    auto doc = kivDocument::makeNew<Story>(1);
    auto canvas = doc->theCanvas();
    canvas->theDocument = doc->view;
    for (auto _ : state) {
        auto note = std::make_shared<Note>();
        // The insertion has to come before the lines below: the note has no part until its
        // linkStuff has run.
        doc->view->contentObjectInsert(note, -1);
        note->part->src->setWrapAndWidth(400, true);
        auto ev = uiEvent::make(canvas.get());
        canvas->activateEditor(ev, note->part->asFocusABLE());
        typeInto(ev, note->part);
        canvas->activateEditor(ev, nullptr);
        undos::doUndo(ev);
        // A single undo has to take back all 10,000 characters; text left over would mean that the
        // typing was spread over more than one record.
        if (note->part->text().size() != 0) state.SkipWithError("the undo left text");
    }
    // The canvas lets go of the view before doc goes out of scope.
    canvas->theDocument = nullptr;
}
BENCHMARK(BM_TypeIntoTextPartAndUndo)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

void BM_TypeIntoBareEditor(benchmark::State& state) {
    auto doc = kivDocument::makeNew<Story>(1);
    auto canvas = doc->theCanvas();
    for (auto _ : state) {
        auto text = textPresenter::make();
        // This is the paragraph the typing goes into. The width of 400 and the place (0, 20) are
        // those of the text part above, so both benchmarks wrap the same keys at the same width.
        text->addPrep(nullptr);
        text->setWrapAndWidth(400, true);
        text->recalcAfter(true);
        auto editor = uiTextEditor::make(text, bPoint::make(0, 20), 1);
        auto ev = uiEvent::make(canvas.get());
        canvas->activateEditor(ev, editor->asFocusABLE());
        typeInto(ev, editor);
        canvas->activateEditor(ev, nullptr);
        benchmark::DoNotOptimize(editor->text().size());
    }
}
BENCHMARK(BM_TypeIntoBareEditor)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // The benchmark bodies neither register value types nor bind a measuring surface themselves;
    // they rely on this function for both.
    return benchSupport::runBenchmarks(argc, argv, [] {
        storeValues::registerAll();
        textValues::registerAll();
        benchSupport::bindMeasuringSurface();
        return true;
    });
}
