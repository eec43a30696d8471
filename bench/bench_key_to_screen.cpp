// A letter typed in the middle of a story, from the key to the window's
// pixels: in the story window's manuscript (the key given to the canvas,
// drawn once its handler ends, the changed bands sent to the window and
// painted there) beside a QTextEdit of the same words (the key sent to it,
// its paint done), each a letter then its Backspace in turn, in a short
// story (42 paragraphs of 60 words, about 2,500 words) and at 100,000 words.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextEdit>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/wiring.h"
#include "bench/support/benchMain.h"
#include "bench/support/benchProduct.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchText.h"
#include "canvas/uiCanvas.h"
#include "docframe/appLibrary.h"
#include "docframe/bVContext.h"
#include "docframe/theTools.h"
#include "editing/uiTextEditor.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/gui/Window.h"
#include "story/drelDocument.h"
#include "text/layout/textPresenter.h"

namespace {

constexpr int kWordsPerParagraph = 60;

std::vector<std::string> paragraphsOf(int words) {
    return benchSupport::vocabularyParagraphs(std::max(1, words / kWordsPerParagraph), kWordsPerParagraph);
}

// Lets the window system's events run: the pushes and paints a drawing asked for.
void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void BM_StoryWindowKeyToScreen(benchmark::State& state) {
    benchSupport::startProduct();
    static bool started = [] {
        juxStartup::wireServices();
        plat::FolderItem::overrideApplicationFolder({});
        if (!kiv::initAppLibrary()) std::abort();
        theTools::initTheTools();
        return true;
    }();
    (void)started;
    drelDocumentRef doc = kivDocument::makeNew<drelDocument>(1);
    doc->theWindow()->resize(1280, 760);
    doc->theWindow()->show();
    auto view = std::dynamic_pointer_cast<drelEditView>(doc->editView);
    if (!view) {
        state.SkipWithError("no manuscript view");
        return;
    }
    std::string text;
    for (const std::string& p : paragraphsOf(int(state.range(0)))) text += (text.empty() ? "" : "\r") + p;
    view->thePage->story()->paste(1, 0, text, view->thePage->styles[0]);
    view->thePage->myEditor->recalcIntern();
    view->thePage->recalcBounds();
    doc->viewActivate(bVContext::make(view->pID(), -999), nullptr, nullptr, nullptr);
    uiCanvasRef canvas = doc->theCanvas();
    auto editor = view->thePage->myEditor;
    canvas->activateEditor(uiEvent::make(canvas.get()), editor);
    editor->char2Loc(view->thePage->story()->length() / 2, editor->chBegin);
    editor->chEnd->becomes(editor->chBegin);
    editor->chEnd->inactive = true;
    // The first key brings the caret into sight.
    canvas->KeyDown("x");
    canvas->InputHandled();
    settle();
    bool typed = true;
    for (auto _ : state) {
        canvas->KeyDown(typed ? std::string(1, char(8)) : std::string("x"));
        canvas->InputHandled();
        settle();
        typed = !typed;
    }
    state.counters["words"] = double(state.range(0));
    canvas->activateEditor(uiEvent::make(canvas.get()), nullptr);
    doc->setChanged(false);
    doc->close();
}

void BM_QTextEditKeyToScreen(benchmark::State& state) {
    QString text;
    for (const std::string& p : paragraphsOf(int(state.range(0))))
        text += (text.isEmpty() ? "" : "\n") + QString::fromStdString(p);
    QTextEdit edit;
    edit.resize(1280, 760);
    edit.setPlainText(text);
    edit.show();
    QTextCursor c = edit.textCursor();
    c.setPosition(int(text.size() / 2));
    edit.setTextCursor(c);
    edit.setFocus();
    edit.ensureCursorVisible();
    settle();
    bool typed = false;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, typed ? Qt::Key_Backspace : Qt::Key_X, Qt::NoModifier,
                        typed ? QString() : QStringLiteral("x"));
        QCoreApplication::sendEvent(&edit, &press);
        settle();
        typed = !typed;
    }
    state.counters["words"] = double(state.range(0));
}

void lengths(benchmark::internal::Benchmark* b) {
    b->Arg(2520)->Arg(benchSupport::scaled(100000));
    b->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(100))->Repetitions(benchSupport::repetitions(5));
    b->ReportAggregatesOnly(true)->UseRealTime();
}
BENCHMARK(BM_StoryWindowKeyToScreen)->Apply(lengths);
BENCHMARK(BM_QTextEditKeyToScreen)->Apply(lengths);

}  // namespace

int main(int argc, char** argv) { return benchSupport::runBenchmarks(argc, argv); }
