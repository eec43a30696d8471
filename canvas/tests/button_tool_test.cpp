// Buttons through the canvas: the state table, the single report, toggling,
// hover and cursors; tools passing the mouse to the sprite under it.
#include "input_fixture.h"

#include "canvas/uiButton.h"
#include "platform/gfx/MouseCursor.h"

namespace {

// A button drawn as a box, so that the canvas finds it.
class BoxButton : public uiButton {
public:
    // The box covers x 10 to 50 and y 10 to 40 in these tests. active() has to run here because
    // draw reads CLKID without a null check.
    BoxButton(int32_t x, int32_t y, int32_t w, int32_t h) {
        loc = bPoint::make(x, y);
        width = w;
        height = h;
        active();
    }
    // Fills the same rectangle in both pictures: green for the eye, and the CLKID colour in the
    // finder, from which the canvas tells which sprite lies under the mouse. The finder may be
    // absent, and then only the view is painted.
    void draw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef& finder) override {
        view->setForeColor(plat::Color(0, 150, 0));
        view->fillRect(loc->x, loc->y, width, height);
        if (finder) {
            finder->setForeColor(CLKID->c);
            finder->fillRect(loc->x, loc->y, width, height);
        }
    }
};

// Copies the button's flags at the moment of the report. The button changes again before the test
// can look at it, so reading it afterwards would not show what a responder sees.
class Responder : public ActionnABLE {
public:
    struct Report {
        uiEventRef ev;
        uiSpriteRef sender;
        bool valueIsNil;
        bool pressedThen;
        int32_t stateThen;
    };
    std::vector<Report> reports;
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override {
        // A sender that is not a uiButton still gives a report, with pressedThen false and
        // stateThen -1, a value the toggling test never produces.
        auto* b = dynamic_cast<uiButton*>(sender.get());
        reports.push_back({ev, sender, value.isNil(), b && b->pressed, b ? b->state : -1});
    }
};

// One button and its responder on the canvas of InputCanvas. The point (20, 20) lies on the button
// and (150, 100) on empty canvas.
class Buttons : public InputCanvas {
protected:
    void SetUp() override {
        InputCanvas::SetUp();
        button = std::make_shared<BoxButton>(10, 10, 40, 30);
        responder = std::make_shared<Responder>();
        button->resp = responder;
        show({button});
        // The two hooks give the canvas known cursors, so that the tests can compare what
        // MouseCursor answers with the arrow and the finger.
        uiHooks::arrowCursor = [] { return plat::MouseCursor::standard(plat::MouseCursor::Shape::Arrow); };
        uiHooks::fingerCursor = [] { return plat::MouseCursor::pointingFinger(); };
    }
    // pressed, mOver, state and the number of reports.
    std::tuple<bool, int, int, size_t> now_() const {
        return {button->pressed, button->mOver, button->state, responder->reports.size()};
    }
    std::shared_ptr<BoxButton> button;
    std::shared_ptr<Responder> responder;
};

// Follows one press off the button, back on and released, then a second one released outside. Each
// tuple holds pressed, mOver, state and the count of reports so far.
TEST_F(Buttons, StateTableOfOnePressWithASingleReport) {
    using S = std::tuple<bool, int, int, size_t>;
    button->canBeToggled = true;
    EXPECT_EQ(now_(), (S{false, 0, 0, 0}));
    // Cleared so that the check after the press proves the press itself asked for the redraw.
    canvas->redrawNeeded = false;
    EXPECT_TRUE(press(20, 20));
    EXPECT_EQ(now_(), (S{true, 1, 0, 0}));
    EXPECT_TRUE(canvas->redrawNeeded);
    drag(150, 100);
    EXPECT_EQ(now_(), (S{true, 0, 0, 0}));
    canvas->redrawNeeded = false;
    drag(150, 100);  // held still: nothing changes, no redraw
    EXPECT_FALSE(canvas->redrawNeeded);
    drag(21, 20);
    EXPECT_EQ(now_(), (S{true, 1, 0, 0}));
    release(21, 20);
    EXPECT_EQ(now_(), (S{false, 1, 1, 1}));
    const auto& r = responder->reports.at(0);
    EXPECT_EQ(r.ev, canvas->eventOver);  // the release event
    EXPECT_EQ(r.sender, button);
    EXPECT_TRUE(r.valueIsNil);
    EXPECT_TRUE(r.pressedThen);  // still pressed while the responder runs
    EXPECT_EQ(r.stateThen, 1);   // already flipped

    // Released off the button: no report.
    press(20, 20);
    // The second press starts from state 1 with one report. Let go outside, it ends with pressed
    // and mOver cleared, and both the state and the count stay at 1.
    drag(150, 100);
    canvas->redrawNeeded = false;
    release(150, 100);
    EXPECT_EQ(now_(), (S{false, 0, 1, 1}));
    EXPECT_TRUE(canvas->redrawNeeded);
}

// Calls mouseDrag directly with a made-up event that has no sprite under it. Only its still flag
// differs between the two calls, so that flag alone decides whether mOver drops from 1 to 0.
TEST_F(Buttons, StillDragsNeverChangeMOver) {
    press(20, 20);
    canvas->eventOver->still = true;
    uiEventRef moved = uiEvent::make(canvas.get(), "OVER");
    moved->still = true;  // off the button, but marked still
    button->mouseDrag(canvas->eventClic, moved);
    EXPECT_EQ(button->mOver, 1);
    moved->still = false;
    button->mouseDrag(canvas->eventClic, moved);
    EXPECT_EQ(button->mOver, 0);
}

// The pairs rule out plain arithmetic: 1 - state would turn 5 into -4, while the button must give
// 0. Without canBeToggled a click leaves 5 as it is.
TEST_F(Buttons, ToggleFlipsAnyNonZeroStateToZero) {
    button->canBeToggled = true;
    for (auto [before, after] : {std::pair{5, 0}, std::pair{0, 1}, std::pair{1, 0}, std::pair{-3, 0}}) {
        button->state = before;
        // A full second on a clock whose ordinary steps are 1000, which sets each click apart from
        // the one before.
        now += 1'000'000;
        click(20, 20);
        EXPECT_EQ(button->state, after) << before;
    }
    button->canBeToggled = false;
    button->state = 5;
    now += 1'000'000;
    click(20, 20);
    EXPECT_EQ(button->state, 5);
}

// The press is refused at the canvas, so pressed and mOver keep their resting values and no report
// follows. Hovering gives the arrow of the hook instead of the finger.
TEST_F(Buttons, AnInactiveButtonRefusesAndShowsTheDefaultCursor) {
    button->inactif = true;
    EXPECT_FALSE(press(20, 20));
    EXPECT_FALSE(button->pressed);
    EXPECT_EQ(button->mOver, 0);
    canvas->MouseMove(20, 20);
    EXPECT_EQ(canvas->MouseCursor(), plat::MouseCursor::standard(plat::MouseCursor::Shape::Arrow));
    EXPECT_TRUE(responder->reports.empty());
}

// An ordinary button leaves mOver at 0 under a hovering mouse. With normalyHidden set, mOver
// follows the mouse in and out.
TEST_F(Buttons, HoverChangesTheCursorAndOnlyAHiddenButtonsLook) {
    canvas->MouseMove(20, 20);
    EXPECT_EQ(canvas->MouseCursor(), plat::MouseCursor::pointingFinger());
    EXPECT_EQ(button->mOver, 0);
    canvas->MouseMove(150, 100);
    EXPECT_EQ(canvas->MouseCursor(), plat::MouseCursor::standard(plat::MouseCursor::Shape::Arrow));
    button->normalyHidden = true;
    // Set by hand, with no press under way, to show that the mouse coming in clears it. The same
    // is done below for the mouse leaving the canvas.
    button->pressed = true;
    canvas->MouseMove(20, 20);
    EXPECT_EQ(button->mOver, 1);
    EXPECT_FALSE(button->pressed);
    button->pressed = true;
    canvas->MouseExit();
    EXPECT_EQ(button->mOver, 0);
    EXPECT_FALSE(button->pressed);
}

// Calls action with a foreign sender and the value 7. The responder must still be told of the
// button itself and a nil value, so it can rely on both.
TEST_F(Buttons, ActionReportsTheButtonAndNilWhateverItIsGiven) {
    auto other = MouseBox::make("other", 0, 0, 1, 1, &log);
    button->action(canvas->eventDraw, other, plat::Variant(int32_t(7)));
    ASSERT_EQ(responder->reports.size(), 1u);
    EXPECT_EQ(responder->reports[0].sender, button);
    EXPECT_TRUE(responder->reports[0].valueIsNil);
    button->resp.reset();
    button->action(canvas->eventDraw, other, plat::Variant());  // nothing happens
}

// BoxButton makes its loc in the constructor and can be moved. A bare uiButton has none, and
// moveTo must not create one.
TEST_F(Buttons, MoveTo) {
    button->moveTo(30, 40);
    EXPECT_EQ(*button->loc, bPoint(30, 40));
    auto bare = std::make_shared<uiButton>();
    bare->moveTo(1, 2);  // no location point: ignored
    EXPECT_EQ(bare->loc, nullptr);
}

// Tools: the base tool hands every mouse operation to the sprite under the
// mouse.
class Tools : public InputCanvas {
protected:
    // The tool is installed in the document before the object is shown, and the log is emptied
    // last, so that each test can compare the whole log with what it caused itself.
    void SetUp() override {
        InputCanvas::SetUp();
        tool = std::make_shared<uiTool>();
        doc->theTool = tool;
        obj = MouseBox::make("object", 10, 10, 40, 30, &log);
        obj->toolSheep = true;
        show({obj});
        log.clear();
    }
    std::shared_ptr<uiTool> tool;
    MouseBoxRef obj;
};

// The target of the press event ends up as the object, not the tool. The enter comes after the
// release: no hover is reported while the button is held.
TEST_F(Tools, APressOnAnObjectThatTakesItMakesTheObjectTheTarget) {
    EXPECT_TRUE(press(20, 20));
    EXPECT_EQ(canvas->eventClic->target, obj);
    drag(22, 20);
    release(22, 20);
    EXPECT_EQ(log, (Log{"down object CLIC", "drag object CLIC/OVER", "up object CLIC/OVER", "enter object OVER"}));
}

TEST_F(Tools, APressOnARefusingObjectOrOnNothingIsRefused) {
    obj->takesPress = false;
    EXPECT_FALSE(press(20, 20));
    EXPECT_EQ(canvas->eventClic->target, tool);  // left as it was
    // Emptied so that the press on empty canvas is judged alone: it must reach no sprite at all.
    log.clear();
    EXPECT_FALSE(press(150, 100));
    EXPECT_EQ(log, (Log{}));
}

// Events made by hand have no sprite until sp is set. Only the current event ever gets one here,
// which shows that the tool looks there and not at the press event.
TEST_F(Tools, DragsAndReleasesReachTheSpriteUnderTheCurrentEvent) {
    auto pressEv = uiEvent::make(canvas.get(), "CLIC");
    auto cur = uiEvent::make(canvas.get(), "OVER");
    tool->mouseDrag(pressEv, cur);  // nothing under the mouse
    tool->mouseUp(pressEv, cur);
    tool->mouseMove(cur);
    EXPECT_TRUE(log.empty());
    cur->sp = obj;
    tool->mouseDrag(pressEv, cur);
    tool->mouseUp(pressEv, cur);
    tool->mouseUpDouble(pressEv, cur);
    tool->mouseUpTriple(pressEv, cur);
    tool->mouseEnter(cur);
    tool->mouseMove(cur);
    tool->mouseLeave(cur);
    EXPECT_EQ(log, (Log{"drag object CLIC/OVER", "up object CLIC/OVER", "double object CLIC/OVER",
                        "triple object CLIC/OVER", "enter object OVER", "move object OVER", "leave object OVER"}));
}

// Moving from object to other logs a leave and an enter, both for other, because the current event
// already points to it. Object itself gets no leave.
TEST_F(Tools, HoverOverObjectsGoesThroughTheTool) {
    auto other = MouseBox::make("other", 60, 10, 40, 30, &log);
    other->toolSheep = true;
    show({obj, other});
    log.clear();
    canvas->MouseMove(20, 20);
    // The tool's leave and enter reach the sprite under the current event:
    // the object the mouse comes to.
    canvas->MouseMove(70, 20);
    // Over empty space there is nobody under the event to leave.
    canvas->MouseMove(150, 100);
    EXPECT_EQ(log, (Log{"enter object OVER", "leave other OVER", "enter other OVER"}));
}

}  // namespace
