// Skinned and tool buttons: the skin table, release-anywhere clicks, the
// null tool during a press, the tick and every drawing following the
// current tool, the inactive and dialog looks.
#include "buttonsFixture.h"

#include "buttons/btnTool.h"

namespace {
using namespace buttonsTest;

class ToolButtons : public Bench {
protected:
    void SetUp() override {
        Bench::SetUp();
        for (const char* n : {"btn tool 0", "hi tool 0", "btn tool 1", "hi tool 1"}) lib.add(n, 36, 36);
        lib.add("ico X", 20, 20);
        lib.add("ico X ina", 20, 20);
        responder = std::make_shared<ClickCounter>();
    }
    btnToolRef toolAt(int x, int y) {
        auto b = btnTool::make(responder, "tool", "ico X", true, false, nullptr);
        b->moveTo(x, y);
        return b;
    }
    std::shared_ptr<ClickCounter> responder;
};

TEST_F(ToolButtons, SkinTableChoosesTheElementAndWhereItShows) {
    struct Case {
        bool hidden, pressed;
        int mOver, state;
        const char* drawn;  // nullptr: nothing in the view
        bool hit;
    } cases[] = {
        {false, false, 0, 0, "btn tool 0", true}, {false, false, 1, 1, "btn tool 1", true},
        {false, true, 1, 0, "hi tool 0", true},   {true, true, 1, 1, "hi tool 1", true},
        {true, true, 0, 1, "btn tool 1", true},   {false, true, 0, 0, "btn tool 0", true},
        {true, false, 0, 0, nullptr, true},       {true, false, 1, 0, "btn tool 0", true},
        {true, false, 0, 1, "btn tool 1", true},
    };
    auto b = btnSprite::make(responder, "tool", true, nullptr, 2);
    b->moveTo(100, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hidden << c.pressed << c.mOver << c.state);
        b->normalyHidden = c.hidden;
        b->pressed = c.pressed;
        b->mOver = c.mOver;
        b->state = c.state;
        freshSurfaces();
        b->draw(event(), viewG, finderG);
        EXPECT_EQ(vpix(90, 90), c.drawn ? lib.colour(c.drawn) : kWhite);
        EXPECT_EQ(fpix(100, 100), b->CLKID->c);
        // The skin's 36 pixels from x 82; the inset of 2 keeps 82 and 83 out of the hit area.
        EXPECT_EQ(fpix(83, 100), kWhite);
        EXPECT_EQ(fpix(84, 100), b->CLKID->c);
    }
}

TEST_F(ToolButtons, SizeFromTheFirstSkinAndNoSkinsGiveTwoByTwo) {
    auto b = btnSprite::make(responder, "tool", false);
    EXPECT_EQ(std::make_pair(b->width, b->height), std::make_pair(36, 36));
    auto none = btnSprite::make(responder, "nothing", true);
    EXPECT_EQ(std::make_pair(none->width, none->height), std::make_pair(2, 2));
    // State 1 of a button without toggling skins: neither seen nor hit.
    auto plain = btnSprite::make(responder, "tool", false);
    plain->moveTo(100, 100);
    plain->state = 1;
    freshSurfaces();
    plain->draw(event(), viewG, finderG);
    EXPECT_EQ(fpix(100, 100), kWhite);
    auto t = btnTool::make(responder, "tool", "ico X", true, false);
    EXPECT_EQ(t->kind, "ico X");
    EXPECT_TRUE(t->normalyHidden);
    EXPECT_TRUE(t->fastResponse);
    EXPECT_EQ(t->toolRepresented, -1);
}

TEST_F(ToolButtons, PressDraggedOffAndReleasedOutsideStillFires) {
    auto b = toolAt(100, 100);
    show({b});
    ASSERT_TRUE(press(100, 100));
    EXPECT_EQ(b->icon[0]->loc()->yi(), 101);  // one pixel down while over
    drag(400, 400);
    EXPECT_EQ(b->mOver, 0);
    EXPECT_EQ(b->icon[0]->loc()->yi(), 100);  // at rest off the button
    drag(101, 100);
    EXPECT_EQ(b->icon[0]->loc()->yi(), 101);
    drag(400, 400);
    release(400, 400);
    EXPECT_EQ(responder->clicks, 1);
    EXPECT_EQ(responder->stateThen, 1);  // flipped before the report
    EXPECT_FALSE(b->pressed);
    EXPECT_EQ(b->icon[0]->loc()->yi(), 100);
}

TEST_F(ToolButtons, NullToolForTheLengthOfAPressAndTheTickFollowsTheTool) {
    auto b = toolAt(100, 100);
    b->toolRepresented = 3;
    currentTool = 3;
    show({b});
    auto ev = event();
    b->nextFrame(ev);
    EXPECT_EQ(b->state, 1);
    ASSERT_TRUE(press(100, 100));
    EXPECT_EQ(currentTool, 0);
    b->nextFrame(ev);
    EXPECT_EQ(b->state, 0);  // no tool button shows down during a press
    release(100, 100);       // the flip makes it 1 again, the tool comes back
    EXPECT_EQ(currentTool, 3);
    b->nextFrame(ev);
    EXPECT_EQ(b->state, 1);

    struct Case {
        int tool, current, before, after;
        bool inactiveBefore, inactiveAfter;
    } cases[] = {
        {3, 3, 0, 1, true, false}, {3, 2, 1, 0, true, false}, {3, 3, 1, 1, false, false},
        {-1, 5, 1, 1, true, true}, {0, 0, 0, 0, true, true},
    };
    for (const auto& c : cases) {
        b->toolRepresented = c.tool;
        currentTool = c.current;
        b->state = c.before;
        b->inactif = c.inactiveBefore;
        b->nextFrame(ev);
        EXPECT_EQ(b->state, c.after) << c.tool << " " << c.current;
        EXPECT_EQ(b->inactif, c.inactiveAfter) << c.tool << " " << c.current;
    }
}

// A drawing made between two ticks (the story window drawn at once as a
// modal window comes up, and no tick runs until it goes) shows the tool
// current at that moment, not the one of the last tick.
TEST_F(ToolButtons, ADrawingBetweenTicksShowsTheCurrentTool) {
    auto b = toolAt(100, 100);
    b->toolRepresented = 3;
    auto ev = event();
    struct Case {
        int current;
        int stateBefore;
        const char* skin;  // at (90, 84), above the icon
    } cases[] = {
        {2, 1, nullptr},       // another tool lent since: the button shows up
        {3, 0, "btn tool 1"},  // its tool given back since: it shows down
        {3, 1, "btn tool 1"},
        {0, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.current << " " << c.stateBefore);
        currentTool = c.current;
        b->state = c.stateBefore;
        freshSurfaces();
        b->draw(ev, viewG, finderG);
        EXPECT_EQ(vpix(90, 84), c.skin ? lib.colour(c.skin) : kWhite);
        EXPECT_EQ(b->state, c.current == 3 ? 1 : 0);
    }
}

TEST_F(ToolButtons, InactiveAndDialogLooks) {
    auto b = toolAt(100, 100);
    auto ev = event();
    struct Case {
        bool inactive, dialog, greyedIcon;
        int state;
        const char* icon;
        const char* skin;  // at (90, 84), above the icon
    } cases[] = {
        {false, false, true, 1, "ico X", "btn tool 1"},
        {true, false, true, 0, "ico X ina", nullptr},
        {false, true, true, 1, "ico X ina", nullptr},  // state-0 skin of a hidden button: not seen
        {false, true, false, 1, "ico X", nullptr},     // no greyed icon: the icon itself
    };
    for (const auto& c : cases) {
        auto t = btnTool::make(responder, "tool", "ico X", true, !c.greyedIcon);
        t->moveTo(100, 100);
        t->inactif = c.inactive;
        t->state = c.state;
        canvas->theDialog = c.dialog ? std::make_shared<uiSprite>() : nullptr;
        freshSurfaces();
        t->draw(ev, viewG, finderG);
        EXPECT_EQ(vpix(100, 100), lib.colour(c.icon));
        EXPECT_EQ(vpix(90, 84), c.skin ? lib.colour(c.skin) : kWhite);
        EXPECT_EQ(t->state, c.state);  // a dialog leaves the state alone
        EXPECT_EQ(t->rollOverX, 100);
    }
    canvas->theDialog = nullptr;
    // An inactive button refuses the press.
    b->inactif = true;
    show({b});
    EXPECT_FALSE(press(100, 100));
    release(100, 100);
    EXPECT_EQ(responder->clicks, 0);
}

TEST_F(ToolButtons, ToolRegistryButtonAndIconOffsetOfTheSurface) {
    auto tool = std::make_shared<uiSprite>();
    auto b = btnTool::makeForTool("ico X", tool, 4, nullptr, "tip");
    EXPECT_EQ(b->toolRepresented, 4);
    EXPECT_EQ(b->rollOverText, "tip");
    EXPECT_TRUE(b->canBeToggled);
    ASSERT_NE(b->icon[1], nullptr);
    EXPECT_EQ(b->resp.lock(), tool);
    b->moveTo(50, 20);
    freshSurfaces();
    auto ctx = bGContext::make();
    ctx->sx = 300;
    viewG->useContext(ctx);
    b->draw(event(), viewG, nullptr);
    EXPECT_EQ(b->rollOverX, 350);
}

}  // namespace
