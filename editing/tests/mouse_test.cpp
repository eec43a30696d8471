// The text editor on a real canvas: clicks, shift-clicks, drags, double and
// triple clicks, the caret blink on the canvas tick, the focus and the cursor.
#include "editor_fixture.h"

#include "editing/editorHooks.h"

using namespace edtest;

namespace {

const plat::Color kSelection(0xAA, 0xCC, 0xFF);
const plat::Color kPassive(0xE5, 0xDD, 0xCE);

class Mouse : public EditorCanvas {};

TEST_F(Mouse, AClickPlacesTheCaretAndShowsItAtOnce) {
    auto e = show(styled({{{"say ", face("Verdana", 16)},
                           {"hello", face("Verdana", 16, true, false, plat::Color(200, 30, 30))},
                           {" world", face("Georgia", 18, false, true)}}},
                         0));
    e->blinkVisible = false;
    e->blink = 2;
    clickAt(e, 5);  // just before the h
    EXPECT_EQ(selection(e), "5");
    EXPECT_EQ(canvas->theEditor, e->asFocusABLE());
    EXPECT_TRUE(e->inEdition);
    EXPECT_TRUE(e->blinkVisible);
    EXPECT_EQ(e->blink, 0);
    EXPECT_EQ(e->chBeforeClic, 16);  // the caret starts after the last character
    // The release tells the owner: the caret locator, which isMine knows.
    ASSERT_EQ(owner->changes.size(), 1u);
    EXPECT_TRUE(e->isMine(owner->changes[0]));
    EXPECT_EQ(owner->changes[0].objectAs<textLocator>(), e->chBegin);
    // The caret is drawn in its colour at its place.
    canvas->drawRemote();
    Pixel p = at(e, 5);
    EXPECT_GT(caretPixels(p.x - 3, p.y - 8, 5, 16), 8);
}

TEST_F(Mouse, DoubleAndTripleClicksSelectTheWordAndTheParagraph) {
    struct Case {
        std::vector<std::string> paras;
        int32_t clickAt;  // the caret place of the first press
        int clicks;
        std::string selection, selected;
    };
    const Case cases[] = {
        {{"say hello world"}, 5, 2, "5..10", "hello"},
        {{"say hello world"}, 7, 2, "5..10", "hello"},
        {{"say hello world"}, 11, 2, "11..16", "world"},
        {{"two  spaces"}, 5, 2, "5", ""},  // between the two spaces: nothing
        {{"dit l'\xC3\xA9t\xC3\xA9, puis"}, 8, 2, "5..11", "l'\xC3\xA9t\xC3\xA9,"},
        {{"tab\tand. punct"}, 2, 2, "1..9", "tab\tand."},
        {{"first one", "second paragraph", "last"}, 14, 3, "11..27", "second paragraph"},
        {{"first one", "second paragraph", "last"}, 30, 3, "28..32", "last"},
        {{"first one", "", "last"}, 11, 2, "11", ""},  // an empty paragraph
    };
    for (const Case& c : cases) {
        list->removeAll();
        auto e = show(plainText(c.paras, 380));
        pause();
        for (int i = 0; i < c.clicks; ++i) clickAt(e, c.clickAt);
        EXPECT_EQ(selection(e), c.selection) << c.paras[0] << " at " << c.clickAt;
        EXPECT_EQ(selectedText(e), c.selected) << c.paras[0] << " at " << c.clickAt;
        if (c.clicks == 3) {
            EXPECT_EQ(selectedText(e).find('\r'), std::string::npos);
        }
    }
}

TEST_F(Mouse, AShiftClickExtendsFromTheCaretAndHoldsThroughARedraw) {
    auto e = show(plainText({"say hello world"}, 0));
    clickAt(e, 5);
    setShift(true);
    // Pressed on the w, drawn before the release: the end holds.
    Pixel p = at(e, 11);
    press(p.x, p.y);
    canvas->drawRemote();
    EXPECT_EQ(selection(e), "5..11");
    release(p.x, p.y);
    EXPECT_EQ(selection(e), "5..11");
    EXPECT_EQ(selectedText(e), "hello ");
    // A shift-click back on the caret's own character selects nothing.
    p = at(e, 5);
    press(p.x, p.y);
    canvas->drawRemote();
    release(p.x, p.y);
    EXPECT_EQ(selection(e), "5");
    // Released before any draw of the editor, from a caret that was never drawn.
    list->removeAll();
    auto f = show(plainText({"say hello world"}, 0));
    f->chBegin->setCH(2);
    pause();
    p = at(f, 9);
    press(p.x, p.y);
    release(p.x, p.y);
    EXPECT_EQ(selection(f), "2..9");
}

TEST_F(Mouse, DragsFollowTheMouseAndLeaveAWrappingTextAtItsEnds) {
    auto e = show(plainText({"a first paragraph long enough to wrap on two lines at least", "and a second one"}, 200));
    ASSERT_GT(e->topH, 60);
    Pixel p = at(e, 9);
    press(p.x, p.y);
    Pixel q = at(e, 15);
    drag(q.x, q.y);
    EXPECT_EQ(selection(e), "9..15");
    drag(q.x, int(e->topY) - 10);  // above the text
    EXPECT_EQ(selection(e), "9..1");
    drag(q.x, int(e->topY + e->topH) + 10);  // below it
    EXPECT_EQ(e->chEnd->ch, e->src->length() + 1);
    release(q.x, int(e->topY + e->topH) + 10);
    EXPECT_EQ(selection(e), "9.." + std::to_string(e->src->length() + 1));
}

TEST_F(Mouse, ADragOutOfAOneLineFieldFollowsTheMouseUntilItStraysThenJumpsToAnEnd) {
    // An unwrapped presenter that never had a width, as a field's.
    auto e = show(plainText({"one line field text"}, 0));
    e->singleLineOnly = true;
    ASSERT_EQ(e->src->width, 0);
    const int32_t end = e->src->length() + 1;
    Pixel p = at(e, 7);
    const int above = int(e->topY) - 10, below = int(e->topY + e->topH) + 10;
    struct Case {
        int dx, y;
        std::string selection;
    };
    const Case cases[] = {
        {2, above, "7..7"},  // within 3 units of the press: the mouse x
        {-5, above, "7..1"},
        {5, above, "7.." + std::to_string(end)},
        {2, below, "7..7"},
        {-5, below, "7..1"},
        {5, below, "7.." + std::to_string(end)},  // the end, not the first character
        {400, p.y, "7.." + std::to_string(end)},
    };
    for (const Case& c : cases) {
        pause();
        press(p.x, p.y);
        drag(p.x + c.dx, c.y + 1);  // moved first, so the next one is not still
        drag(p.x + c.dx, c.y);
        e->chEnd->inactive = false;  // shown as a range even where it did not move
        EXPECT_EQ(selection(e), c.selection) << c.dx << "," << c.y;
        release(p.x + c.dx, c.y);
    }
}

TEST_F(Mouse, ADragThatStaysOnOneCharacterAsksNoRedraw) {
    auto e = show(plainText({"say hello world"}, 0));
    Pixel p = at(e, 5);
    press(p.x, p.y);
    canvas->drawRemote();
    canvas->redrawNeeded = false;
    drag(p.x + 1, p.y);
    EXPECT_FALSE(canvas->redrawNeeded);
    EXPECT_TRUE(e->chEnd->inactive);
    // A drag after the button was let go does nothing.
    Pixel q = at(e, 10);
    setButton(false);
    canvas->MouseDrag(q.x, q.y);
    EXPECT_EQ(selection(e), "5");
}

TEST_F(Mouse, TheCaretBlinksOnTheCanvasTickButNotWithASelection) {
    auto e = show(plainText({"say hello world"}, 0));
    clickAt(e, 5);
    canvas->drawRemote();
    Pixel p = at(e, 5);
    auto caretShown = [&] { return caretPixels(p.x - 3, p.y - 8, 5, 16) > 8; };
    EXPECT_TRUE(caretShown());
    // Cycle 2: three ticks visible, three hidden.
    std::vector<bool> phases;
    for (int i = 0; i < 7; ++i) {
        canvas->nextFrame();
        phases.push_back(caretShown());
    }
    EXPECT_EQ(phases, (std::vector<bool>{true, true, false, false, false, true, true}));
    // After its whole text was replaced: cycle 3, four ticks a phase.
    e->changeSrcData("new text");
    EXPECT_EQ(e->blinkCycle, 3);
    int flips = 0;
    bool was = e->blinkVisible;
    for (int i = 0; i < 8; ++i) {
        canvas->nextFrame();
        if (e->blinkVisible != was) ++flips, was = e->blinkVisible;
        if (i == 2) {
            EXPECT_TRUE(e->blinkVisible);
        }
    }
    EXPECT_EQ(flips, 2);
    // With a selection nothing counts.
    e->selectAll(canvas->eventDraw);
    const int32_t b = e->blink;
    canvas->nextFrame();
    canvas->nextFrame();
    EXPECT_EQ(e->blink, b);
}

TEST_F(Mouse, WithoutTheKeyboardFocusTheCaretStandsVisible) {
    auto e = show(plainText({"say hello world"}, 0));
    clickAt(e, 5);
    e->blinkVisible = false;
    canvas->redrawNeeded = false;
    e->nextBlinking(canvas->eventDraw, false);
    EXPECT_TRUE(e->blinkVisible);
    EXPECT_TRUE(canvas->redrawNeeded);
    canvas->redrawNeeded = false;
    e->nextBlinking(canvas->eventDraw, false);
    EXPECT_FALSE(canvas->redrawNeeded);
    EXPECT_EQ(e->blink, 0);
}

TEST_F(Mouse, LosingTheFocusKeepsTheSelectionShownOnlyWhenPassiveSelectionIsOn) {
    auto e = show(plainText({"say hello world"}, 0));
    for (int i = 0; i < 2; ++i) clickAt(e, 6);
    ASSERT_EQ(selectedText(e), "hello");
    canvas->drawRemote();
    Pixel p = at(e, 7);
    EXPECT_GT(count(kSelection, p.x - 8, p.y - 6, 16, 12), 10);
    canvas->activateEditor(canvas->eventDraw, nullptr);
    EXPECT_FALSE(e->inEdition);
    EXPECT_EQ(selection(e), "5..10");
    canvas->drawRemote();
    EXPECT_EQ(count(kSelection, p.x - 8, p.y - 6, 16, 12), 0);
    EXPECT_EQ(count(kPassive, p.x - 8, p.y - 6, 16, 12), 0);
    e->showPassiveSelect = true;
    canvas->drawRemote();
    EXPECT_GT(count(kPassive, p.x - 8, p.y - 6, 16, 12), 10);
    EXPECT_EQ(log, (Log{"owner focus on", "owner focus off"}));
}

TEST_F(Mouse, AnOwnerThatRefusesTheFocusLeavesTheEditorOutOfEditionButThePressStillMovesTheCaret) {
    owner->accepts = false;
    auto e = show(plainText({"say hello world"}, 0));
    clickAt(e, 5);
    EXPECT_EQ(canvas->theEditor, nullptr);
    EXPECT_FALSE(e->inEdition);
    EXPECT_EQ(selection(e), "5");
}

TEST_F(Mouse, KeepingTheCaretCentredSendsNoChangeAtTheRelease) {
    auto e = show(plainText({"say hello world"}, 0));
    e->specialKeepCaretCenteredY = true;
    e->ephemereStyle = someParams::make();
    clickAt(e, 5);
    EXPECT_EQ(selection(e), "5");
    EXPECT_TRUE(owner->changes.empty());
    EXPECT_EQ(e->ephemereStyle, nullptr);  // the press dropped it
}

TEST_F(Mouse, TheHitAreaReachesThreeUnitsOutOfTheFrame) {
    auto e = show(plainText({"say hello world"}, 0));
    const int y = int(e->topY + e->topH / 2);
    const int left = int(e->topX);
    EXPECT_EQ(canvas->locateInFinder(left - 2, y), e);
    EXPECT_EQ(canvas->locateInFinder(left - 4, y), nullptr);
    EXPECT_EQ(canvas->locateInFinder(int(e->topX + e->topW) + 2, y), e);
}

TEST_F(Mouse, TheTextCursorShowsOverTheEditor) {
    auto e = show(plainText({"say hello world"}, 0));
    const int y = int(e->topY + e->topH / 2);
    canvas->MouseMove(int(e->topX) + 5, y);
    EXPECT_EQ(canvas->lastCursor, plat::MouseCursor::textBeam());
    canvas->MouseMove(400, 200);
    EXPECT_EQ(canvas->lastCursor, plat::MouseCursor::standard(plat::MouseCursor::Shape::Arrow));
    // The application's own cursor, when it gives one.
    auto own = plat::MouseCursor::standard(plat::MouseCursor::Shape::IBeam);
    editorHooks::textCursor = [own] { return own; };
    canvas->MouseMove(int(e->topX) + 5, y);
    EXPECT_EQ(canvas->lastCursor, own);
    editorHooks::textCursor = nullptr;
    // The four arrows come from the platform too while the shell gives none.
    EXPECT_EQ(editorHooks::callFourArrowsCursor(), plat::MouseCursor::fourArrows());
    ASSERT_TRUE(plat::MouseCursor::fourArrows()->picture());
    EXPECT_EQ(plat::MouseCursor::fourArrows()->picture()->Width(), 16);
}

}  // namespace
