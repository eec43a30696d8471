// What a text editor on a shown window sends to the screen: a caret's blink
// its caret's few pixels, a typed letter the part of its line that changed,
// drawn as soon as the key's handler ends, without waiting for a tick.
#include "editor_fixture.h"
#include "platform/gui/Window.h"
#include "testkit/TestSupport.h"

using namespace edtest;

namespace {

class ScreenPush : public EditorCanvas {
public:
    static constexpr int kW = 420, kH = 220;
    void SetUp() override {
        EditorCanvas::SetUp();
        window = std::make_unique<plat::Window>("push", kW, kH);
        canvas = uiCanvas::make(window.get());
        // The test runs the ticks itself.
        canvas->beacon->caller = nullptr;
        canvas->theDocument = uiLayer::make();
        canvas->theInterface = uiLayer::make();
        canvas->theInterface->setSpriteVisible(0, list);
        window->show();
        settle();
    }
    void TearDown() override {
        EditorCanvas::TearDown();
        canvas.reset();
        window.reset();
    }
    void settle() {
        for (int i = 0; i < 4; ++i) plat::testing::runEventLoopFor(5);
    }
    uint64_t sent() { return canvas->pixelsSentToScreen(); }

    std::unique_ptr<plat::Window> window;
};

TEST_F(ScreenPush, ABlinkSendsTheCaretAndALetterItsLine) {
    auto e = show(plainText({"say hello world", "a second line"}, 0));
    clickAt(e, 5);
    canvas->drawRemote();
    settle();
    const uint64_t whole = uint64_t(canvas->Width()) * uint64_t(canvas->Height());
    ASSERT_GT(whole, 0u);

    // Ticks until the caret changes phase: only that tick sends anything,
    // and only about the caret's own rectangle.
    uint64_t before = sent();
    const bool was = e->blinkVisible;
    for (int i = 0; i < 10 && e->blinkVisible == was; ++i) canvas->nextFrame();
    ASSERT_NE(e->blinkVisible, was);
    settle();
    const uint64_t blink = sent() - before;
    EXPECT_GT(blink, 0u);
    EXPECT_LE(blink, 4u * 24u) << "a caret is a few pixels wide and a line high";

    // A whole redraw that changes nothing sends nothing.
    before = sent();
    canvas->drawRemote();
    settle();
    EXPECT_EQ(sent() - before, 0u);

    // A letter typed on the control: drawn when the key's handler ends,
    // and only its line goes out.
    before = sent();
    plat::testing::typeKeyOnCanvas(*canvas, 'x', {});
    EXPECT_EQ(e->text().substr(0, 16), "say xhello world");
    EXPECT_FALSE(canvas->redrawNeeded);
    settle();
    const uint64_t letter = sent() - before;
    EXPECT_GT(letter, 0u);
    EXPECT_LT(letter, whole / 10) << "one line of the text, not the window";
}

// Counts its drawings; when it covers, it fills its rectangle over what
// was drawn before it.
class CountingSprite : public uiSprite {
public:
    int draws = 0;
    bool covers = false;
    double x = 0, y = 0, w = 0, h = 0;
    void draw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef&) override {
        ++draws;
        if (covers && view) {
            view->setForeColor(plat::Color(30, 140, 60));
            view->fillRect(x, y, w, h);
        }
    }
};

struct BlinkCase {
    const char* name;
    bool covered;  // a sprite drawn over the caret after the editor
};

TEST_F(ScreenPush, ABlinkRedrawsNothingUnlessSomethingLiesOverTheCaret) {
    const BlinkCase cases[] = {{"nothing over the caret", false}, {"a sprite over the caret", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = show(plainText({"say hello world", "a second line"}, 0));
        auto over = std::make_shared<CountingSprite>();
        list->add(over);
        now += 5'000'000;  // a click of its own, not the second of a double one
        clickAt(e, 5);
        // Over the caret's place, once the caret is there.
        const Pixel p = at(e, 5);
        over->covers = c.covered;
        over->x = p.x - 8;
        over->y = p.y - 16;
        over->w = 16;
        over->h = 32;
        canvas->drawRemote();
        settle();
        EXPECT_EQ(canvas->caretBandKept(), !c.covered);
        const int drawn = over->draws;
        const bool was = e->blinkVisible;
        for (int i = 0; i < 10 && e->blinkVisible == was; ++i) canvas->nextFrame();
        ASSERT_NE(e->blinkVisible, was);
        settle();
        EXPECT_EQ(over->draws - drawn, c.covered ? 1 : 0) << "a blink draws nothing else";
        // The picture as a whole redraw makes it.
        auto picture = [&] {
            std::vector<uint32_t> px;
            auto g = canvas->bufferView->Graphics();
            for (int32_t y = 0; y < canvas->bufferView->Height(); ++y)
                for (int32_t x = 0; x < 120; ++x) {
                    const plat::Color k = g->Pixel(x, y);
                    px.push_back(uint32_t(k.r) << 16 | uint32_t(k.g) << 8 | k.b);
                }
            return px;
        };
        const std::vector<uint32_t> blinked = picture();
        canvas->drawRemote();
        EXPECT_EQ(blinked, picture());
        list->remove(over);
        list->remove(e);
        canvas->activateEditor(canvas->eventDraw, nullptr);
    }
}

}  // namespace
