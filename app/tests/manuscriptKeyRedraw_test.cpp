// A key typed in a real story's manuscript, in a shown story window of
// 1280 x 800: a letter inside a paragraph redraws the rows of the lines it
// changed and the top panel only (the other lines are not even laid out,
// the pixels of the rows it did not change are left as they were, the
// paragraph's other lines too), and after every kind of edit (letters,
// Return, a Backspace that joins two paragraphs or two lines, a line
// re-wrapped, a paste) the window's picture and what the screen shows are
// pixel for pixel those of a redraw of everything.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProgramStory.h"
#include "canvas/uiCanvas.h"
#include "docframe/bVContext.h"
#include "docframe/globDrelView.h"
#include "editing/uiTextEditor.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Menus.h"
#include "platform/gui/Window.h"
#include "platform/loop/EventLoop.h"
#include "testkit/TestSupport.h"
#include "text/layout/paragPresenter.h"
#include "text/layout/textPresenter.h"

namespace {

constexpr int32_t kW = 1280, kH = 800;

// Forty paragraphs of sixty words, each several lines long.
std::string storyText() {
    const char* const words[] = {"le",     "petit", "chat",   "dort",  "sous",    "la",      "table", "pendant",
                                 "que",    "sa",    "maman",  "range", "les",     "livres",  "du",    "grenier",
                                 "avec",   "une",   "lampe",  "jaune", "et",      "beaucoup", "de",   "patience"};
    std::string text;
    int k = 0;
    for (int p = 0; p < 40; ++p) {
        if (p) text += "\r";
        for (int w = 0; w < 60; ++w, ++k) text += std::string(w ? " " : "") + words[(k * 7 + p) % 24];
    }
    return text;
}

class ManuscriptKeyRedraw : public programStory::Fixture<> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startProgram(1, true));
        ASSERT_NO_FATAL_FAILURE(newStory());
        story->theWindow()->resize(kW, kH);
        story->theWindow()->show();
        ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return canvas->Width() == kW; }, 5000));
        view = std::dynamic_pointer_cast<drelEditView>(story->editView);
        ASSERT_TRUE(view && view->thePage);
        view->thePage->story()->paste(1, 0, storyText(), view->thePage->styles[0]);
        view->thePage->myEditor->recalcIntern();
        view->thePage->recalcBounds();
        story->viewActivate(bVContext::make(view->pID(), -999), nullptr, nullptr, nullptr);
        editor = view->thePage->myEditor;
        canvas->activateEditor(uiEvent::make(canvas.get()), editor);
        // The test runs no tick: the caret stays in its phase.
        canvas->beacon->caller = nullptr;
        // The caret in the middle of the 20th paragraph, brought into sight.
        moveCaretTo(paragraphStart(20) + 103);
        key("x");
        key(std::string(1, char(8)));
        settle();
        // What the window's activation asked is drawn: the keys start from
        // nothing pending.
        canvas->drawRemote();
        settle();
    }
    void TearDown() override {
        if (canvas) canvas->activateEditor(uiEvent::make(canvas.get()), nullptr);
        programStory::Fixture<>::TearDown();
    }

    // The caret position before the first character of the line that holds ch.
    int32_t lineStartOf(int32_t ch) { return editor->src->lineEdge(ch, false); }
    int32_t lineEndOf(int32_t ch) { return editor->src->lineEdge(ch, true); }
    int32_t paragraphStart(int paragraph) {
        const std::string t = editor->text();
        size_t at = 0;
        for (int p = 0; p < paragraph; ++p) at = t.find('\r', at) + 1;
        return int32_t(at) + 1;
    }
    void moveCaretTo(int32_t ch) {
        editor->char2Loc(ch, editor->chBegin);
        editor->chEnd->becomes(editor->chBegin);
        editor->chEnd->inactive = true;
    }
    // A key as the window gives it: the handler, then its redraw.
    void key(const std::string& k) {
        plat::runHandler([&] { canvas->KeyDown(k); });
        canvas->InputHandled();
    }
    void settle() {
        for (int i = 0; i < 4; ++i) plat::testing::runEventLoopFor(5);
    }
    static std::vector<uint32_t> pixels(const plat::GraphicsRef& g, int32_t w, int32_t h) {
        std::vector<uint32_t> px;
        px.reserve(size_t(w) * size_t(h));
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const plat::Color c = g->Pixel(x, y);
                px.push_back(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            }
        return px;
    }
    std::vector<uint32_t> viewPixels() {
        return pixels(canvas->bufferView->Graphics(), canvas->bufferView->Width(), canvas->bufferView->Height());
    }
    // The first row where two pictures differ, or -1.
    static int firstDifferingRow(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int32_t w) {
        if (a.size() != b.size()) return 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return int(i / size_t(w));
        return -1;
    }

    drelEditViewRef view;
    uiTextEditorRef editor;
};

TEST_F(ManuscriptKeyRedraw, ALetterRedrawsTheRowsOfTheLinesItChangedAlone) {
    // The caret inside the 20th paragraph's shortest line but for the last
    // ones, where a letter more re-wraps nothing.
    std::vector<int32_t> starts{paragraphStart(20)};
    while (lineEndOf(starts.back()) + 1 < paragraphStart(21) - 1) starts.push_back(lineEndOf(starts.back()) + 1);
    ASSERT_GE(starts.size(), 6u) << "the paragraph takes several lines";
    size_t shortest = 1;
    for (size_t i = 1; i + 4 < starts.size(); ++i)
        if (starts[i + 1] - starts[i] < starts[shortest + 1] - starts[shortest]) shortest = i;
    moveCaretTo(starts[shortest] + 5);
    key("x");
    key(std::string(1, char(8)));
    settle();
    canvas->drawRemote();
    settle();
    // Marks in the document's rows far above and far below the caret, and
    // three lines below it in its own paragraph: a redraw of everything
    // paints over them, the letter's redraw does not.
    const double z = view->ctx->z;
    const int32_t caretY = int32_t(editor->chBegin->y * z + editor->topY * z + view->ctx->sy);
    const int32_t lineHeight = int32_t(editor->chBegin->h * z);
    const int32_t above = globDrel::topPanelHeight + 40, below = canvas->Height() - 60;
    const int32_t sameParagraph = caretY + 3 * lineHeight + lineHeight / 2;
    ASSERT_LT(above, caretY - 120);
    ASSERT_GT(below, caretY + 200);
    ASSERT_GT(lineHeight, 8);
    const plat::Color mark(1, 2, 3);
    plat::GraphicsRef g = canvas->bufferView->Graphics();
    g->setPixel(600, above, mark);
    g->setPixel(600, below, mark);
    g->setPixel(600, sameParagraph, mark);

    const uint64_t partial = canvas->partialRedraws(), lines = paragPresenter::linesDrawn();
    key("x");
    const uint64_t letterLines = paragPresenter::linesDrawn() - lines;
    EXPECT_EQ(canvas->partialRedraws(), partial + 1);
    EXPECT_EQ(g->Pixel(600, above), mark) << "the rows above the paragraph are kept";
    EXPECT_EQ(g->Pixel(600, below), mark) << "the rows below the paragraph are kept";
    EXPECT_EQ(g->Pixel(600, sameParagraph), mark) << "the paragraph's lines the letter left as they were are kept";
    EXPECT_GT(letterLines, 0u);

    const uint64_t wholeBefore = paragPresenter::linesDrawn();
    canvas->drawRemote();
    const uint64_t wholeLines = paragPresenter::linesDrawn() - wholeBefore;
    EXPECT_NE(g->Pixel(600, above), mark);
    // The caret's line with the edges of its neighbours (nothing under the
    // top panel): a few of the window's.
    EXPECT_LT(letterLines * 3, wholeLines) << "the letter's redraw lays out the lines near it, not the page's";

    // A Return makes a paragraph: everything moves, everything is drawn.
    const uint64_t beforeReturn = canvas->partialRedraws();
    key("\r");
    EXPECT_EQ(canvas->partialRedraws(), beforeReturn);
}

TEST_F(ManuscriptKeyRedraw, AfterEveryEditTheWindowShowsWhatARedrawOfEverythingDraws) {
    {
        plat::Clipboard c;  // another program's three lines
        c.setText("Une ligne\nune autre\net la derniere");
        c.Close();
    }
    plat::Window* w = story->theWindow().get();
    struct Step {
        const char* name;
        std::function<void()> act;
    };
    const std::vector<Step> steps = {
        {"a letter", [&] { key("a"); }},
        {"a second letter", [&] { key("b"); }},
        {"a Backspace inside the line", [&] { key(std::string(1, char(8))); }},
        {"a long word that re-wraps the line",
         [&] {
             for (char c : std::string("anticonstitutionnellement ")) key(std::string(1, c));
         }},
        {"a Return", [&] { key("\r"); }},
        {"a Backspace that joins the paragraphs", [&] { key(std::string(1, char(8))); }},
        {"a Backspace at a paragraph's second letter",
         [&] {
             moveCaretTo(paragraphStart(21) + 1);
             key(std::string(1, char(8)));
         }},
        {"a Backspace at a wrapped line's start, joining two words",
         [&] {
             moveCaretTo(lineStartOf(paragraphStart(21) + 150));
             key(std::string(1, char(8)));
         }},
        {"letters before a line's end, its last word going down",
         [&] {
             moveCaretTo(lineEndOf(paragraphStart(21) + 220));
             for (int k = 0; k < 8; ++k) key("w");
         }},
        {"a Delete of a wrapped line's first letter",
         [&] {
             moveCaretTo(lineStartOf(paragraphStart(21) + 300));
             key(std::string(1, char(127)));
         }},
        {"Backspaces taking a word's letters away, a word coming up",
         [&] {
             moveCaretTo(lineStartOf(paragraphStart(20) + 200) + 4);
             for (int k = 0; k < 4; ++k) key(std::string(1, char(8)));
         }},
        {"a paste",
         [&] {
             plat::runHandler([&] {
                 plat::prepareMenus(w);
                 if (const plat::MenuHandler* h = w->menuHandlers().find("EditPaste")) (*h)(0);
             });
             canvas->InputHandled();
         }},
        {"a letter after the paste", [&] { key("z"); }},
    };
    const int32_t cw = canvas->bufferView->Width(), ch = canvas->bufferView->Height();
    const uint64_t partialBefore = canvas->partialRedraws();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        settle();
        const std::vector<uint32_t> drawn = viewPixels();
        const std::vector<uint32_t> shown = pixels(canvas->Graphics(), cw, ch);
        canvas->drawRemote();
        const std::vector<uint32_t> whole = viewPixels();
        EXPECT_EQ(firstDifferingRow(drawn, whole, cw), -1) << "the picture after the edit's redraw";
        EXPECT_EQ(firstDifferingRow(shown, whole, cw), -1) << "what the screen shows";
        settle();
    }
    EXPECT_GT(canvas->partialRedraws(), partialBefore) << "some of these keys redrew their rows alone";
    EXPECT_NE(editor->text().find("anticonstitutionnellement"), std::string::npos);
    EXPECT_NE(editor->text().find("une autre"), std::string::npos);
}

}  // namespace
