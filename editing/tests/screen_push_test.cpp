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

}  // namespace
