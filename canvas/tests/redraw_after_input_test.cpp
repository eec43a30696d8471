// A redraw asked by an input event is drawn as soon as its handler ends,
// through the control's real events; the frame tick keeps the rest.
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "testkit/TestSupport.h"

namespace {

// A dialog that turns blue on every key and asks for `count` redraws.
class KeyBox : public BoxSprite {
public:
    using BoxSprite::BoxSprite;
    int32_t count = 0;
    bool keyDown(const uiEventRef& ev, const std::string&) override {
        colour = plat::Color(0, 0, 200);
        mustRedraw(ev, count);
        return true;
    }
};

class RedrawAfterInput : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = openCanvas();
        box = std::make_shared<KeyBox>("box", 10, 10, 40, 30, plat::Color(200, 0, 0));
        canvas->showDialog(box);
        canvas->drawRemote();
        box->draws = 0;
    }
    uiCanvasRef canvas;
    std::shared_ptr<KeyBox> box;
};

TEST_F(RedrawAfterInput, AKeysRedrawIsDrawnWhenItsHandlerEndsNotAtTheTick) {
    plat::testing::typeKeyOnCanvas(*canvas, 'a', {});
    EXPECT_EQ(box->draws, 1);
    EXPECT_FALSE(canvas->redrawNeeded);
    EXPECT_EQ(viewPixel(canvas, 20, 20), plat::Color(0, 0, 200));
    // The tick that follows has nothing more to draw.
    canvas->nextFrame();
    EXPECT_EQ(box->draws, 1);
}

// A request for several tick redraws (an animation) keeps its ticks: the
// redraw at the key's end is one made in between.
TEST_F(RedrawAfterInput, ACountOfTickRedrawsStaysTheTicks) {
    box->count = 2;
    plat::testing::typeKeyOnCanvas(*canvas, 'a', {});
    EXPECT_EQ(box->draws, 1);
    for (int i = 0; i < 3; ++i) canvas->nextFrame();
    EXPECT_EQ(box->draws, 3);
}

// An asleep canvas (a platform dialog up) draws nothing after the key
// either: a key wakes it, and then it draws.
TEST_F(RedrawAfterInput, NothingIsDrawnWhileTheCanvasSleeps) {
    canvas->sleep();
    canvas->redrawNeeded = true;
    canvas->InputHandled();
    EXPECT_EQ(box->draws, 0);
    plat::testing::typeKeyOnCanvas(*canvas, 'a', {});
    EXPECT_EQ(box->draws, 1);
}

}  // namespace
