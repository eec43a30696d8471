// Press routing, click counting, hovering, keys, the wheel, the focus, the
// focused editor, the cursor and the tick, driven through the canvas's
// framework events.
#include "input_fixture.h"

#include <algorithm>

#include "platform/gfx/MouseCursor.h"
#include "platform/gui/MessageBox.h"
#include "testkit/TestSupport.h"

namespace {

// Drives the canvas with two recording sprites at known places. A covers columns 10 to 49 and B
// columns 60 to 99, both in rows 10 to 39, so (20, 20) is over A, (70, 20) over B and (150, 100)
// over neither. The tests compare the shared log line by line, so a call out of order fails as
// surely as a missing one.
class Routing : public InputCanvas {
protected:
    void SetUp() override {
        InputCanvas::SetUp();
        a = MouseBox::make("A", 10, 10, 40, 30, &log);
        b = MouseBox::make("B", 60, 10, 40, 30, &log);
        show({a, b});
        // Starts each test from an empty log, so that whatever setting up and showing the sprites
        // wrote is not compared.
        log.clear();
    }
    MouseBoxRef a, b;
};

TEST_F(Routing, ATargetThatTakesThePressGetsItsDragsAndRelease) {
    EXPECT_TRUE(press(20, 20));
    drag(25, 22);
    EXPECT_FALSE(a->lastCurrent.lock()->still);
    // A drag to the point of the drag before is still sent to A, but with `still` set. The first
    // drag came from (20, 20) and had it clear.
    drag(25, 22);  // held still
    EXPECT_TRUE(a->lastCurrent.lock()->still);
    release(26, 22);
    // The trailing enter belongs to the release: hovering waits while a press is held and resumes
    // once it ends.
    EXPECT_EQ(log, (Log{"down A CLIC", "drag A CLIC/OVER", "drag A CLIC/OVER", "up A CLIC/OVER", "enter A OVER"}));
    EXPECT_EQ(canvas->wasClicked, nullptr);
    EXPECT_TRUE(canvas->eventClic->isBAD);
}

TEST_F(Routing, ARefusingTargetEndsThePressWithoutAskingTheRoots) {
    // Both roots are made willing, so a press that wrongly fell through to them would return true.
    ui->takesPress = doc->takesPress = true;
    a->takesPress = false;
    EXPECT_FALSE(press(20, 20));
    EXPECT_FALSE(press(21, 20));  // would have been a double click
    // The refusal zeroes the time of the press, which is what keeps the next one, a pixel away,
    // from counting as a second click: multipleClick is 0 below.
    EXPECT_EQ(canvas->eventClic->chrono, 0);
    a->takesPress = true;
    EXPECT_TRUE(press(21, 20));
    EXPECT_EQ(canvas->eventClic->multipleClick, 0);
    for (const auto& line : log) EXPECT_EQ(line.find("interface"), std::string::npos) << line;
}

TEST_F(Routing, WithoutATargetTheRootsAreAskedInOrderAndTheTakerGetsDragsButNoRelease) {
    auto popup = RecordingLayer::make("popup", &log);
    auto dialog = RecordingLayer::make("dialog", &log);
    canvas->thePopup = popup;
    canvas->theDialog = dialog;
    ui->takesPress = true;
    EXPECT_TRUE(press(150, 100));
    drag(151, 100);
    release(151, 100);
    // The document is missing because the interface took the press before its turn came. The
    // release adds no line, since only a sprite target is told of it, though eventClic still names
    // the interface as its target afterwards.
    EXPECT_EQ(log, (Log{"down popup", "down dialog", "down interface", "drag interface"}));
    EXPECT_EQ(canvas->eventClic->target, ui);
    EXPECT_EQ(canvas->wasClicked, nullptr);
    // Nobody takes it: refused.
    ui->takesPress = false;
    log.clear();
    EXPECT_FALSE(press(150, 100));
    EXPECT_EQ(log, (Log{"down popup", "down dialog", "down interface", "down document"}));
}

TEST_F(Routing, TheDocumentsToolTakesPressesOverNothingAndOverToolSheep) {
    auto tool = MouseBox::make("tool", 0, 0, 0, 0, &log);
    doc->theTool = tool;
    b->toolSheep = true;
    press(0, 20);  // column 0 never hits anything
    release(0, 20);
    press(70, 20);  // over a toolSheep sprite
    // The tool gets the press, but the event still names the sprite under the mouse, so the tool
    // can tell what it was used on.
    EXPECT_EQ(canvas->eventClic->sp, b);
    release(70, 20);
    press(20, 20);  // over a sprite of its own
    release(20, 20);
    EXPECT_EQ(log[0], "down tool CLIC");
    EXPECT_EQ(log[1], "up tool CLIC/OVER");
    // Two of the three presses reach the tool: the one over nothing and the one over B. The third
    // goes to A, which is not a toolSheep sprite.
    EXPECT_EQ(std::count(log.begin(), log.end(), "down tool CLIC"), 2);
    EXPECT_NE(std::find(log.begin(), log.end(), "down A CLIC"), log.end());
    // With a dialog shown the tool is not consulted.
    canvas->theDialog = RecordingLayer::make("dialog", &log);
    log.clear();
    EXPECT_FALSE(press(150, 100));
    EXPECT_EQ(log, (Log{"down dialog", "down interface", "down document"}));
}

TEST_F(Routing, DoubleAndTripleClicks) {
    struct Case {
        double delay;  // between the presses
        int dx;        // where the later presses are
        int dragBy;    // how far the second press is dragged before its release
        Log tail;      // what the second release gives
    };
    // The limits are inclusive: 525000 between presses still makes a double click and 525001 does
    // not; 3 pixels between presses or of dragging are allowed and 4 are not.
    const Case cases[] = {
        {100000, 0, 0, {"up A CLIC/OVER", "double A CLIC/OVER"}},
        {525000 - 2000, 3, 0, {"up A CLIC/OVER", "double A CLIC/OVER"}},
        {525000, 0, 0, {"up A CLIC/OVER", "double A CLIC/OVER"}},
        {525001, 0, 0, {"up A CLIC/OVER"}},
        {100000, 4, 0, {"up A CLIC/OVER"}},
        {100000, 0, 4, {"up A CLIC/OVER"}},
        {100000, 0, 3, {"up A CLIC/OVER", "double A CLIC/OVER"}},
    };
    for (const Case& c : cases) {
        // Moves the clock far past the 525000 limit, so the clicks of the case before are not
        // counted into this one.
        now += 10'000'000;
        click(20, 20);
        // The 2000 taken off is the time that passes in the helpers between the two presses, so
        // that they end up exactly `delay` apart.
        now += c.delay - 2000;
        press(20 + c.dx, 20);
        if (c.dragBy) drag(20 + c.dx + c.dragBy, 20);
        // Clearing after the press leaves only what the second release writes. The filter below
        // then drops the hover lines that come with it.
        log.clear();
        release(20 + c.dx + c.dragBy, 20);
        Log ups;
        for (const auto& l : log)
            if (l.rfind("up", 0) == 0 || l.rfind("double", 0) == 0 || l.rfind("triple", 0) == 0) ups.push_back(l);
        EXPECT_EQ(ups, c.tail) << "delay " << c.delay << " dx " << c.dx << " drag " << c.dragBy;
    }
    // Third and fourth clicks.
    now += 10'000'000;
    // These two clicks bring the count to a double click, so the one after the clear is the third.
    click(20, 20);
    click(20, 20);
    log.clear();
    click(20, 20);
    EXPECT_EQ(log[0], "down A CLIC");
    EXPECT_EQ(log[1], "up A CLIC/OVER");
    // The plain up comes before the triple, as it does before a double: a sprite hears of the
    // release first and of the multiple click after it.
    EXPECT_EQ(log[2], "triple A CLIC/OVER");
    log.clear();
    click(20, 20);  // a fourth: a single click again
    EXPECT_EQ(log, (Log{"down A CLIC", "up A CLIC/OVER", "still A OVER"}));
}

// The writer dealt with something else between two quick presses at one
// place (a box that came up, the keyboard in another window): the second
// press begins a new click, never a double click that would select a word.
TEST_F(Routing, APressAfterADialogOrAwayFromTheKeyboardIsASingleClick) {
    // `act` runs between a full click and a second press at the same place. The first case does
    // nothing there and must give a double click, which shows that the others lose it through
    // `act` and not through timing or position.
    struct Case {
        const char* between;
        std::function<void()> act;
        Log tail;
    };
    const Case cases[] = {
        {"nothing", [] {}, {"up A CLIC/OVER", "double A CLIC/OVER"}},
        {"a box", [] { plat::MsgBox("done"); }, {"up A CLIC/OVER"}},
        {"the keyboard away and back",
         [this] {
             // The focus is back before the second press, so having lost it in between is enough
             // to end the click count.
             canvas->LostFocus();
             canvas->GotFocus();
         },
         {"up A CLIC/OVER"}},
    };
    for (const Case& c : cases) {
        pause();
        click(20, 20);
        c.act();
        press(20, 20);
        log.clear();
        release(20, 20);
        Log ups;
        for (const auto& l : log)
            if (l.rfind("up", 0) == 0 || l.rfind("double", 0) == 0) ups.push_back(l);
        EXPECT_EQ(ups, c.tail) << c.between;
    }
}

TEST_F(Routing, HoverLeavesBeforeItEnters) {
    canvas->MouseMove(20, 20);
    canvas->MouseMove(22, 20);
    canvas->MouseMove(70, 20);
    canvas->MouseMove(150, 100);
    canvas->MouseMove(70, 20);
    canvas->MouseExit();
    // A move inside one sprite gives a move line, and a change of sprite gives the leave before
    // the enter. Going to (150, 100) gives a leave alone, and so does leaving the canvas while
    // over B.
    EXPECT_EQ(log, (Log{"enter A OVER", "move A OVER", "leave A OVER", "enter B OVER", "leave B OVER",
                        "enter B OVER", "leave B OVER"}));
}

TEST_F(Routing, ADragSendsNoHoverAndTheReleaseCatchesUp) {
    canvas->MouseMove(20, 20);
    log.clear();
    press(20, 20);
    drag(70, 20);
    // The drag is already over B, yet A alone hears of it, and neither a leave nor an enter is
    // sent. Those two follow the up once the release ends the press.
    EXPECT_EQ(log, (Log{"down A CLIC", "drag A CLIC/OVER"}));
    release(70, 20);
    EXPECT_EQ(log, (Log{"down A CLIC", "drag A CLIC/OVER", "up A CLIC/OVER", "leave A OVER", "enter B OVER"}));
}

TEST_F(Routing, AMissedReleaseEndsThePressOutsideEverySprite) {
    press(20, 20);  // its release never comes
    log.clear();
    // The canvas finds the first press still open, so it ends that one itself before it starts the
    // new one. A therefore gets an up and then a down from this single call.
    press(22, 20);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "up A CLIC/OVER");
    EXPECT_EQ(a->lastCurrent.lock()->sp, nullptr);  // released over nothing: no click on A
    EXPECT_EQ(log.back(), "down A CLIC");
    // The second press is under way and belongs to A, since the invented release ended only the
    // first.
    EXPECT_EQ(canvas->wasClicked, a);
}

TEST_F(Routing, KeysAndTheWheelAreOfferedInOrderUntilOneTakesThem) {
    auto popup = RecordingLayer::make("popup", &log);
    auto dialog = RecordingLayer::make("dialog", &log);
    auto editor = std::make_shared<RecordingEditor>("editor", &log);
    int obscured = 0;
    uiHooks::obscureCursor = [&] { ++obscured; };
    canvas->thePopup = popup;
    canvas->theDialog = dialog;
    canvas->activateEditor(canvas->eventDraw, editor);
    log.clear();
    EXPECT_TRUE(canvas->KeyDown("x"));
    // The full order in which a key is offered: the popup and the dialog come before the focused
    // editor, the interface and the document after it.
    EXPECT_EQ(log, (Log{"key popup x", "key dialog x", "key editor x", "key interface x", "key document x"}));
    EXPECT_TRUE(canvas->MouseWheel(5, 5, 0, 1));
    editor->takesKeys = editor->takesWheel = true;
    log.clear();
    EXPECT_TRUE(canvas->KeyDown("\xC3\xA9"));
    EXPECT_TRUE(canvas->MouseWheel(5, 5, 0, -1));
    // With the editor taking both, neither the key nor the wheel goes on to the interface or the
    // document. The accented letter is two bytes but arrives as one key.
    EXPECT_EQ(log, (Log{"key popup \xC3\xA9", "key dialog \xC3\xA9", "key editor \xC3\xA9", "wheel popup",
                        "wheel dialog", "wheel editor"}));
    EXPECT_EQ(obscured, 2);
    popup->takesKeys = true;
    log.clear();
    canvas->KeyDown("y");
    EXPECT_EQ(log, (Log{"key popup y"}));
    // The page keys go to the document layer alone, even past a taking editor.
    log.clear();
    canvas->PageKeyDown("\x0B");
    canvas->PageKeyDown("\x0C");
    EXPECT_EQ(log, (Log{"key document \x0B", "key document \x0C"}));
}

TEST_F(Routing, TextFromTheInputMethodReachesTheFocusedEditorAsTyped) {
    auto editor = std::make_shared<RecordingEditor>("editor", &log);
    editor->takesKeys = true;
    canvas->activateEditor(canvas->eventDraw, editor);
    log.clear();
    // The committed text comes in through the same keyDown as a typed key, so an editor needs no
    // separate path for it.
    plat::testing::commitInputMethodText(*canvas, "\xC3\xA9");  // dead key ´, then e
    EXPECT_EQ(log, (Log{"key editor \xC3\xA9"}));
}

TEST_F(Routing, AKeyOrPressOrWheelEmptiesTheRollOver) {
    for (int i = 0; i < 3; ++i) {
        // A fresh tip is put up in each round, because the input of the round before has emptied
        // the slot.
        canvas->theRollOver = MouseBox::make("tip", 0, 0, 1, 1, &log);
        if (i == 0) canvas->KeyDown("a");
        if (i == 1) canvas->MouseWheel(1, 1, 0, 1);
        if (i == 2) press(150, 100);
        EXPECT_EQ(canvas->theRollOver, nullptr) << i;
    }
}

TEST_F(Routing, FocusGainAndLoss) {
    int clipboard = 0;
    uiHooks::getSystemClipboard = [&] { ++clipboard; };
    canvas->LostFocus();
    EXPECT_FALSE(canvas->iHaveTheFocus);
    // Without the focus: no hover, no sprite under a press, a caret that
    // stands still.
    canvas->MouseMove(20, 20);
    // Makes the interface stop the press; otherwise the document would be asked too and add a line
    // to the log.
    ui->takesPress = true;
    press(20, 20);
    auto editor = std::make_shared<RecordingEditor>("editor", &log);
    canvas->activateEditor(canvas->eventDraw, editor);
    canvas->nextFrame();
    canvas->GotFocus();
    EXPECT_TRUE(canvas->iHaveTheFocus);
    EXPECT_EQ(clipboard, 1);
    // The move at (20, 20) leaves no line, and the press there goes to the interface although A
    // lies under it. The tick still reaches A and B, but the caret is told off. The document comes
    // before the interface both when the focus goes and when it returns.
    EXPECT_EQ(log, (Log{"loses focus document", "loses focus interface", "down interface", "focus on editor",
                        "blink editor off", "tick A", "tick B", "gets focus document", "gets focus interface"}));
}

TEST_F(Routing, TheTickBlinksTheCaretOnlyWhileFocusedAndHoldsItStillWithoutTheFocus) {
    auto editor = std::make_shared<RecordingEditor>("editor", &log);
    canvas->activateEditor(canvas->eventDraw, editor);
    log.clear();
    canvas->nextFrame();
    canvas->sleep();
    canvas->nextFrame();
    canvas->wake();
    canvas->LostFocus();
    canvas->nextFrame();
    canvas->GotFocus();
    canvas->nextFrame();
    Log blinks;
    for (const auto& l : log)
        if (l.rfind("blink", 0) == 0) blinks.push_back(l);
    // Four ticks give three blinks. The one during sleep sends nothing, while the one without the
    // focus still calls the editor, with off, so the caret is not left to blink.
    EXPECT_EQ(blinks, (Log{"blink editor on", "blink editor off", "blink editor on"}));
}

// A layer whose every tick asks for a redraw, counting its ticks and draws.
class SteppingLayer : public RecordingLayer {
public:
    using RecordingLayer::RecordingLayer;
    int ticks = 0, draws = 0;
    void nextFrame(const uiEventRef& ev) override {
        ++ticks;
        // Asks for a redraw on every tick, so that the draw count shows whether the canvas really
        // draws after ticking.
        mustRedraw(ev, 0);
    }
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override {
        ++draws;
        RecordingLayer::draw(ev, view, finder);
    }
};

TEST_F(Routing, WithoutTheFocusTheTickStillStepsTheViewsAndDrawsButNeitherHoversNorTips) {
    auto stepping = std::make_shared<SteppingLayer>("document", &log);
    canvas->theDocument = stepping;
    auto box = MouseBox::make("A", 10, 10, 50, 50, &log);
    show({box});
    canvas->MouseMove(20, 20);
    auto tip = std::make_shared<SteppingLayer>("tip", &log);
    canvas->theRollOver = tip;
    canvas->LostFocus();
    log.clear();
    // Read after the focus is lost, so that draws made until then are not counted among the three
    // expected from the ticks.
    const int drawsBefore = stepping->draws;
    for (int i = 0; i < 3; ++i) canvas->nextFrame();
    EXPECT_EQ(stepping->ticks, 3);
    EXPECT_EQ(stepping->draws, drawsBefore + 3);
    // The tip would count its ticks as the document does, so 0 here means that the canvas passes
    // it over while the focus is away. It gets its first tick only after wake and GotFocus.
    EXPECT_EQ(tip->ticks, 0);
    for (const auto& l : log) EXPECT_NE(l.rfind("still", 0), 0u) << l;
    // Asleep (a platform dialog is up) nothing runs at all.
    canvas->sleep();
    canvas->nextFrame();
    EXPECT_EQ(stepping->ticks, 3);
    canvas->wake();
    canvas->GotFocus();
    canvas->nextFrame();
    EXPECT_EQ(tip->ticks, 1);
    canvas->theRollOver = nullptr;
}

TEST_F(Routing, ActivateEditor) {
    auto one = std::make_shared<RecordingEditor>("one", &log);
    auto two = std::make_shared<RecordingEditor>("two", &log);
    auto ev = canvas->eventDraw;
    canvas->activateEditor(ev, one);
    canvas->activateEditor(ev, one);  // already focused: nothing
    two->accepts = false;
    // The focused editor is let go before the new one is asked. When the new one refuses, the old
    // one does not get the focus back and no editor is left.
    canvas->activateEditor(ev, two);
    EXPECT_EQ(canvas->theEditor, nullptr);
    canvas->activateEditor(ev, one);
    canvas->activateEditor(ev, nullptr);
    EXPECT_EQ(canvas->theEditor, nullptr);
    // Activating `one` twice in a row gives a single line. `two` is asked, hence its line, but
    // never gets an off because it never held the focus.
    EXPECT_EQ(log, (Log{"focus on one", "focus off one", "focus on two", "focus on one", "focus off one"}));
}

TEST_F(Routing, CursorIsSetOnceAndNilMeansTheArrow) {
    auto arrow = plat::MouseCursor::standard(plat::MouseCursor::Shape::Arrow);
    auto finger = plat::MouseCursor::pointingFinger();
    // Forgets the cursor set before, so the next call cannot be skipped as a repeat and the check
    // after it shows that nothing was set.
    canvas->lastCursor = nullptr;
    canvas->cursor(nullptr);  // no arrow loaded: nothing changes
    EXPECT_EQ(canvas->lastCursor, nullptr);
    uiHooks::arrowCursor = [&] { return arrow; };
    canvas->cursor(finger);
    EXPECT_EQ(canvas->MouseCursor(), finger);
    canvas->setMouseCursor(nullptr);  // someone else changed it: the same cursor is not set again
    canvas->cursor(finger);
    // The canvas compares with lastCursor and not with the cursor actually in place, so a change
    // made around it stays until a different cursor is asked for.
    EXPECT_EQ(canvas->MouseCursor(), nullptr);
    canvas->cursor(nullptr);
    EXPECT_EQ(canvas->MouseCursor(), arrow);
    canvas->LostFocus();
    canvas->cursor(finger);
    // Without the focus the request is dropped altogether: lastCursor is not even updated.
    EXPECT_EQ(canvas->lastCursor, arrow);
}

}  // namespace
