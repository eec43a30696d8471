// Hit colours: numbering, the registry and its weak hold on sprites.
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "platform/core/Exceptions.h"

namespace {

// Checks the link between sprites and hit colours: active() gives a sprite a colour of its own,
// and clkid2obj leads from that colour back to the sprite. The numbers come from the static
// counter idNextUnique, which is set to 0 before each test so that the expected colours are known.
// The registry must follow the life of the sprites without prolonging it.
class HitColours : public ::testing::Test {
protected:
    void SetUp() override { clkIDmanagement::idNextUnique = 0; }
};

TEST_F(HitColours, NumberedBy11FromB) {
    std::vector<uiSpriteRef> keep;
    std::vector<uint32_t> got;
    for (int i = 0; i < 24; ++i) {
        auto s = std::make_shared<uiSprite>();
        s->active();
        got.push_back(s->CLKID->c.toInt());
        // The sprites must stay alive until the lookups below, because the registry does not hold
        // them. The 24th colour is 24 * 11 = 264, or 0x108.
        keep.push_back(s);
    }
    EXPECT_EQ(got[0], 0x00000Bu);
    EXPECT_EQ(got[1], 0x000016u);
    EXPECT_EQ(got[23], 0x000108u);
    for (auto& s : keep) EXPECT_EQ(clkIDmanagement::clkid2obj(s->CLKID->c), s);
}

TEST_F(HitColours, LastColourThatFitsIsFFFFFB) {
    // 11 * 1525200 is 0xFFFFF0, and one more step gives 0xFFFFFB. Another step would pass
    // 0xFFFFFF.
    clkIDmanagement::idNextUnique = 11 * 1525200;
    EXPECT_EQ(clkIDmanagement::clkidUnique().toInt(), 0xFFFFFBu);
}

TEST_F(HitColours, ActiveTwiceKeepsTheFirstColour) {
    auto s = std::make_shared<uiSprite>();
    s->active();
    auto first = s->CLKID;
    s->active();
    EXPECT_EQ(s->CLKID, first);
    // Still 11: the second call used up no number.
    EXPECT_EQ(clkIDmanagement::idNextUnique, 11);
}

TEST_F(HitColours, UnregisteredColoursFindNothing) {
    EXPECT_EQ(clkIDmanagement::clkid2obj(plat::Color(255, 255, 255)), nullptr);
    EXPECT_EQ(clkIDmanagement::clkid2obj(plat::Color(0, 0, 0)), nullptr);
    // This is the first colour the counter would give, but no sprite has taken it yet.
    EXPECT_EQ(clkIDmanagement::clkid2obj(plat::Color::fromInt(0x000B)), nullptr);
    auto s = std::make_shared<uiSprite>();
    s->active();
    EXPECT_EQ(clkIDmanagement::clkid2obj(plat::Color(255, 255, 255)), nullptr);
}

TEST_F(HitColours, RegistryDoesNotKeepSpritesAlive) {
    std::weak_ptr<uiSprite> watch;
    plat::Color colour;
    size_t before = clkIDmanagement::registeredCount();
    {
        auto s = std::make_shared<uiSprite>();
        s->active();
        colour = s->CLKID->c;
        watch = s;
        EXPECT_EQ(clkIDmanagement::registeredCount(), before + 1);
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(clkIDmanagement::clkid2obj(colour), nullptr);
    // The entry itself is gone, not merely expired.
    EXPECT_EQ(clkIDmanagement::registeredCount(), before);
}

TEST_F(HitColours, ColourOfSpriteBeingDestroyedFindsNothing) {
    // A sprite whose destructor looks itself up, as a hit test during its
    // teardown would.
    struct Probe : uiSprite {
        uiSpriteRef* seen;
        explicit Probe(uiSpriteRef* s) : seen(s) { active(); }
        // This body runs before the base destructor, so CLKID can still be read, but no shared_ptr
        // owns the sprite any more and the lookup must not hand out a new one.
        ~Probe() override { *seen = clkIDmanagement::clkid2obj(CLKID->c); }
    };
    // Starts non-null, so that a null afterwards proves the destructor wrote it.
    uiSpriteRef seen = std::make_shared<uiSprite>();
    std::make_shared<Probe>(&seen).reset();
    EXPECT_EQ(seen, nullptr);
}

// No shared_ptr owns a sprite while its constructor runs, so a registration made there must still
// lead to the owner afterwards.
TEST_F(HitColours, SpriteMadeActiveInItsConstructorIsFound) {
    auto box = BoxSprite::make("a", 0, 0, 1, 1);
    EXPECT_EQ(clkIDmanagement::clkid2obj(box->CLKID->c), box);
}

TEST_F(HitColours, AfterTheLastColourNumberingWrapsPastColoursInUse) {
    clkIDmanagement::idNextUnique = 0;
    auto holder = std::make_shared<uiSprite>();
    holder->active();  // keeps &h00000B
    clkIDmanagement::idNextUnique = clkIDmanagement::kLastColour;
    // Numbering starts again at 0x0B, which holder still has, so the next free colour is 0x16.
    EXPECT_EQ(clkIDmanagement::clkidUnique().toInt(), 0x000016u);
}

TEST_F(HitColours, NeverBlackOrWhiteAndAlwaysAMultipleOf11) {
    for (int i = 0; i < 5000; ++i) {
        uint32_t v = clkIDmanagement::clkidUnique().toInt();
        ASSERT_NE(v, 0u);
        // White is 16777215, which leaves 4 when divided by 11, so steps of 11 from 0 cannot land
        // on it.
        ASSERT_NE(v, 0xFFFFFFu);
        ASSERT_EQ(v % 11, 0u);
    }
}

TEST_F(HitColours, BaseSpriteRefusesPressesKeysAndWheel) {
    auto s = std::make_shared<uiSprite>();
    auto c = openCanvas();
    EXPECT_FALSE(s->mouseDown(c->eventClic));
    EXPECT_FALSE(s->keyDown(c->eventDraw, "a"));
    EXPECT_FALSE(s->mouseWheel(c->eventDraw, 0, 1));
}

TEST_F(HitColours, MustRedrawAsksTheEventsCanvas) {
    auto c = openCanvas();
    auto s = std::make_shared<uiSprite>();
    s->mustRedraw(c->eventDraw, 4);
    EXPECT_TRUE(c->redrawNeeded);
    EXPECT_EQ(c->emptyRefresh, 4);
    // The request goes through the event to its canvas, so an event without one raises, as a null
    // event does.
    auto orphan = uiEvent::make(nullptr);
    EXPECT_THROW(s->mustRedraw(orphan, 1), plat::NilObjectException);
    EXPECT_THROW(s->mustRedraw(nullptr, 1), plat::NilObjectException);
}

}  // namespace
