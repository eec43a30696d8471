// The help character on the zone panel: its pictures, its toggle, the Help
// menu, and help refused over another dialog.
#include "BubbleTestSupport.h"

using namespace helptest;

// Drives the help character in a story through the ways of opening help: a click on it, the Help
// menu and a direct call of help. They share one bubble, which is the canvas's dialog while shown,
// and the character's talking flag must agree with that. Because one dialog slot serves the bubble
// and other dialogs alike, help gives way when something else holds it.
class HelpCharacter : public BubbleFixture {};

TEST_F(HelpCharacter, StandsLastOnThePanelAndTalksTwoPixelsHigher) {
    auto d = story();
    auto h = helperOf(d);
    ASSERT_TRUE(h);
    EXPECT_EQ(d->funkyGroup->spList.back(), h);
    ASSERT_TRUE(h->icon[0]->pic && h->icon[1]->pic);
    EXPECT_EQ(h->width, h->icon[0]->width());
    EXPECT_EQ(h->height, h->icon[0]->height());
    // Equal heights are required first, so that the difference in top below means a shift of the
    // whole picture and not a taller one.
    ASSERT_EQ(h->icon[0]->height(), h->icon[1]->height());
    EXPECT_EQ(h->icon[1]->top(), h->icon[0]->top() - 2);
    EXPECT_EQ(h->icon[0]->left(), h->icon[1]->left());
}

TEST_F(HelpCharacter, AClickTogglesEvenReleasedElsewhereAndNeverMoves) {
    auto d = story();
    auto h = helperOf(d);
    redraw(d);
    const auto on = characterCentre(d);
    // The resting position is noted before any click, so that each case is held against the start
    // and a small drift cannot add up unseen.
    const int32_t left = h->icon[0]->left(), top = h->icon[0]->top();
    struct Case {
        const char* name;
        std::pair<int32_t, int32_t> up;
        bool talking;
    };
    // The cases run on one character, each starting from the state the last one left, so their
    // order matters: the flag goes true, false, true, false. Only the release point varies; the
    // press is on the character each time.
    const std::vector<Case> cases = {
        {"released on it", on, true},
        {"a second click closes", on, false},
        {"released elsewhere", {5, 5}, true},
        {"dragged away and released", {on.first - 200, on.second - 300}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d->theCanvas()->MouseDown(on.first, on.second);
        // The drag goes through the midpoint, so a release 200 left and 300 up first passes 100
        // left and 150 up.
        d->theCanvas()->MouseDrag((on.first + c.up.first) / 2, (on.second + c.up.second) / 2);
        d->theCanvas()->MouseUp(c.up.first, c.up.second);
        EXPECT_EQ(h->talking, c.talking);
        EXPECT_EQ(d->theCanvas()->theDialog == h->bulle, c.talking);
        EXPECT_EQ(h->icon[0]->left(), left);
        EXPECT_EQ(h->icon[0]->top(), top);
        redraw(d);
    }
}

TEST_F(HelpCharacter, TheHelpMenuOpensItsPagesInTheSameBubble) {
    auto d = story();
    auto* w = window(d);
    // Runs a menu item as the window would, by its name, and requires the handler to report it as
    // handled. A failed assertion here leaves only the lambda.
    auto pick = [&](const std::string& item) {
        const plat::MenuHandler* handler = w->menuHandlers().find(item);
        ASSERT_NE(handler, nullptr) << item;
        EXPECT_TRUE((*handler)(-1));
    };
    pick("helpAskIndex");
    EXPECT_EQ(bubbleOf(d)->helpPage, "I00");
    pick("helpAskPDFlist");
    EXPECT_EQ(bubbleOf(d)->helpPage, "PI-0");
    // Two pages opened give one step back: I00 was put there by PI-0, while opening I00 from a
    // closed bubble added nothing.
    EXPECT_EQ(bubbleOf(d)->backStack.size(), 1u);
    pick("HelpAskTip");  // the writing schedule with nothing edited
    EXPECT_EQ(bubbleOf(d)->helpPage, "C0-03");
    EXPECT_TRUE(helperOf(d)->talking);
}

TEST_F(HelpCharacter, HelpIsRefusedWhileAnotherDialogIsShown) {
    auto d = story();
    auto canvas = d->theCanvas();
    auto other = std::make_shared<uiSprite>();
    canvas->showDialog(other);
    d->help(drawEvent(d), "I00");
    // The refusal leaves no trace: the other dialog stays, the character is silent and the bubble
    // has no page.
    EXPECT_EQ(canvas->theDialog, other);
    EXPECT_FALSE(helperOf(d)->talking);
    EXPECT_EQ(bubbleOf(d)->helpPage, "");
    // The window greys its Help items under another dialog only; the open
    // bubble leaves them on.
    struct Items : menuItemsABLE {
        // A name the window never sets reads as false here, so the enabled cases need an explicit
        // true.
        std::map<std::string, bool> enabled;
        void setEnabled(const std::string& n, bool e) override { enabled[n] = e; }
        void setChecked(const std::string&, bool) override {}
        void setText(const std::string&, const std::string&) override {}
    };
    for (const char* shown : {"another dialog", "none", "the bubble"}) {
        SCOPED_TRACE(shown);
        const bool refused = std::string(shown) == "another dialog";
        // Passing nullptr empties the dialog slot, without which the help call for the bubble
        // would be refused again.
        canvas->showDialog(refused ? other : nullptr);
        if (std::string(shown) == "the bubble") d->help(drawEvent(d), "I00");
        Items items;
        window(d)->enableMenuItems(items);
        for (const char* item : {"HelpAskTip", "helpAskIndex", "helpAskPDFlist"})
            EXPECT_EQ(items.enabled[item], !refused) << item;
    }
    // Holds because the bubble is the last of the three cases and is still open.
    EXPECT_TRUE(helperOf(d)->talking);
}
