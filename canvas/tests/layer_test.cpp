// Layers: slots, keys, the layer's own transform, printing and the picture cache.
#include <gtest/gtest.h>

#include "canvas_fixture.h"

namespace {

// Draws boxes through a layer set as the canvas's document and checks the result in three ways:
// pixels of the view, sprites found in the hit picture, and a log of the calls the boxes received.
// Most tests draw with drawRemote; some call the layer's draw or print directly to choose the
// surfaces themselves. The later tests turn on the layer's picture cache and count how often the
// content is really drawn. The counting subclass lets the printing test show that no resize hook
// ran.
class CountingLayer : public uiLayer {
public:
    int resized = 0;
    void adjustResized(const uiEventRef&) override { ++resized; }
};

class Layers : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = openCanvas(100, 80);
        layer = std::make_shared<CountingLayer>();
        canvas->theDocument = layer;
        // The boxes cover 10..40 and 20..50 on both axes, so (25, 25) lies in both and (12, 12)
        // only in the back one.
        back = BoxSprite::make("back", 10, 10, 30, 30, plat::Color(0, 0, 200), &log);
        front = BoxSprite::make("front", 20, 20, 30, 30, plat::Color(0, 200, 0), &log);
    }
    uiCanvasRef canvas;
    std::shared_ptr<CountingLayer> layer;
    BoxSpriteRef back, front;
    std::vector<std::string> log;
};

TEST_F(Layers, SlotsDrawBackToFrontAndTakeKeysFrontToBack) {
    layer->setSpriteVisible(0, back);
    layer->setSpriteVisible(2, front);
    canvas->drawRemote();
    EXPECT_EQ(log, (std::vector<std::string>{"draw back", "draw front"}));
    EXPECT_EQ(viewPixel(canvas, 25, 25), plat::Color(0, 200, 0));
    EXPECT_EQ(canvas->locateInFinder(25, 25), front);
    EXPECT_EQ(canvas->locateInFinder(12, 12), back);

    log.clear();
    EXPECT_FALSE(layer->keyDown(canvas->eventDraw, "k"));
    // Keys go to the front slot first and move on only while they are refused; the layer returns
    // false when nobody takes them. Ticks below run the other way, back to front.
    EXPECT_EQ(log, (std::vector<std::string>{"key front k", "key back k"}));
    log.clear();
    front->takesKeys = true;
    EXPECT_TRUE(layer->keyDown(canvas->eventDraw, "k"));
    EXPECT_EQ(log, (std::vector<std::string>{"key front k"}));

    log.clear();
    layer->nextFrame(canvas->eventDraw);
    EXPECT_EQ(log, (std::vector<std::string>{"tick back", "tick front"}));
    EXPECT_FALSE(uiLayer::make()->keyDown(canvas->eventDraw, "k"));
}

TEST_F(Layers, SlotNumbersAreClamped) {
    struct Case {
        int slot;
        size_t lands;
    };
    // There are three slots, 0 to 2: 7 lands in 2 and -3 in 0. Reading with the same number is
    // clamped the same way.
    for (Case c : {Case{7, 2}, Case{-3, 0}, Case{1, 1}, Case{2, 2}}) {
        auto l = uiLayer::make();
        l->setSpriteVisible(c.slot, back);
        EXPECT_EQ(l->spriteContent[c.lands], back) << c.slot;
        EXPECT_EQ(l->spriteVisible(c.slot), back);
    }
    auto l = uiLayer::make();
    // Without a number the sprite goes to slot 1, the middle one.
    l->setSpriteVisible(front);
    EXPECT_EQ(l->spriteVisible(), front);
    EXPECT_EQ(l->spriteContent[1], front);
}

TEST_F(Layers, NeverFoundUnderTheMouse) {
    layer->active();
    // Even after active() a layer has no hit colour, so its empty area finds nothing.
    EXPECT_EQ(layer->CLKID, nullptr);
    canvas->drawRemote();
    EXPECT_EQ(canvas->locateInFinder(50, 50), nullptr);
}

TEST_F(Layers, OwnTransformReplacesTheSurfacesTransform) {
    layer->ctx = bGContext::make();
    layer->ctx->z = 2;
    layer->ctx->sx = 5;
    layer->setSpriteVisible(back);  // world 10..40 -> pixels 25..85
    // The layer is drawn directly below, not by drawRemote, so the canvas's pictures are brought
    // up to size first.
    canvas->checkWindowResize();
    auto surfaceTransform = bGContext::make();
    surfaceTransform->sx = 1000;  // must not combine with the layer's
    auto view = bGraphics::make();
    view->use(canvas->bufferView, surfaceTransform);
    layer->draw(canvas->eventDraw, view, canvas->BFG);
    EXPECT_EQ(back->lastViewContext, layer->ctx);
    // Pixel is world times 2 plus the offset: the left edge is 10 * 2 + 5 = 25 and the top is 10 *
    // 2 = 20. So x 26 is inside the box and x 24 just outside.
    EXPECT_EQ(viewPixel(canvas, 26, 22), plat::Color(0, 0, 200));
    EXPECT_EQ(viewPixel(canvas, 24, 22), kWhite);
    EXPECT_EQ(layer->width, 100);
    EXPECT_EQ(layer->height, 80);

    layer->scrollTo(canvas->eventDraw, -3, 4, false);
    // The offset is replaced, not added to: 5 becomes -3.
    EXPECT_EQ(layer->ctx->sx, -3);
    EXPECT_EQ(layer->ctx->sy, 4);
    uiLayer::make()->scrollTo(canvas->eventDraw, 1, 1, false);  // no transform: nothing
}

TEST_F(Layers, FloatingSpriteDrawsOverTheContentInTheLayersTransform) {
    layer->setSpriteVisible(back);
    layer->spriteFlotting = front;
    canvas->drawRemote();
    EXPECT_EQ(log, (std::vector<std::string>{"draw back", "draw front"}));
    // The floating sprite gets the layer's own surface, and so its transform. It is drawn after
    // the slots but gets no tick.
    EXPECT_EQ(front->lastView, layer->BVG);
    log.clear();
    layer->nextFrame(canvas->eventDraw);
    EXPECT_EQ(log, (std::vector<std::string>{"tick back"}));
}

TEST_F(Layers, PrintDrawsTheSlotsOnlyWithoutTransformOrHooks) {
    layer->ctx = bGContext::make();
    layer->ctx->z = 3;
    layer->setSpriteVisible(back);
    layer->spriteFlotting = front;
    auto page = bGraphics::make();
    page->forPrinting = true;
    layer->print(canvas->eventDraw, page);
    EXPECT_EQ(log, (std::vector<std::string>{"draw back"}));
    // The box receives the page itself, not the layer's surface, so the zoom of 3 does not apply.
    EXPECT_EQ(back->lastView, page);
    EXPECT_EQ(back->lastFinder, nullptr);
    log.clear();
    // Drawing on a page marked for printing behaves like print: the hit surface passed in does not
    // reach the box, and the floating sprite is left out.
    layer->draw(canvas->eventDraw, page, canvas->BFG);
    EXPECT_EQ(log, (std::vector<std::string>{"draw back"}));
    EXPECT_EQ(back->lastFinder, nullptr);
    EXPECT_EQ(layer->resized, 0);
}

TEST_F(Layers, WithoutHitSurfaceContentPaintsNoHitArea) {
    layer->setSpriteVisible(back);
    canvas->checkWindowResize();
    // Wipes the hit picture first, so that any hit area painted by the draw would show against
    // white.
    canvas->bufferFinder->Graphics()->ClearRect(0, 0, 100, 80);
    layer->draw(canvas->eventDraw, canvas->BVG, nullptr);
    EXPECT_EQ(finderPixel(canvas, 20, 20), kWhite);
    EXPECT_EQ(viewPixel(canvas, 20, 20), plat::Color(0, 0, 200));
}

TEST_F(Layers, CacheDrawsContentOnceAndCopiesItAfter) {
    layer->setSpriteVisible(back);
    layer->cached(true);
    canvas->drawRemote();
    // Counts draws of the content. It must stay at 1 while frames are served from the cache, and
    // the hit picture must be copied along with the view or the box could no longer be found.
    EXPECT_EQ(back->draws, 1);
    ASSERT_NE(layer->bufferView, nullptr);
    auto cachePicture = layer->bufferView;
    EXPECT_EQ(viewPixel(canvas, 20, 20), plat::Color(0, 0, 200));
    EXPECT_EQ(canvas->locateInFinder(20, 20), back);

    canvas->drawRemote();  // no request: the same pictures are copied again
    EXPECT_EQ(back->draws, 1);
    EXPECT_EQ(layer->bufferView, cachePicture);
    EXPECT_EQ(viewPixel(canvas, 20, 20), plat::Color(0, 0, 200));
    EXPECT_EQ(canvas->locateInFinder(20, 20), back);

    back->x = 50;  // moved: a stale cache must not keep the old place
    // Without a request the cache would be copied again, as in the frame before. The request makes
    // the content draw anew, so (20, 20) is empty and the box is found at its new place, 50..80.
    layer->mustRedraw(canvas->eventDraw, 1);
    canvas->drawRemote();
    EXPECT_EQ(back->draws, 2);
    EXPECT_EQ(viewPixel(canvas, 20, 20), kWhite);
    EXPECT_EQ(canvas->locateInFinder(20, 20), nullptr);
    EXPECT_EQ(canvas->locateInFinder(55, 20), back);
}

TEST_F(Layers, CacheHitPictureLetsLowerLayersBeFound) {
    auto lower = BoxSprite::make("lower", 60, 40, 20, 20);
    auto docLayer = uiLayer::make();
    docLayer->setSpriteVisible(lower);
    canvas->theDocument = docLayer;
    canvas->theInterface = layer;
    layer->setSpriteVisible(back);
    layer->cached(true);
    canvas->drawRemote();
    // The cached interface layer lies over the document. Where it has no hit area its copy must
    // leave the hit picture below alone, or the lower box would be wiped out.
    EXPECT_EQ(canvas->locateInFinder(70, 50), lower);
    EXPECT_EQ(canvas->locateInFinder(20, 20), back);
}

TEST_F(Layers, CacheIsRemadeAfterACanvasResize) {
    layer->setSpriteVisible(back);
    layer->cached(true);
    canvas->drawRemote();
    auto first = layer->bufferView;
    canvas->setSize(150, 90);
    canvas->drawRemote();
    EXPECT_NE(layer->bufferView, first);
    EXPECT_EQ(layer->bufferView->Width(), 150);
    EXPECT_EQ(layer->bufferView->Height(), 90);
    // The test asks for no redraw itself; the new size is enough to remake the cache and draw the
    // content again.
    EXPECT_EQ(back->draws, 2);
}

TEST_F(Layers, FailedCachePictureFallsBackForGood) {
    // One pixel wider than a picture may be, so the cache picture cannot be made.
    auto huge = openCanvas(plat::Picture::kMaxSide + 1, 10);
    auto l = uiLayer::make();
    auto box = BoxSprite::make("b", 0, 0, 5, 5);
    l->setSpriteVisible(box);
    l->cached(true);
    auto view = bGraphics::make();
    l->draw(huge->eventDraw, view, nullptr);
    EXPECT_TRUE(l->lowMem);
    EXPECT_FALSE(l->privateCached);
    EXPECT_EQ(box->draws, 1);  // the frame was drawn without the cache
    // lowMem stays set, so a later request for the cache is refused.
    l->cached(true);
    EXPECT_FALSE(l->privateCached);
}

TEST_F(Layers, CachedOffDropsThePictures) {
    layer->cached(true);
    canvas->drawRemote();
    ASSERT_NE(layer->bufferView, nullptr);
    layer->cached(false);
    EXPECT_EQ(layer->bufferView, nullptr);
    EXPECT_EQ(layer->bufferFinder, nullptr);
    // The cached pictures are gone, so the layer asks for a redraw to have its content drawn
    // again.
    EXPECT_TRUE(layer->redrawNeeded);
}

}  // namespace
