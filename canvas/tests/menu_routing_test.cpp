// A popup menu driven through the canvas's own input: a menu button in the
// interface layer opens it, the canvas routes the presses, drags, releases,
// moves, keys and ticks that follow.
#include "menu_fixture.h"

namespace {

// A button that opens the anchor's menu under itself from its press handler.
class MenuButton : public BoxSprite {
public:
    MenuButton(const menuAnchorRef& a) : BoxSprite("button", 20, 20, 60, 20, plat::Color(90, 90, 90)), anchor(a) {}
    bool mouseDown(const uiEventRef& ev) override { return anchor->popupShow(ev, x, y + h); }
    menuAnchorRef anchor;
};

// A sprite that counts the presses it is offered.
class MenuPressBox : public BoxSprite {
public:
    using BoxSprite::BoxSprite;
    bool mouseDown(const uiEventRef&) override { return ++presses, true; }
    int presses = 0;
};

// An editor holding the focus that would take every key.
class GreedyEditor : public focusABLE {
public:
    bool focusGetting(const uiEventRef&) override { return true; }
    void focusLoosing(const uiEventRef&) override {}
    bool keyDown(const uiEventRef&, const std::string& key) override { return keys.push_back(key), true; }
    void nextBlinking(const uiEventRef&, bool) override {}
    bool mouseWheel(const uiEventRef&, int32_t, int32_t) override { return false; }
    std::vector<std::string> keys;
};

class MenuRouting : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        ui = uiLayer::make();
        doc = uiLayer::make();
        canvas->theInterface = ui;
        canvas->theDocument = doc;
        button = std::make_shared<MenuButton>(anchor);
        ui->setSpriteVisible(button);
        below = std::make_shared<MenuPressBox>("below", 250, 200, 100, 60, plat::Color(0, 0, 200), &log);
        doc->setSpriteVisible(below);
        fillThree();
        canvas->drawRemote();
    }
    void TearDown() override {
        plat::setInputStateForTesting(nullptr);
        MenuTest::TearDown();
    }
    // 50 ms pass: the canvas ticks (and redraws what asked for it).
    void tick() {
        clockNow += 50'000;
        canvas->nextFrame();
    }
    void setState(bool down, bool shift = false) {
        state.mouseDown = down;
        state.shift = shift;
        plat::setInputStateForTesting(&state);
    }
    bool down(int x, int y) {
        setState(true);
        const bool taken = canvas->MouseDown(x, y);
        tick();
        return taken;
    }
    void dragTo(int x, int y) {
        canvas->MouseDrag(x, y);
        tick();
    }
    void up(int x, int y) {
        setState(false);
        canvas->MouseUp(x, y);
        tick();
    }
    void moveTo(int x, int y) {
        canvas->MouseMove(x, y);
        tick();
    }

    uiLayerRef ui, doc;
    std::shared_ptr<MenuButton> button;
    std::shared_ptr<MenuPressBox> below;
    std::vector<std::string> log;
    plat::InputState state;
};

TEST_F(MenuRouting, ClickOpensAndASecondClickChooses) {
    ASSERT_TRUE(down(30, 30));
    up(30, 30);
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(anchor->menu->outBounds->y(), 40);
    auto [x, y] = middleOf(1);
    moveTo(x, y);
    EXPECT_EQ(anchor->menu->currentSelected, std::dynamic_pointer_cast<menuPopupable>(anchor->items->get(1)));
    auto [x0, y0] = middleOf(0);
    moveTo(x0, y0);  // leave before enter: the highlight follows
    EXPECT_EQ(anchor->menu->currentSelected, std::dynamic_pointer_cast<menuPopupable>(anchor->items->get(0)));
    EXPECT_TRUE(down(x, y));
    up(x, y);
    EXPECT_EQ(owner->choices, std::vector<std::string>{"2"});
    EXPECT_FALSE(isOpen());
}

TEST_F(MenuRouting, PressDraggedOntoAnItemChoosesItAtTheRelease) {
    ASSERT_TRUE(down(30, 30));
    auto [x, y] = middleOf(2);
    dragTo(30, 45);
    dragTo(x, y);
    EXPECT_EQ(anchor->menu->currentSelected, std::dynamic_pointer_cast<menuPopupable>(anchor->items->get(2)));
    up(x, y);
    EXPECT_EQ(owner->choices, std::vector<std::string>{"3"});
    EXPECT_FALSE(isOpen());
}

TEST_F(MenuRouting, StillHoldClosesWithNothingChosen) {
    ASSERT_TRUE(down(30, 30));
    for (int i = 0; i < 70; ++i) tick();  // 3.5 s
    up(30, 30);
    EXPECT_EQ(owner->choices, std::vector<std::string>{"nil"});
    EXPECT_FALSE(isOpen());
}

TEST_F(MenuRouting, ClickOutsideOnlyClosesAndKeysAreSwallowed) {
    below->takesKeys = true;
    auto editor = std::make_shared<GreedyEditor>();
    canvas->activateEditor(move, editor);
    ASSERT_EQ(canvas->theEditor, editor);
    ASSERT_TRUE(down(30, 30));
    up(30, 30);
    ASSERT_TRUE(isOpen());
    log.clear();
    EXPECT_TRUE(canvas->KeyDown("a"));
    // A press on the sprite below the shield: the popup closes, nothing else hears of it.
    EXPECT_FALSE(down(300, 230));
    up(300, 230);
    EXPECT_EQ(owner->choices, std::vector<std::string>{"nil"});
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(below->presses, 0);
    for (const auto& line : log) EXPECT_NE(line.rfind("key", 0), 0u) << line;
    EXPECT_TRUE(editor->keys.empty());
    EXPECT_TRUE(canvas->KeyDown("b"));
    EXPECT_EQ(editor->keys, std::vector<std::string>{"b"});
    // Once closed, the sprite below takes presses again.
    EXPECT_EQ(canvas->locateInFinder(300, 230), below);
}

TEST_F(MenuRouting, MovesWithShiftSaveOneScreenshotPerPopupShown) {
    int shots = 0;
    uiHooks::takeSnapShot = [&](const plat::PictureRef&, int32_t) { ++shots; };
    ASSERT_TRUE(down(30, 30));
    up(30, 30);
    setState(false, true);
    tick();  // the draw event reads Shift
    for (int i = 0; i < 5; ++i) moveTo(40 + i * 3, 60);
    EXPECT_EQ(shots, 1);
    // Closed and opened again: one more.
    popSystem::hidePop(move);
    setState(false);
    tick();
    ASSERT_TRUE(down(30, 30));
    up(30, 30);
    setState(false, true);
    tick();
    moveTo(45, 60);
    moveTo(48, 60);
    EXPECT_EQ(shots, 2);
}

TEST_F(MenuRouting, MouseKeptInABandKeepsScrollingATallMenu) {
    anchor->addStart(nullptr, false);
    for (int i = 0; i < 40; ++i) anchor->addSimple("Item " + std::to_string(i), i);
    ASSERT_TRUE(down(30, 30));
    up(30, 30);
    ASSERT_EQ(anchor->menu->outBounds->y(), 16);
    const double lowest = 300 - 16 - anchor->menu->outBounds->h();
    moveTo(60, 299);  // enters the bottom band, which belongs to the popup
    EXPECT_EQ(canvas->eventOver->sp, anchor->menu);
    EXPECT_EQ(anchor->menu->outBounds->y(), 16);
    moveTo(60, 299);  // each further move there scrolls one step: depth 15, 144 pixels
    EXPECT_EQ(anchor->menu->outBounds->y(), 16 - 144);
    for (int i = 0; i < 10; ++i) moveTo(60, 299);
    EXPECT_EQ(anchor->menu->outBounds->y(), lowest);
    // Back up through the top band, which now belongs to the popup too.
    moveTo(60, 8);
    for (int i = 0; i < 30; ++i) moveTo(60, 8);
    EXPECT_EQ(anchor->menu->outBounds->y(), 16);
}

}  // namespace
