// The text keys of a real story, in both editions: Home and End go to the
// start and end of the line, with Command to those of the text, Command
// with the side arrows by word, Page Up and Page Down by the visible band,
// Shift extending the selection from where it began; the manuscript's page and a card field answer alike. The page
// follows the caret, or the moving end of a selection, and a paste at the
// story's end. Shift-Tab goes to the field before. Without an editor Home,
// End and the page keys are the view's, as before. Pressed on the window as the platform
// delivers them, the keys with Command pass the menu bar's shortcuts.
#include "IdeaStoryFixture.h"

#include <algorithm>

#include "app/drelMenubar.h"
#include "cards/kivField.h"
#include "docframe/bVContext.h"
#include "docframe/globDrelView.h"
#include "editing/bClipboard.h"
#include "foundation/mathAndGraphics.h"
#include "platform/gui/Keyboard.h"
#include "platform/gui/Menus.h"
#include "platform/base/Strings.h"
#include "testkit/TestSupport.h"
#include "text/layout/textLocator.h"

using namespace ideaStoryTest;

namespace {

struct Held {
    bool command = false, shift = false;
};

const std::string kHome = "\x01", kEnd = "\x04", kLeft = "\x1C", kRight = "\x1D";
const std::string kPageUp = "\x0B", kPageDown = "\x0C";

// A key typed into the canvas with those modifiers held; the page keys come
// the way the canvas control hands them on.
bool typeKey(const uiCanvasRef& canvas, const std::string& key, Held held = {}) {
    plat::InputState state;
    state.command = held.command;
    state.shift = held.shift;
    plat::setInputStateForTesting(&state);
    const bool page = key == kPageUp || key == kPageDown;
    const bool used = page ? canvas->PageKeyDown(key) : canvas->KeyDown(key);
    plat::setInputStateForTesting(nullptr);
    return used;
}

void typeText(const uiCanvasRef& canvas, const std::string& text) {
    for (int32_t i = 1; i <= plat::Len(text); ++i) typeKey(canvas, plat::Mid(text, i, 1));
}

struct KeyCase {
    const char* what;
    int32_t caretBefore;
    std::string key;
    Held held;
    int32_t caret;   // where the caret (the moving end) stands after the key
    int32_t anchor;  // where the selection began; 0: no selection
};

// Puts the caret at that position, no selection, types the key and checks
// where the caret and the selection stand.
void checkKeys(const uiCanvasRef& canvas, const uiTextEditorRef& editor, const std::vector<KeyCase>& cases) {
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        editor->chBegin->setCH(c.caretBefore);
        editor->chEnd->setCH(c.caretBefore);
        editor->chEnd->inactive = true;
        EXPECT_TRUE(typeKey(canvas, c.key, c.held));
        EXPECT_EQ(canvas->theEditor, editor->asFocusABLE());
        EXPECT_EQ(editor->chBegin->ch, c.caret);
        EXPECT_EQ(editor->chEnd->inactive ? 0 : editor->chEnd->ch, c.anchor);
    }
}

class TextKeys : public IdeaStory {
protected:
    void SetUp() override {
        IdeaStory::SetUp();
        plat::setApplicationMenuBar(drelMenubar::drelMenubar());
        savedClipboard = kiv::theClipboard;
        kiv::theClipboard = bClipboard::make();
    }
    void TearDown() override {
        kiv::theClipboard = savedClipboard;
        IdeaStory::TearDown();
        plat::setApplicationMenuBar(nullptr);
        drelMenubar::reset();
    }
    // The manuscript current and its page holding the keyboard.
    drelEditViewRef openManuscript(const drelDocumentRef& d) {
        drelEditViewRef m = manuscript(d);
        d->viewActivate(m->viewInfo(), nullptr, nullptr, nullptr);
        d->theCanvas()->activateEditor(eventOf(d), m->thePage->myEditor->asFocusABLE());
        return m;
    }
    // Whether the caret's line lies within the canvas, between its panels.
    static bool caretInSight(const drelEditViewRef& m, const uiTextEditorRef& e) {
        auto caret = e->caret();
        m->thePage->story()->char2Loc(caret->ch, caret);
        const double top = mathAndGraphics::world2pixValue(e->topY + caret->y, m->ctx->sy, m->ctx->z);
        const double bottom = mathAndGraphics::world2pixValue(e->topY + caret->y + caret->h, m->ctx->sy, m->ctx->z);
        return top >= 0 && bottom <= m->height;
    }
    // The page holds a story of that many paragraphs, longer than the window.
    static std::string putLongStory(const drelEditViewRef& m, int paragraphs) {
        std::string story;
        for (int i = 0; i < paragraphs; ++i) story += (i ? "\r" : "") + std::string("Paragraph ") + std::to_string(i);
        auto page = m->thePage;
        auto text = page->story();
        text->paste(1, text->length(), story, page->styles[0]);
        text->touchRESETALL();
        page->myEditor->recalcIntern();
        page->recalcBounds();
        m->recalcBounds();  // the view's extent, which its scroll range follows
        return story;
    }
    std::shared_ptr<bClipboard> savedClipboard;
};

INSTANTIATE_TEST_SUITE_P(Editions, TextKeys, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) {
                             return std::string(productTest::languageName(i.param));
                         });

TEST_P(TextKeys, LineTextAndWordKeysMoveTheCaretAndShiftExtendsTheSelectionInThePage) {
    auto d = newStory();
    drelEditViewRef m = openManuscript(d);
    uiCanvasRef canvas = d->theCanvas();
    typeText(canvas, "one two\rthree four");
    auto e = m->thePage->myEditor;
    ASSERT_EQ(e->text(), "one two\rthree four");
    // "one two" is 1 to 7, its end 8; "three four" 9 to 18, the end 19.
    checkKeys(canvas, e,
              {{"Home", 6, kHome, {}, 1, 0},
               {"Home on the second line", 16, kHome, {}, 9, 0},
               {"End", 2, kEnd, {}, 8, 0},
               {"End of the last line", 10, kEnd, {}, 19, 0},
               {"Command-Home", 16, kHome, {true, false}, 1, 0},
               {"Command-End", 2, kEnd, {true, false}, 19, 0},
               {"Command-Right to the next word", 1, kRight, {true, false}, 5, 0},
               {"Command-Right over the paragraph's end", 5, kRight, {true, false}, 9, 0},
               {"Command-Right at the end", 19, kRight, {true, false}, 19, 0},
               {"Command-Left to this word's start", 7, kLeft, {true, false}, 5, 0},
               {"Command-Left to the word before", 9, kLeft, {true, false}, 5, 0},
               {"Command-Left at the start", 1, kLeft, {true, false}, 1, 0},
               {"Shift-End", 2, kEnd, {false, true}, 8, 2},
               {"Shift-Home", 16, kHome, {false, true}, 9, 16},
               {"Shift-Command-Home", 16, kHome, {true, true}, 1, 16},
               {"Shift-Command-End", 3, kEnd, {true, true}, 19, 3},
               {"Shift-Command-Right", 1, kRight, {true, true}, 5, 1},
               {"Page Down past the last line", 2, kPageDown, {}, 19, 0},
               {"Page Up past the first line", 16, kPageUp, {}, 1, 0},
               {"Shift-Page Down", 3, kPageDown, {false, true}, 19, 3},
               {"Shift-Page Up", 16, kPageUp, {false, true}, 1, 16}});
    // Shift keeps the selection's start and moves only its moving end.
    e->chBegin->setCH(1);
    e->chEnd->inactive = true;
    typeKey(canvas, kRight, {true, true});
    typeKey(canvas, kEnd, {false, true});
    EXPECT_EQ(e->chBegin->ch, 8);
    EXPECT_EQ(e->chEnd->ch, 1);
    // Home, then a letter, goes before the line.
    e->chBegin->setCH(4);
    e->chEnd->inactive = true;
    typeKey(canvas, kHome);
    typeText(canvas, "X");
    EXPECT_EQ(e->text(), "Xone two\rthree four");
    d->close();
}

TEST_P(TextKeys, ACardFieldAnswersTheSameKeys) {
    auto d = newStory();
    d->zoneGo(1);  // the narrative project's card
    uiCanvasRef canvas = d->theCanvas();
    auto field = project(d)->findField("tplTit");
    ASSERT_TRUE(field);
    project(d)->selectAndOpenEditor(eventOf(d), field, true);
    auto e = std::dynamic_pointer_cast<uiTextEditor>(canvas->theEditor);
    ASSERT_TRUE(e);
    typeText(canvas, "one two three");
    ASSERT_EQ(e->text(), "one two three");
    // The title's field is narrow: its three words wrap on three lines,
    // "one " 1 to 4, "two " 5 to 8, "three" 9 to 13, the end 14.
    ASSERT_EQ(e->src->layoutOf(*e->src->chops.at(0))->lineCount(), 3);
    checkKeys(canvas, e,
              {{"Home on a wrapped line", 6, kHome, {}, 5, 0},
               {"End of a wrapped line: before its space", 2, kEnd, {}, 4, 0},
               {"End of the last line", 10, kEnd, {}, 14, 0},
               {"Command-Home", 10, kHome, {true, false}, 1, 0},
               {"Command-End", 1, kEnd, {true, false}, 14, 0},
               {"Command-Right", 5, kRight, {true, false}, 9, 0},
               {"Command-Left", 9, kLeft, {true, false}, 5, 0},
               {"Shift-Home", 7, kHome, {false, true}, 5, 7},
               {"Shift-Command-Left", 14, kLeft, {true, true}, 9, 14},
               {"Page Down", 2, kPageDown, {}, 14, 0},
               {"Page Up", 10, kPageUp, {}, 1, 0},
               {"Shift-Page Down", 6, kPageDown, {false, true}, 14, 6}});
    d->close();
}

TEST_P(TextKeys, SelectAllCopyCommandEndPasteDoublesTheStoryAndThePageFollows) {
    auto d = newStory();
    drelEditViewRef m = openManuscript(d);
    uiCanvasRef canvas = d->theCanvas();
    plat::Window* window = d->theWindow().get();
    // A story longer than the window, the caret at its start.
    const std::string story = putLongStory(m, 400);
    auto e = m->thePage->myEditor;
    ASSERT_EQ(e->text(), story);
    typeKey(canvas, kHome, {true, false});
    EXPECT_TRUE(caretInSight(m, e));
    const double atTheStart = m->ctx->sy;
    // The moving end of a selection stays in sight.
    typeKey(canvas, kEnd, {true, true});
    EXPECT_EQ(e->chEnd->ch, 1);
    EXPECT_NE(m->ctx->sy, atTheStart);
    EXPECT_TRUE(caretInSight(m, e));
    typeKey(canvas, kHome, {true, false});
    EXPECT_TRUE(caretInSight(m, e));

    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+A", window));
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+C", window));
    typeKey(canvas, kEnd, {true, false});
    EXPECT_TRUE(e->chEnd->inactive);
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+V", window));
    EXPECT_EQ(e->text(), story + story);
    EXPECT_TRUE(caretInSight(m, e));
    // Undone from the top of the page, the paste's place comes into sight.
    typeKey(canvas, kHome, {true, false});
    const double atTheTop = m->ctx->sy;
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+Z", window));
    EXPECT_EQ(e->text(), story);
    EXPECT_NE(m->ctx->sy, atTheTop);
    EXPECT_TRUE(caretInSight(m, e));
    d->close();
}

// Page Down and Page Up pressed on the window in a story longer than the
// window: the caret goes by the visible band, the page with it, and the next
// letter lands where the caret went.
TEST_P(TextKeys, PageKeysMoveTheCaretByTheVisibleBandAndThePageFollows) {
    auto d = newStory();
    drelEditViewRef m = openManuscript(d);
    uiCanvasRef canvas = d->theCanvas();
    const std::string story = putLongStory(m, 400);
    auto e = m->thePage->myEditor;
    auto caretY = [&](int32_t ch) {
        auto at = textLocator::make();
        m->thePage->story()->char2Loc(ch, at);
        return at->y;
    };
    // The visible band in the page's units, as the window stands now.
    auto band = [&] { return (m->height - globDrel::topPanelHeight - globDrel::botPanelHeight) / m->ctx->z; };
    // The key pressed on the window; the caret went by the band (to the
    // line whose middle lies that far away) and stands in sight.
    auto press = [&](const char* key, int32_t direction, bool shift = false) {
        SCOPED_TRACE(std::string(shift ? "Shift-" : "") + key);
        const double from = caretY(e->chBegin->ch), by = band();
        ASSERT_GT(by, 100);
        plat::testing::pressKeyOnCanvas(*canvas, key, {false, shift, false});
        plat::testing::runEventLoopFor(20);
        EXPECT_EQ(canvas->theEditor, e->asFocusABLE());
        EXPECT_NEAR(caretY(e->chBegin->ch) - from, direction * by, 40);
        EXPECT_TRUE(caretInSight(m, e));
    };
    typeKey(canvas, kHome, {true, false});
    int32_t previous = 1;
    for (int page = 1; page <= 3; ++page) {
        press("PgDown", 1);
        EXPECT_TRUE(e->chEnd->inactive);
        EXPECT_GT(e->chBegin->ch, previous);
        previous = e->chBegin->ch;
    }
    press("PgUp", -1);
    EXPECT_LT(e->chBegin->ch, previous);
    // Shift extends a selection from where the caret was.
    const int32_t from = e->chBegin->ch;
    press("PgDown", 1, true);
    EXPECT_FALSE(e->chEnd->inactive);
    EXPECT_EQ(e->chEnd->ch, from);
    // Page Up from the first page stops at the story's start.
    typeKey(canvas, kHome, {true, false});
    plat::testing::pressKeyOnCanvas(*canvas, "PgUp", {false, false, false});
    EXPECT_EQ(e->chBegin->ch, 1);
    // From the top again, a letter typed after Page Down lands a page down.
    press("PgDown", 1);
    const int32_t at = e->chBegin->ch;
    EXPECT_GT(at, 1);
    typeText(canvas, "X");
    EXPECT_EQ(e->text(), plat::Left(story, at - 1) + "X" + plat::Mid(story, at));
    EXPECT_TRUE(caretInSight(m, e));
    d->close();
}

TEST_P(TextKeys, ShiftTabGoesToTheFieldBefore) {
    auto d = newStory();
    d->zoneGo(1);
    uiCanvasRef canvas = d->theCanvas();
    auto sheet = project(d);
    auto first = sheet->findField("tplTit");
    ASSERT_TRUE(first);
    sheet->selectAndOpenEditor(eventOf(d), first, true);
    const focusABLERef firstEditor = canvas->theEditor;
    ASSERT_TRUE(firstEditor);
    EXPECT_TRUE(typeKey(canvas, "\t"));
    const focusABLERef secondEditor = canvas->theEditor;
    ASSERT_TRUE(secondEditor);
    EXPECT_NE(secondEditor, firstEditor);
    EXPECT_TRUE(typeKey(canvas, "\t", {false, true}));
    EXPECT_EQ(canvas->theEditor, firstEditor);
    d->close();
}

TEST_P(TextKeys, WithoutAnEditorHomeEndAndThePageKeysGoToTheViewAndMoveNoCaret) {
    auto d = newStory();
    drelEditViewRef m = openManuscript(d);
    uiCanvasRef canvas = d->theCanvas();
    const std::string story = putLongStory(m, 400);
    // The view scrolled to the story's end with the caret, then the editor
    // closed.
    auto e = m->thePage->myEditor;
    typeKey(canvas, kHome, {true, false});
    const double atTheTop = m->ctx->sy;
    typeKey(canvas, kEnd, {true, false});
    const int32_t caret = e->chBegin->ch;
    const double scrolled = m->ctx->sy;
    ASSERT_NE(scrolled, atTheTop);
    canvas->activateEditor(eventOf(d), nullptr);
    for (const std::string& k : {kHome, kEnd}) {
        for (const Held held : {Held{}, Held{true, false}}) {
            SCOPED_TRACE(std::string(k == kHome ? "Home" : "End") + (held.command ? " with Command" : ""));
            // The view takes the key: it asks for a redraw and stays where
            // it was scrolled to, as a view does with these keys.
            canvas->redrawNeeded = false;
            typeKey(canvas, k, held);
            EXPECT_TRUE(canvas->redrawNeeded);
            EXPECT_EQ(m->ctx->sy, scrolled);
        }
    }
    // The page keys scroll the view a page up or down and move no caret.
    typeKey(canvas, kPageUp);
    const double up = m->ctx->sy;
    EXPECT_GT(up, scrolled);
    typeKey(canvas, kPageUp);
    EXPECT_GT(m->ctx->sy, up);
    m->scrollTo(eventOf(d), m->ctx->sx, int32_t(atTheTop), false);
    typeKey(canvas, kPageDown);
    const double down = m->ctx->sy;
    EXPECT_LT(down, atTheTop);
    typeKey(canvas, kPageDown);
    EXPECT_LT(m->ctx->sy, down);
    EXPECT_EQ(e->chBegin->ch, caret);
    EXPECT_FALSE(canvas->theEditor);
    EXPECT_EQ(e->text(), story);
    d->close();
}

// Page Down then Page Up brings the caret back to where it was, whatever the
// window's height (with a window manager's title bar or without, at the
// common screen sizes), from a line's start or its middle.
TEST_P(TextKeys, PageDownThenPageUpComesBackToTheLine) {
    auto d = newStory();
    drelEditViewRef m = openManuscript(d);
    uiCanvasRef canvas = d->theCanvas();
    putLongStory(m, 400);
    auto e = m->thePage->myEditor;
    for (const int32_t height : {662, 681, 700, 762, 781, 800, 1042, 1061}) {
        canvas->setSize(1280, height);
        m->width = 1280;
        m->height = height;
        for (const int32_t start : {300, 305, 452, 613}) {
            SCOPED_TRACE("a canvas " + std::to_string(height) + " high, the caret at " + std::to_string(start));
            e->chBegin->setCH(start);
            e->chEnd->inactive = true;
            typeKey(canvas, kPageDown);
            const int32_t down = e->chBegin->ch;
            EXPECT_GT(down, start);
            typeKey(canvas, kPageUp);
            EXPECT_EQ(e->chBegin->ch, start) << "down at " << down;
        }
    }
    d->close();
}

// The keys pressed on the window's canvas as the platform delivers them:
// Command-A is the menu bar's shortcut (Select All), while Command with
// Home, End or a side arrow is no shortcut and goes on to the page's editor.
TEST_P(TextKeys, RealKeyPressesWithCommandPassTheMenuShortcutsToTheEditor) {
    auto d = newStory();
    drelEditViewRef m = openManuscript(d);
    uiCanvasRef canvas = d->theCanvas();
    ASSERT_EQ(d->theWindow()->menuBar(), plat::applicationMenuBar());
    typeText(canvas, "one two\rthree four");
    auto e = m->thePage->myEditor;
    ASSERT_EQ(e->text(), "one two\rthree four");
    struct Press {
        const char* key;
        bool shift;
        int32_t caretBefore, caret, anchor;  // anchor 0: no selection
    };
    const Press presses[] = {
        {"Home", false, 16, 1, 0}, {"End", false, 2, 19, 0}, {"Right", false, 1, 5, 0},
        {"Left", false, 9, 5, 0},  {"Home", true, 16, 1, 16}, {"End", true, 3, 19, 3},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(std::string(p.shift ? "Shift-" : "") + "Command-" + p.key);
        e->chBegin->setCH(p.caretBefore);
        e->chEnd->setCH(p.caretBefore);
        e->chEnd->inactive = true;
        plat::testing::pressKeyOnCanvas(*canvas, p.key, {true, p.shift, false});
        plat::testing::runEventLoopFor(20);
        EXPECT_EQ(canvas->theEditor, e->asFocusABLE());
        EXPECT_EQ(e->chBegin->ch, p.caret);
        EXPECT_EQ(e->chEnd->inactive ? 0 : e->chEnd->ch, p.anchor);
    }
    // Command-A through the same path reaches the menu bar, which selects
    // the whole text: the shortcuts are in the way of these presses.
    e->chBegin->setCH(4);
    e->chEnd->inactive = true;
    plat::testing::typeKeyOnCanvas(*canvas, 'a', {true, false, false});
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return !e->chEnd->inactive; }, 2000));
    EXPECT_EQ(std::min(e->chBegin->ch, e->chEnd->ch), 1);
    EXPECT_EQ(std::max(e->chBegin->ch, e->chEnd->ch), 19);
    d->close();
}

}  // namespace
