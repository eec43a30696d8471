// The real program on an X server of its own, without and with a window
// manager, driven by real key presses and clicks (xdotool):
// - Command held for Ctrl+F lends the select tool; let go in the find
//   window, it is given back, so the click that comes back to a card field
//   opens its editor and the letters typed next reach it;
// - the find window stays over its story window after a click in the story;
// - the About box comes up over the story window, and the key that dismisses
//   it is not lost: the next one reaches the story.
#include <gtest/gtest.h>

#include <string>

#include "OnDisplay.h"
#include "app/documentRegistry.h"
#include "app/furniture/FindReplace.h"
#include "app/furniture/SplashWindow.h"
#include "app/globAppEvents.h"
#include "app/startup.h"
#include "canvas/uiCanvas.h"
#include "docframe/theTools.h"
#include "cards/drelProjView.h"
#include "cards/kivField.h"
#include "docframe/bVContext.h"
#include "foundation/bRect.h"
#include "foundation/mathAndGraphics.h"
#include "manuscript/drelEditView.h"
#include "platform/gui/Application.h"
#include "platform/gui/Menus.h"
#include "platform/gui/PaintedCanvas.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/Graphics.h"
#include "platform/gui/Window.h"
#include "platform/testing/OwnDisplay.h"
#include "testkit/TestSupport.h"
#include "product/globDrelTexts.h"
#include "story/drelDocument.h"

namespace {

using namespace onDisplay;

// Whether the screen shows the canvas itself at that point of it (no other
// window lies over it there): the pixel under the pointer is the canvas's.
bool screenShowsCanvasNow(const uiCanvasRef& canvas, int cx, int cy) {
    plat::Color seen;
    if (!plat::screenPixelUnderMouse(seen)) return false;
    return seen == canvas->bufferView->Graphics()->Pixel(cx, cy);
}
// That, a while after the pointer came there: what lies over the canvas
// there has had the time to show.
bool screenShowsCanvasAt(const uiCanvasRef& canvas, int cx, int cy) {
    xdo(mouseTo(onScreen(canvas, cx, cy)), 150);
    return screenShowsCanvasNow(canvas, cx, cy);
}
// That, as soon as the screen shows it (a window that comes up is drawn
// on the screen a moment after it is shown).
bool screenComesToShowCanvasAt(const uiCanvasRef& canvas, int cx, int cy) {
    xdo(mouseTo(onScreen(canvas, cx, cy)), 0);
    return plat::testing::runEventLoopUntil([&] { return screenShowsCanvasNow(canvas, cx, cy); }, kAnswerMs);
}

// The centre of an object of the view, on the screen.
ScreenPoint centreOf(const kivObjectRef& object, const kivViewRef& view, const uiCanvasRef& canvas) {
    bRectRef r = bRect::make();
    r->becomes(object->getBounds());
    mathAndGraphics::world2pixRect(r, view->ctx);
    return onScreen(canvas, r->centerX(), r->centerY());
}

using StoryWindowsOnDisplay = OnScratchFolders;

TEST_F(StoryWindowsOnDisplay, ChildCtrlFThenAClickInAFieldTypesIntoIt) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of CtrlFThenAClickInAFieldTypesIntoIt";
    auto d = startWithAStory();
    ASSERT_TRUE(d);
    uiCanvasRef canvas = d->theCanvas();
    d->zoneGo(1);  // the narrative project's card
    auto sheet = std::dynamic_pointer_cast<drelProjView>(d->titleView);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(canvas->theDocument, sheet);
    plat::testing::runEventLoopFor(300);
    auto field = sheet->findField("tplTit");
    ASSERT_TRUE(field);
    const ScreenPoint at = centreOf(field, sheet, canvas);
    plat::Window* findWindow = globApp::theFindReplaceWindow().get();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The pointer over the card (Escape would force the select tool).
        ASSERT_NO_FATAL_FAILURE(xdoHandled(mouseTo(at)));
        const uiSpriteRef own = theTools::curTool();
        // Ctrl held over the card until it lends the select tool, then F:
        // the find window comes up.
        xdo("keydown ctrl", 0);
        EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return theTools::curTool() != own; }, kAnswerMs))
            << "Ctrl lends no tool";
        xdo("key ctrl+f", 0);
        EXPECT_TRUE(keepsTheKeyboard(*findWindow));
        // Let go in the find window, then back to the field with a click.
        ASSERT_NO_FATAL_FAILURE(xdoHandled("keyup ctrl"));
        xdo(mouseTo(at), 0);
        ASSERT_NO_FATAL_FAILURE(xdoHandled("click 1"));
        plat::testing::runEventLoopUntil([&] { return hasTheKeyboard(d); }, kAnswerMs);
        const std::string before = field->value();
        xdo("type xyz", 0);
        plat::testing::runEventLoopUntil([&] { return field->value() == before + "xyz"; }, kAnswerMs);
        EXPECT_EQ(field->value().substr(field->value().size() >= 3 ? field->value().size() - 3 : 0), "xyz")
            << field->value();
        // After that click in the story, the find window stays over it.
        const int cx = findWindow->left() + findWindow->width() / 2 - d->theWindow()->left();
        const int cy = findWindow->top() + findWindow->height() / 2 - d->theWindow()->top();
        EXPECT_FALSE(screenShowsCanvasAt(canvas, cx, cy));
        findWindow->hide();
        plat::testing::runEventLoopUntil([&] { return !findWindow->isVisible() && hasTheKeyboard(d); }, kAnswerMs);
    }
    endTheChild();
}

TEST_F(StoryWindowsOnDisplay, ChildAboutComesOverTheStoryAndTheNextKeyReachesIt) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of AboutComesOverTheStoryAndTheNextKeyReachesIt";
    drelDocumentRef d;
    drelEditViewRef m;
    ASSERT_NO_FATAL_FAILURE(startOnTheManuscript(d, m));
    uiCanvasRef canvas = d->theCanvas();
    xdo("type ab", 0);
    plat::testing::runEventLoopUntil([&] { return m->thePage->myEditor->text() == "ab"; }, kAnswerMs);
    ASSERT_EQ(m->thePage->myEditor->text(), "ab");
    std::string typed = "ab";
    auto splash = globApp::theSplashWindow();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(plat::testing::pickMenuItem("AppleAboutMe", -1, d->theWindow().get()));
        EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return splash->isVisible() && splash->isActive(); }, kAnswerMs));
        // Seen over the story window, titled like the menu item.
        EXPECT_EQ(splash->title().rfind(globDrel::theApplicationLanguage == 0 ? "About" : "À propos", 0), 0u) << splash->title();
        EXPECT_TRUE(screenComesToShowCanvasAt(splash->splashCanvas, 200, 145));
        // Escape dismisses it; the editor of the page stays; the next key types.
        ASSERT_NO_FATAL_FAILURE(xdoHandled("key Escape"));
        plat::testing::runEventLoopUntil([&] { return !splash->isVisible(); }, kAnswerMs);
        EXPECT_FALSE(splash->isVisible());
        EXPECT_EQ(canvas->theEditor, m->thePage->myEditor->asFocusABLE());
        plat::testing::runEventLoopUntil([&] { return hasTheKeyboard(d); }, kAnswerMs);
        xdo("type c", 0);
        typed += "c";
        plat::testing::runEventLoopUntil([&] { return m->thePage->myEditor->text() == typed; }, kAnswerMs);
    }
    EXPECT_EQ(m->thePage->myEditor->text(), "abcc");
    endTheChild();
}

TEST_F(StoryWindowsOnDisplay, CtrlFThenAClickInAFieldTypesIntoIt) {
    onOwnDisplays("StoryWindowsOnDisplay.ChildCtrlFThenAClickInAFieldTypesIntoIt");
}

TEST_F(StoryWindowsOnDisplay, AboutComesOverTheStoryAndTheNextKeyReachesIt) {
    onOwnDisplays("StoryWindowsOnDisplay.ChildAboutComesOverTheStoryAndTheNextKeyReachesIt");
}

}  // namespace
