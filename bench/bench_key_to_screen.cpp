// A letter typed in the middle of a story, from the key to the window's
// pixels: in the story window's manuscript (the key given to the canvas,
// drawn once its handler ends, the changed bands sent to the window and
// painted there) beside a QTextEdit of the same words (the key sent to it,
// its paint done), each a letter then its Backspace in turn, in a short
// story (42 paragraphs of 60 words, about 2,500 words) and at 100,000 words.
// Also a three-line paste of another program's text, through the Edit menu's
// command as its shortcut runs it (the menus prepared, the clipboard read,
// the paste, its drawing to the window), then its undo untimed, beside the
// same paste in the QTextEdit; reads_per_paste counts the clipboard's reads.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextEdit>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/benchMain.h"
#include "bench/support/benchProgram.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchText.h"
#include "canvas/uiCanvas.h"
#include "docframe/bVContext.h"
#include "editing/uiTextEditor.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Menus.h"
#include "platform/gui/Window.h"
#include "platform/loop/EventLoop.h"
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

// The story window on the manuscript of that many words, the caret mid-story
// and in sight.
struct StoryOnScreen {
    drelDocumentRef doc;
    uiCanvasRef canvas;
    uiTextEditorRef editor;
    bool open(int words);
    void close();
};

void BM_StoryWindowKeyToScreen(benchmark::State& state) {
    StoryOnScreen s;
    if (!s.open(int(state.range(0)))) {
        state.SkipWithError("no manuscript view");
        return;
    }
    bool typed = true;
    const uint64_t partialBefore = s.canvas->partialRedraws();
    int64_t keys = 0;
    for (auto _ : state) {
        s.canvas->KeyDown(typed ? std::string(1, char(8)) : std::string("x"));
        s.canvas->InputHandled();
        settle();
        typed = !typed;
        ++keys;
    }
    state.counters["words"] = double(state.range(0));
    // The keys whose redraw was of the changed rows alone.
    state.counters["partial_per_key"] = keys ? double(s.canvas->partialRedraws() - partialBefore) / double(keys) : 0;
    s.close();
}

// A command of the window's Edit menu as its shortcut runs it: the menus
// prepared (each item enabled or not), then the item's handler.
bool command(plat::Window* w, const std::string& name) {
    plat::prepareMenus(w);
    const plat::MenuHandler* h = w->menuHandlers().find(name);
    return h && (*h)(0);
}

// The three lines another program copied.
const char* const kPasted = "Une ligne\nune autre\net la derniere";

void BM_StoryWindowPasteToScreen(benchmark::State& state) {
    StoryOnScreen s;
    if (!s.open(int(state.range(0)))) {
        state.SkipWithError("no manuscript view");
        return;
    }
    {
        plat::Clipboard c;  // without the program's marker: another program's text
        c.setText(kPasted);
        c.Close();
    }
    plat::Window* w = s.doc->theWindow().get();
    const uint64_t readsBefore = plat::Clipboard::reads();
    int64_t pastes = 0;
    for (auto _ : state) {
        bool pasted = false;
        plat::runHandler([&] { pasted = command(w, "EditPaste"); });
        s.canvas->InputHandled();
        settle();
        state.PauseTiming();
        if (!pasted) {
            state.SkipWithError("Edit > Paste pasted nothing");
            break;
        }
        ++pastes;
        plat::runHandler([&] { command(w, "EditUndo"); });
        s.canvas->InputHandled();
        settle();
        state.ResumeTiming();
    }
    state.counters["words"] = double(state.range(0));
    state.counters["reads_per_paste"] = pastes ? double(plat::Clipboard::reads() - readsBefore) / double(pastes) : 0;
    s.close();
}

bool StoryOnScreen::open(int words) {
    benchSupport::startProgram();
    doc = kivDocument::makeNew<drelDocument>(1);
    doc->theWindow()->resize(1280, 760);
    doc->theWindow()->show();
    auto view = std::dynamic_pointer_cast<drelEditView>(doc->editView);
    if (!view) return false;
    std::string text;
    for (const std::string& p : paragraphsOf(words)) text += (text.empty() ? "" : "\r") + p;
    view->thePage->story()->paste(1, 0, text, view->thePage->styles[0]);
    view->thePage->myEditor->recalcIntern();
    view->thePage->recalcBounds();
    doc->viewActivate(bVContext::make(view->pID(), -999), nullptr, nullptr, nullptr);
    canvas = doc->theCanvas();
    editor = view->thePage->myEditor;
    canvas->activateEditor(uiEvent::make(canvas.get()), editor);
    editor->char2Loc(view->thePage->story()->length() / 2, editor->chBegin);
    editor->chEnd->becomes(editor->chBegin);
    editor->chEnd->inactive = true;
    // The first key brings the caret into sight.
    canvas->KeyDown("x");
    canvas->InputHandled();
    settle();
    return true;
}

void StoryOnScreen::close() {
    canvas->activateEditor(uiEvent::make(canvas.get()), nullptr);
    doc->setChanged(false);
    doc->close();
}

// The peer: a QTextEdit of the same words in a window of the same size, the
// caret in the middle of the text, shown and in sight.
std::unique_ptr<QTextEdit> peerOf(int words) {
    QString text;
    for (const std::string& p : paragraphsOf(words)) text += (text.isEmpty() ? "" : "\n") + QString::fromStdString(p);
    auto edit = std::make_unique<QTextEdit>();
    edit->resize(1280, 760);
    edit->setPlainText(text);
    edit->show();
    QTextCursor c = edit->textCursor();
    c.setPosition(int(text.size() / 2));
    edit->setTextCursor(c);
    edit->setFocus();
    edit->ensureCursorVisible();
    return edit;
}

void BM_QTextEditKeyToScreen(benchmark::State& state) {
    std::unique_ptr<QTextEdit> peer = peerOf(int(state.range(0)));
    QTextEdit& edit = *peer;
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

void BM_QTextEditPasteToScreen(benchmark::State& state) {
    std::unique_ptr<QTextEdit> peer = peerOf(int(state.range(0)));
    QTextEdit& edit = *peer;
    {
        plat::Clipboard clip;
        clip.setText(kPasted);
        clip.Close();
    }
    settle();
    for (auto _ : state) {
        edit.paste();
        settle();
        state.PauseTiming();
        edit.undo();
        settle();
        state.ResumeTiming();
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
BENCHMARK(BM_StoryWindowPasteToScreen)->Apply(lengths);
BENCHMARK(BM_QTextEditPasteToScreen)->Apply(lengths);

}  // namespace

int main(int argc, char** argv) { return benchSupport::runBenchmarks(argc, argv); }
