// The canvas: its two pictures, the roots' stacking, the redraw countdown,
// sleeping, and what reaches the screen.
#include <gtest/gtest.h>

#include "canvas/ui.h"
#include "canvas/uiHooks.h"
#include "canvas_fixture.h"
#include "platform/gui/Keyboard.h"
#include "platform/gui/Window.h"
#include "testkit/TestSupport.h"

namespace {

// A 200 by 120 canvas whose document holds one blue box from 20 to 60 on both axes. The screen is
// a separate picture, so a test can tell what was copied there from what was drawn in the buffers.
class CanvasDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = openCanvas(200, 120);
        doc = uiLayer::make();
        canvas->theDocument = doc;
        box = BoxSprite::make("box", 20, 20, 40, 40, plat::Color(0, 0, 220), &log);
        doc->setSpriteVisible(box);
        screen = plat::Picture::NewPicture(200, 120, 32);
    }
    // All of these are global. The screenshot test points the input state and the hook at its own
    // local variables, so they must be dropped before another test runs.
    void TearDown() override {
        plat::setInputStateForTesting(nullptr);
        uiHooks::takeSnapShot = nullptr;
        ui::DEBUG_PAINT_FINDER = ui::DEBUG_DONTPAINT_BUFFER = false;
    }
    void paint() { canvas->Paint(screen->Graphics()); }
    // Redraws on each of n ticks, as a string of 0 and 1.
    std::string ticks(int n) {
        // Compares the draw count around each tick, so "1100" means that the first two ticks
        // redrew and the last two did not.
        std::string out;
        for (int i = 0; i < n; ++i) {
            int before = box->draws;
            canvas->nextFrame();
            out += box->draws > before ? '1' : '0';
        }
        return out;
    }

    uiCanvasRef canvas;
    uiLayerRef doc;
    BoxSpriteRef box;
    plat::PictureRef screen;
    std::vector<std::string> log;
};

// The pictures are made by the first paint, not by opening the canvas. That paint also uses up the
// pending redraw, which the second one shows by leaving the draw count at 1.
TEST_F(CanvasDrawing, FirstPaintMakesBothPicturesAndRedrawsSecondOnlyCopies) {
    EXPECT_EQ(canvas->bufferView, nullptr);
    paint();
    ASSERT_NE(canvas->bufferView, nullptr);
    ASSERT_NE(canvas->bufferFinder, nullptr);
    EXPECT_EQ(canvas->bufferView->Width(), 200);
    EXPECT_EQ(canvas->bufferFinder->Height(), 120);
    EXPECT_EQ(box->draws, 1);
    EXPECT_EQ(screen->Graphics()->Pixel(30, 30), plat::Color(0, 0, 220));
    EXPECT_EQ(finderPixel(canvas, 30, 30), box->CLKID->c);
    EXPECT_FALSE(canvas->redrawNeeded || canvas->forceRedraw);

    // Wiped so that the blue found after the second paint can only have come from copying the
    // buffer.
    screen->Graphics()->ClearRect(0, 0, 200, 120);
    paint();
    EXPECT_EQ(box->draws, 1);
    EXPECT_EQ(screen->Graphics()->Pixel(30, 30), plat::Color(0, 0, 220));
}

// Tries a larger size and then a smaller one; the point (30, 30) lies on the box in both.
TEST_F(CanvasDrawing, ResizeRemakesBothPicturesAndRedraws) {
    paint();
    auto oldView = canvas->bufferView, oldFinder = canvas->bufferFinder;
    for (auto [w, h] : {std::pair{300, 150}, std::pair{80, 60}}) {
        canvas->setSize(w, h);
        int before = box->draws;
        paint();
        // The test still holds the old pictures, so a new one cannot turn up at the same address
        // and pass for the old.
        EXPECT_NE(canvas->bufferView, oldView);
        EXPECT_NE(canvas->bufferFinder, oldFinder);
        EXPECT_EQ(canvas->bufferView->Width(), w);
        EXPECT_EQ(canvas->bufferView->Height(), h);
        EXPECT_EQ(canvas->bufferFinder->Width(), w);
        EXPECT_EQ(canvas->bufferFinder->Height(), h);
        EXPECT_EQ(box->draws, before + 1);
        EXPECT_EQ(canvas->locateInFinder(30, 30), box);
        oldView = canvas->bufferView;
        oldFinder = canvas->bufferFinder;
    }
    // A tick that redraws notices the new size too.
    canvas->setSize(120, 100);
    // A tick without a request draws nothing and would leave the old pictures in place.
    canvas->pleaseRedraw(0);
    canvas->nextFrame();
    EXPECT_EQ(canvas->bufferView->Width(), 120);
    EXPECT_EQ(canvas->bufferFinder->Height(), 100);
}

// Sprite a goes in at index 0, below the box, and the two overlap from 20 to 30. Row 0 and column
// 0 answer nothing although a covers them, and neither do 200 and 120, one past the last pixel.
TEST_F(CanvasDrawing, HitPictureHoldsExactColoursAndDeadBorder) {
    auto a = BoxSprite::make("a", 0, 0, 30, 30);
    doc->setSpriteVisible(0, a);
    canvas->drawRemote();
    EXPECT_EQ(canvas->locateInFinder(5, 5), a);
    EXPECT_EQ(canvas->locateInFinder(0, 5), nullptr);
    EXPECT_EQ(canvas->locateInFinder(5, 0), nullptr);
    EXPECT_EQ(canvas->locateInFinder(200, 5), nullptr);
    EXPECT_EQ(canvas->locateInFinder(5, 120), nullptr);
    EXPECT_EQ(canvas->locateInFinder(100, 100), nullptr);  // white
    EXPECT_EQ(canvas->locateInFinder(25, 25), box);        // drawn later, on top
    // Every pixel of the hit picture is white or a hit colour: no blending.
    for (int y = 0; y < 120; y += 3)
        for (int x = 0; x < 200; x += 3) {
            // Hit colours are taken to be multiples of 11 here, so a pixel mixed from two colours
            // would most likely be neither that nor white. Every third row and column is sampled.
            uint32_t v = finderPixel(canvas, x, y).toInt();
            ASSERT_TRUE(v == 0xFFFFFF || v % 11 == 0) << x << "," << y;
        }
}

TEST_F(CanvasDrawing, SpriteNotMadeActiveIsNeverHit) {
    struct Passive : BoxSprite {
        // The base constructor has already called active(), so the CLKID is taken away again
        // afterwards.
        Passive() : BoxSprite("p", 100, 20, 30, 30, plat::Color(9, 9, 9)) { CLKID.reset(); }
    };
    auto p = std::make_shared<Passive>();
    doc->setSpriteVisible(2, p);
    canvas->drawRemote();
    EXPECT_EQ(canvas->locateInFinder(110, 30), nullptr);
    EXPECT_EQ(viewPixel(canvas, 110, 30), plat::Color(9, 9, 9));
}

// The squares are staggered so that chosen points belong to known sets: box 20 to 60, dialog 30 to
// 70, tip 40 to 80, popup 50 to 90, with the interface box apart at x 100. At (45, 45) box, dialog
// and tip overlap; at (85, 85) there is only the popup.
TEST_F(CanvasDrawing, StackingOrderAndWhatCanBeHit) {
    auto iface = uiLayer::make();
    auto ifBox = BoxSprite::make("iface", 100, 20, 40, 40, plat::Color(0, 150, 0), &log);
    iface->setSpriteVisible(ifBox);
    canvas->theInterface = iface;
    auto dialog = BoxSprite::make("dialog", 30, 30, 40, 40, plat::Color(150, 0, 0), &log);
    auto tip = BoxSprite::make("tip", 40, 40, 40, 40, plat::Color(150, 150, 0), &log);
    auto popup = BoxSprite::make("popup", 50, 50, 40, 40, plat::Color(0, 150, 150), &log);
    canvas->theRollOver = tip;
    canvas->drawRemote();
    EXPECT_EQ(canvas->locateInFinder(110, 30), ifBox);
    EXPECT_EQ(canvas->locateInFinder(75, 75), nullptr);  // the tip is never hit
    EXPECT_EQ(canvas->locateInFinder(45, 45), box);      // ...it lets the box through

    paint();
    canvas->showDialog(dialog);
    // Until the next redraw nothing can be hit, so a click cannot reach what the dialog has just
    // covered.
    EXPECT_EQ(canvas->locateInFinder(25, 25), nullptr);  // the hit picture was emptied at once
    EXPECT_EQ(canvas->locateInFinder(110, 30), nullptr);
    canvas->showPopup(popup);
    log.clear();
    canvas->drawRemote();
    EXPECT_EQ(log, (std::vector<std::string>{"draw box", "draw iface", "draw dialog", "draw tip", "draw popup"}));
    // The layers below the dialog hand their content an unbound hit surface.
    EXPECT_EQ(box->lastFinder->g, nullptr);
    // The layers still get a finder object, but its g is null, so their fills leave no hit colour
    // while the view is painted as usual.
    EXPECT_EQ(ifBox->lastFinder->g, nullptr);
    EXPECT_EQ(canvas->locateInFinder(25, 25), nullptr);
    EXPECT_EQ(canvas->locateInFinder(110, 30), nullptr);
    EXPECT_EQ(canvas->locateInFinder(35, 35), dialog);
    EXPECT_EQ(canvas->locateInFinder(45, 45), dialog);  // under the tip
    EXPECT_EQ(canvas->locateInFinder(85, 85), popup);
    EXPECT_EQ(viewPixel(canvas, 45, 45), plat::Color(150, 150, 0));  // tip over the dialog
    EXPECT_EQ(viewPixel(canvas, 55, 55), plat::Color(0, 150, 150));  // popup over the tip

    canvas->showPopup(nullptr);
    canvas->showDialog(nullptr);
    // Unlike showing a dialog, removing one leaves the hit picture alone: the old dialog is still
    // found until drawRemote paints the box there again.
    EXPECT_EQ(canvas->locateInFinder(35, 35), dialog);  // removing does not clear
    canvas->drawRemote();
    EXPECT_EQ(canvas->locateInFinder(25, 25), box);
}

// Checks both far corners and (30, 30), where the box would have been.
TEST_F(CanvasDrawing, NoRootsPaintsWhite) {
    canvas->theDocument = nullptr;
    paint();
    for (auto [x, y] : {std::pair{0, 0}, std::pair{30, 30}, std::pair{199, 119}})
        EXPECT_EQ(screen->Graphics()->Pixel(x, y), kWhite);
}

TEST_F(CanvasDrawing, DrawingDocumentIsSetOnlyForTheDocumentLayer) {
    // Both start at the opposite of what is expected, so a hook that never ran would fail the test
    // too.
    bool inDoc = false, inIface = true;
    box->onDraw = [&](const uiEventRef& ev) { inDoc = ev->stage->drawingDocument; };
    auto iface = uiLayer::make();
    auto ifBox = BoxSprite::make("iface", 100, 20, 40, 40);
    ifBox->onDraw = [&](const uiEventRef& ev) { inIface = ev->stage->drawingDocument; };
    iface->setSpriteVisible(ifBox);
    canvas->theInterface = iface;
    canvas->drawRemote();
    EXPECT_TRUE(inDoc);
    EXPECT_FALSE(inIface);
    EXPECT_FALSE(canvas->drawingDocument);
}

// The last request replaces the earlier ones instead of adding to them or keeping the larger: 5
// then 1 gives one redraw, 1 then 4 gives four. Requests of 0 and 1 look the same when only ticks
// follow. Five ticks use up each case before the next begins.
TEST_F(CanvasDrawing, RedrawCountdown) {
    struct Case {
        std::vector<int> requests;
        std::string expected;
    };
    const Case cases[] = {
        {{}, "00000"}, {{0}, "10000"}, {{1}, "10000"}, {{3}, "11100"}, {{5, 1}, "10000"}, {{1, 4}, "11110"},
    };
    // Uses up the redraw a new canvas starts with, which would otherwise show in the first case.
    paint();
    for (const Case& c : cases) {
        for (int n : c.requests) canvas->pleaseRedraw(n);
        EXPECT_EQ(ticks(5), c.expected) << c.expected;
    }
}

// After a request of 0 the paint does the work and the ticks find nothing left. After a request of
// 2 the paint does not count against it, and two ticks still redraw.
TEST_F(CanvasDrawing, PaintInBetweenFulfilsOnlyARequestOfZero) {
    paint();
    canvas->pleaseRedraw(0);
    paint();
    EXPECT_EQ(ticks(3), "000");
    canvas->pleaseRedraw(2);
    paint();
    EXPECT_EQ(ticks(4), "1100");
}

TEST_F(CanvasDrawing, RequestsAreServedWithoutTheFocusButWaitForWaking) {
    paint();
    // Behind a dialog that just closed the canvas may not have the keyboard:
    // what changed is drawn all the same.
    canvas->iHaveTheFocus = false;
    canvas->pleaseRedraw(1);
    EXPECT_EQ(ticks(3), "100");
    canvas->iHaveTheFocus = true;
    canvas->pleaseRedraw(1);
    EXPECT_EQ(ticks(2), "10");

    // Sleeping disarms the timer, and ticks called by hand are ignored as well, so the request
    // stays open until a paint serves it.
    canvas->sleep();
    EXPECT_FALSE(canvas->beacon->isArmed());
    canvas->pleaseRedraw(1);
    EXPECT_EQ(ticks(2), "00");
    int before = box->draws;
    paint();  // a paint still redraws
    EXPECT_EQ(box->draws, before + 1);
    canvas->wake();
    EXPECT_TRUE(canvas->beacon->isArmed());
    EXPECT_EQ(canvas->beacon->Mode(), plat::Timer::ModeMultiple);
}

// The five draws are the first paint, two ticks, the paint after the new size, and drawRemote.
// Only the first and the fourth made new pictures, hence true, false, false, true, false.
TEST_F(CanvasDrawing, JustResizedIsSeenOnlyInTheRedrawAfterNewPictures) {
    std::vector<bool> seen;
    box->onDraw = [&](const uiEventRef& ev) { seen.push_back(ev->stage->justResized); };
    paint();
    canvas->pleaseRedraw(2);
    ticks(2);
    canvas->setSize(150, 100);
    paint();
    canvas->drawRemote();
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false, true, false}));
    EXPECT_FALSE(canvas->justResized);
}

// Ticks go from the popup down to the document, with the tip last. Drawing runs the other way,
// document first, with the tip just below the popup.
TEST_F(CanvasDrawing, TickPassesToTheRootsInOrder) {
    auto iface = uiLayer::make();
    auto ifBox = BoxSprite::make("iface", 100, 20, 40, 40, plat::Color(), &log);
    iface->setSpriteVisible(ifBox);
    canvas->theInterface = iface;
    // Assigned directly, not through showDialog and showPopup, which do more than set the root.
    canvas->theDialog = BoxSprite::make("dialog", 0, 0, 1, 1, plat::Color(), &log);
    canvas->thePopup = BoxSprite::make("popup", 0, 0, 1, 1, plat::Color(), &log);
    canvas->theRollOver = BoxSprite::make("tip", 0, 0, 1, 1, plat::Color(), &log);
    canvas->nextFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"tick popup", "tick dialog", "tick iface", "tick box", "tick tip"}));
}

// With only the finder flag the view still ends up on the screen. With both flags the hit colours
// show, and with only the second the wiped screen stays white.
TEST_F(CanvasDrawing, DebugFlagsChangeWhatReachesTheScreen) {
    paint();
    ui::DEBUG_PAINT_FINDER = true;
    screen->Graphics()->ClearRect(0, 0, 200, 120);
    paint();
    EXPECT_EQ(screen->Graphics()->Pixel(30, 30), plat::Color(0, 0, 220));
    EXPECT_EQ(screen->Graphics()->Pixel(0, 0), kWhite);
    ui::DEBUG_DONTPAINT_BUFFER = true;
    paint();
    EXPECT_EQ(screen->Graphics()->Pixel(30, 30), box->CLKID->c);  // only the hit colours
    ui::DEBUG_PAINT_FINDER = false;
    screen->Graphics()->ClearRect(0, 0, 200, 120);
    paint();
    EXPECT_EQ(screen->Graphics()->Pixel(30, 30), kWhite);  // nothing painted
}

// The first showPopup, without Shift, must save nothing. The popup is then removed so that the
// second call shows it afresh with the key held.
TEST_F(CanvasDrawing, PopupWithShiftSavesOneScreenshotWithoutTheTip) {
    std::vector<plat::PictureRef> shots;
    uiHooks::takeSnapShot = [&](const plat::PictureRef& p, int32_t flag) {
        EXPECT_EQ(flag, 0);
        shots.push_back(p);
    };
    canvas->theRollOver = BoxSprite::make("tip", 0, 0, 10, 10);
    auto popup = BoxSprite::make("popup", 100, 50, 30, 30, plat::Color(0, 150, 150));
    canvas->showPopup(popup);
    EXPECT_TRUE(shots.empty());
    canvas->showPopup(nullptr);
    plat::InputState st;
    st.shift = true;
    plat::setInputStateForTesting(&st);
    canvas->showPopup(popup);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(canvas->theRollOver, nullptr);
    // The hook receives the view buffer itself, not a copy, so whoever keeps it will see later
    // drawing in it. The popup is already there although the test neither paints nor ticks.
    EXPECT_EQ(shots[0], canvas->bufferView);
    EXPECT_EQ(viewPixel(canvas, 110, 60), plat::Color(0, 150, 150));
}

TEST_F(CanvasDrawing, CloseStopsTheTimer) {
    ASSERT_TRUE(canvas->beacon->isArmed());
    canvas->close();
    EXPECT_FALSE(canvas->beacon->isArmed());
    EXPECT_EQ(canvas->beacon->Mode(), plat::Timer::ModeOff);
}

// With no area no picture is made, so looking up a sprite and clearing the finder must both cope
// with a null buffer. A real size afterwards brings everything back.
TEST_F(CanvasDrawing, CanvasWithoutAreaDrawsNothingAndSurvives) {
    canvas->setSize(0, 0);
    canvas->drawRemote();
    EXPECT_EQ(canvas->bufferView, nullptr);
    EXPECT_EQ(canvas->locateInFinder(5, 5), nullptr);
    canvas->clearFinder();
    canvas->setSize(50, 40);
    canvas->drawRemote();
    ASSERT_NE(canvas->bufferView, nullptr);
    EXPECT_EQ(canvas->locateInFinder(30, 30), box);
}

}  // namespace

namespace {

// Some menus are off while a dialog shows: the window's menus are prepared
// again when a dialog comes or goes, not only when a menu is next opened.
TEST(CanvasDialog, TheWindowsMenusArePreparedWhenADialogComesOrGoes) {
    plat::Window window("w", 200, 120);
    int preparations = 0;
    window.onEnableMenuItems([&] { ++preparations; });
    uiCanvasRef canvas = uiCanvas::make(&window);
    auto dialog = BoxSprite::make("dialog", 0, 0, 10, 10), other = BoxSprite::make("other", 0, 0, 10, 10);
    // wantPreparations is a running total. Replacing one dialog with another adds nothing, and
    // neither does removing one when none is shown: the totals are 1, 1, 2, 2.
    struct Step {
        uiSpriteRef shown;
        int wantPreparations;
    } steps[] = {{dialog, 1}, {other, 1}, {nullptr, 2}, {nullptr, 2}};
    for (const auto& s : steps) {
        canvas->showDialog(s.shown);
        // Gives work queued for the event loop time to run before the count is read.
        plat::testing::runEventLoopFor(10);
        EXPECT_EQ(preparations, s.wantPreparations) << (s.shown ? "a dialog" : "none");
    }
}

}  // namespace
