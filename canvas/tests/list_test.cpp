// Sprite lists: membership, order, and walks that the children change.
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "platform/core/Exceptions.h"

namespace {

// Runs a sprite list through three small boxes that share one log, where each draw and tick is
// recorded in the order the list reaches it. SetUp adds a, b and c before each test, so the upper
// bound starts at 2 and the log is empty. The tests change membership directly, or from a callback
// that a box runs in the middle of a walk, and then compare the log with the expected order. Those
// callbacks capture locals and the fixture by reference, so they may run only while the test body
// does.
class Lists : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = openCanvas();
        for (const char* n : {"a", "b", "c"}) boxes.push_back(BoxSprite::make(n, 0, 0, 1, 1, plat::Color(), &log));
        for (auto& b : boxes) list->add(b);
    }
    void drawList() { list->draw(canvas->eventDraw, canvas->BVG, canvas->BFG); }

    uiCanvasRef canvas;
    uiListRef list = uiList::make();
    std::vector<BoxSpriteRef> boxes;
    std::vector<std::string> log;
};

TEST_F(Lists, AddIgnoresAMemberAddBlindlyDoesNot) {
    list->add(boxes[0]);
    EXPECT_EQ(list->uBound(), 2);
    // addBlindly skips the membership check, so a now sits at 0 and 3 and each walk visits it
    // twice.
    list->addBlindly(boxes[0]);
    EXPECT_EQ(list->uBound(), 3);
    drawList();
    list->nextFrame(canvas->eventDraw);
    EXPECT_EQ(boxes[0]->draws, 2);
    EXPECT_EQ(boxes[0]->ticks, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"draw a", "draw b", "draw c", "draw a", "tick a", "tick b", "tick c",
                                             "tick a"}));
}

TEST_F(Lists, LookupsAndBounds) {
    auto stranger = BoxSprite::make("x", 0, 0, 1, 1);
    EXPECT_EQ(list->has(stranger), -1);
    list->remove(stranger);
    EXPECT_EQ(list->uBound(), 2);
    EXPECT_EQ(list->get(-1), nullptr);
    EXPECT_EQ(list->get(3), nullptr);
    EXPECT_EQ(list->get(2), boxes[2]);
    EXPECT_EQ(list->has(boxes[1]), 1);
    // Removal closes the gap: c moves from index 2 to 1.
    list->remove(boxes[1]);
    EXPECT_EQ(list->get(1), boxes[2]);
    EXPECT_THROW(list->add(nullptr), plat::NilObjectException);
    // The blind getter throws beyond the end, where get returns null.
    EXPECT_THROW(list->getBlindly(5), plat::OutOfBoundsException);
}

TEST_F(Lists, EmptyList) {
    list->removeAll();
    EXPECT_EQ(list->uBound(), -1);
    EXPECT_EQ(list->get(0), nullptr);
    drawList();
    list->nextFrame(canvas->eventDraw);
    EXPECT_TRUE(log.empty());
}

TEST_F(Lists, InsertRemoveAllButBecomes) {
    auto x = BoxSprite::make("x", 0, 0, 1, 1);
    auto y = BoxSprite::make("y", 0, 0, 1, 1);
    list->insert(0, x);
    EXPECT_EQ(list->get(0), x);
    // An index past the end appends: x a b c becomes x a b c y.
    list->insert(99, y);
    EXPECT_EQ(list->get(list->uBound()), y);
    // Overwrites a and gives x y b c y, so removing index 0 leaves y in front.
    list->replaceBlindly(1, y);
    EXPECT_EQ(list->get(1), y);
    list->removeBlindly(0);
    EXPECT_EQ(list->get(0), y);

    auto other = uiList::make();
    other->add(x);
    list->becomes(other);
    ASSERT_EQ(list->uBound(), 0);
    EXPECT_EQ(list->get(0), x);
    list->becomes(uiList::make());
    EXPECT_EQ(list->uBound(), -1);

    auto stranger = BoxSprite::make("s", 0, 0, 1, 1);
    // The argument need not be a member: the empty list ends up holding it alone.
    list->removeAllBut(stranger);
    ASSERT_EQ(list->uBound(), 0);
    EXPECT_EQ(list->get(0), stranger);
}

// A child that changes its own list during the walk.
TEST_F(Lists, WalkSurvivesAChildRemovingItsSiblings) {
    boxes[0]->onTick = [&](const uiEventRef&) {
        list->remove(boxes[1]);
        list->remove(boxes[2]);
    };
    list->nextFrame(canvas->eventDraw);
    // The bound shrinks from 2 to 0 during the first tick, so the walk can't rely on a count taken
    // at its start.
    EXPECT_EQ(log, (std::vector<std::string>{"tick a"}));
    EXPECT_EQ(list->uBound(), 0);
}

TEST_F(Lists, WalkSurvivesAChildRemovingItselfOrEmptyingTheList) {
    uiSprite* b = boxes[1].get();
    // The raw pointer keeps the box from owning itself through its own callback, which would stop
    // the weak pointer from expiring.
    boxes[1]->onDraw = [&, b](const uiEventRef&) { list->remove(b->shared_from_this()); };
    std::weak_ptr<uiSprite> watch = boxes[1];
    boxes[1].reset();  // only the list holds it now
    drawList();
    EXPECT_EQ(log, (std::vector<std::string>{"draw a", "draw b", "draw c"}));
    EXPECT_TRUE(watch.expired());

    log.clear();
    boxes[0]->onDraw = [&](const uiEventRef&) { list->removeAll(); };
    drawList();
    EXPECT_EQ(log, (std::vector<std::string>{"draw a"}));
}

TEST_F(Lists, WalkReachesChildrenAddedDuringIt) {
    auto late = BoxSprite::make("late", 0, 0, 1, 1, plat::Color(), &log);
    auto early = BoxSprite::make("early", 0, 0, 1, 1, plat::Color(), &log);
    boxes[1]->onTick = [&](const uiEventRef&) {
        list->add(late);
        // The list becomes early a b c late. Although b has moved from 1 to 2, the walk goes on to
        // c without repeating b, and early lies behind it.
        list->insert(0, early);
    };
    list->nextFrame(canvas->eventDraw);
    EXPECT_EQ(log, (std::vector<std::string>{"tick a", "tick b", "tick c", "tick late"}));
}

TEST_F(Lists, ListIsNotFoundUnderTheMouseButItsChildrenAre) {
    canvas->theDocument = uiLayer::make();
    auto box = BoxSprite::make("box", 10, 10, 20, 20);
    list->removeAll();
    list->add(box);
    canvas->theDocument->setSpriteVisible(list);
    canvas->drawRemote();
    EXPECT_EQ(canvas->locateInFinder(15, 15), box);
    EXPECT_EQ(list->CLKID, nullptr);
}

}  // namespace
