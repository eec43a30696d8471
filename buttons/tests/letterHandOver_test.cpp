// Letter circles (their hit areas, zoom and release-anywhere click) and
// hand-over zones (the press rewritten to the tool).
#include "buttonsFixture.h"

#include "buttons/btnHandOverToTool.h"
#include "buttons/btnLiCircle.h"

namespace {
using namespace buttonsTest;

// An owner that records the clicks of its buttons and paints their hit areas.
class Owner : public uiSprite {
public:
    std::vector<std::pair<uiSpriteRef, bool>> clicks;  // sender, value was nil
    btnLiCircleRef button;
    double x = 100, y = 50;
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override {
        if (button) button->drawAt(ev, view, finder, x, y);
    }
    void action(const uiEventRef&, const uiSpriteRef& sender, const plat::Variant& value) override {
        clicks.push_back({sender, value.isNil()});
    }
};

class Letters : public Bench {};

TEST_F(Letters, HitAreasAtRestAndPressedAndTheLetterSize) {
    auto b = btnLiCircle::make(nullptr, 3, 14, "i");
    EXPECT_EQ(b->textSize, 10);
    EXPECT_FALSE(b->isRound);
    EXPECT_EQ(b->lequel, 3);
    struct Case {
        bool down;
        int from, to;  // the hit square's first and last pixel on both axes, from (100, 50)
    } cases[] = {{false, -9, 8}, {true, -10, 9}};
    for (const auto& c : cases) {
        b->isDown = c.down;
        freshSurfaces();
        b->drawAt(event(), viewG, finderG, 100, 50);
        EXPECT_EQ(fpix(100 + c.from, 50 + c.from), b->CLKID->c);
        EXPECT_EQ(fpix(100 + c.to, 50 + c.to), b->CLKID->c);
        EXPECT_EQ(fpix(100 + c.from - 1, 50), kWhite);
        EXPECT_EQ(fpix(100 + c.to + 1, 50), kWhite);
    }
    // The shape covers (93, 43) to (107, 57): a square outline in black.
    b->isDown = false;
    freshSurfaces();
    b->drawAt(event(), viewG, finderG, 100, 50);
    EXPECT_EQ(vpix(93, 50), plat::Color(0, 0, 0));
    EXPECT_EQ(vpix(93, 44), plat::Color(0, 0, 0));  // a corner of the square, not of a disc
    // Inactive: drawn the same, no hit area.
    b->inactif = true;
    freshSurfaces();
    b->drawAt(event(), viewG, finderG, 100, 50);
    EXPECT_EQ(fpix(100, 50), kWhite);
    EXPECT_EQ(vpix(93, 50), plat::Color(0, 0, 0));
}

TEST_F(Letters, AtZoomTwoItIsTwiceAsLarge) {
    auto b = btnLiCircle::make(nullptr, 1, 14, "t");
    freshSurfaces();
    auto zoom = bGContext::make();
    zoom->z = 2;
    viewG->useContext(zoom);
    finderG->useContext(zoom);
    b->drawAt(event(), viewG, finderG, 100, 50);
    // 28 pixels across from 186; the hit area 2 units (4 pixels) beyond.
    EXPECT_EQ(vpix(186, 100), plat::Color(0, 0, 0));
    EXPECT_EQ(vpix(213, 100), plat::Color(0, 0, 0));
    EXPECT_EQ(fpix(182, 100), b->CLKID->c);
    EXPECT_EQ(fpix(181, 100), kWhite);
    int ink = 0;
    for (int x = 190; x < 210; ++x)
        for (int y = 86; y < 114; ++y)
            if (vpix(x, y).r < 100) ++ink;
    EXPECT_GT(ink, 20);  // the letter, at size 20
}

TEST_F(Letters, AReleaseAnywhereFiresTheOwnerWithThePressEvent) {
    auto owner = std::make_shared<Owner>();
    owner->button = btnLiCircle::make(owner, 1, 14, "a");
    owner->button->underlined = true;
    show({owner});
    ASSERT_TRUE(press(100, 50));
    EXPECT_TRUE(owner->button->isDown);
    drag(500, 500);
    release(500, 500);
    EXPECT_FALSE(owner->button->isDown);
    ASSERT_EQ(owner->clicks.size(), 1u);
    EXPECT_EQ(owner->clicks[0].first, owner->button);
    EXPECT_TRUE(owner->clicks[0].second);
    // The underline bar is in the fill colour: white by default.
    EXPECT_EQ(canvas->bufferView->Graphics()->Pixel(100, 60), kWhite);
    owner->button->inactif = true;
    canvas->drawRemote();
    pause();
    EXPECT_FALSE(press(100, 50));  // nothing to hit there now
    release(100, 50);
    EXPECT_EQ(owner->clicks.size(), 1u);
}

class Tool : public uiSprite {
public:
    bool takes = true;
    std::vector<std::string> log;
    bool mouseDown(const uiEventRef& ev) override {
        log.push_back("down");
        pressedSprite = ev->sp;  // weak: the note holds the zone, which holds the tool
        return takes;
    }
    void mouseDrag(const uiEventRef& p, const uiEventRef&) override { log.push_back(p->sp == pressedSprite.lock() ? "drag" : "drag?"); }
    void mouseUp(const uiEventRef& p, const uiEventRef&) override { log.push_back(p->sp == pressedSprite.lock() ? "up" : "up?"); }
    std::weak_ptr<uiSprite> pressedSprite;
};

// A note-like object: its frame is the hand-over zone, its middle its own.
class Framed : public uiSprite {
public:
    btnHandOverToToolRef zone;
    int ownPresses = 0;
    Framed() { active(); }
    void draw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef& finder) override {
        view->setForeColor(plat::Color(250, 230, 120));
        view->fillRect(100, 100, 200, 100);
        if (!finder) return;
        finder->setForeColor(zone->CLKID->c);
        finder->fillRect(100, 100, 200, 100);
        finder->setForeColor(CLKID->c);
        finder->fillRect(140, 130, 120, 40);
    }
    bool mouseDown(const uiEventRef&) override {
        ++ownPresses;
        return true;
    }
};

TEST_F(Letters, HandOverZoneGivesTheWholeGestureToTheTool) {
    auto tool = std::make_shared<Tool>();
    auto note = std::make_shared<Framed>();
    note->zone = btnHandOverToTool::make(note, tool);
    show({note});
    ASSERT_TRUE(press(110, 110));
    EXPECT_EQ(tool->pressedSprite.lock(), note);  // the object as the sprite pressed
    drag(120, 120);
    release(130, 130);
    EXPECT_EQ(tool->log, (std::vector<std::string>{"down", "drag", "up"}));
    EXPECT_EQ(note->ownPresses, 0);
    // Where the owner painted its own colour over the zone, the press is its own.
    pause();
    click(200, 150);
    EXPECT_EQ(note->ownPresses, 1);
    EXPECT_EQ(tool->log.size(), 3u);
    // A refused press reaches nobody else.
    tool->takes = false;
    pause();
    EXPECT_FALSE(press(110, 110));
    release(110, 110);
    EXPECT_EQ(note->ownPresses, 1);
    EXPECT_TRUE(view->calls.empty());
    // Entering shows the arrow, whatever cursor was up.
    auto arrow = plat::MouseCursor::standard(plat::MouseCursor::Shape::Arrow);
    uiHooks::arrowCursor = [arrow] { return arrow; };
    canvas->cursor(plat::MouseCursor::pointingFinger());
    note->zone->mouseEnter(event());
    EXPECT_EQ(canvas->lastCursor, arrow);
    uiHooks::arrowCursor = nullptr;
    EXPECT_THROW(btnHandOverToTool::make(note, nullptr), plat::NilObjectException);
}

}  // namespace
