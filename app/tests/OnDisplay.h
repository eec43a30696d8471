#pragma once
// The real program on an X server of its own (platform/testing/OwnDisplay.h),
// driven by real key presses and clicks (xdotool): the child's helpers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/documentRegistry.h"
#include "app/globAppEvents.h"
#include "app/startup.h"
#include "canvas/uiCanvas.h"
#include "docframe/theTools.h"
#include "editing/uiTextEditor.h"
#include "foundation/bRect.h"
#include "foundation/mathAndGraphics.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/gui/Application.h"
#include "platform/gui/Window.h"
#include "platform/testing/OwnDisplay.h"
#include "testkit/TestSupport.h"
#include "story/drelDocument.h"

namespace onDisplay {

// xdotool, then the program's own events for a while.
inline void xdo(const std::string& args, int thenMs = 250) {
    ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args;
    plat::testing::runEventLoopFor(thenMs);
}

// The bound of a wait for the program (or the window manager) to answer,
// on a machine that may be loaded: each wait ends as soon as what it waits
// for holds.
constexpr int kAnswerMs = 20000;

// xdotool, then the program's own events until it has handled the keys and
// clicks xdotool made and what they posted (handledWhatTheServerSent):
// what a step then checks is what those keys did, however loaded the
// machine. What comes later (a window the window manager maps or focuses,
// a timer's work) is waited for as that state.
inline void xdoHandled(const std::string& args) {
    ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args;
    ASSERT_TRUE(plat::testing::handledWhatTheServerSent()) << "the program did not handle: " << args;
}

// The window shown has the keyboard, and keeps it: active for the program,
// the X server's focus in it, the same over three reads 50 ms apart (a
// window manager that has just focused a new window may still move the
// focus while it settles, and a key typed meanwhile goes elsewhere).
// Bounded by kAnswerMs.
inline bool keepsTheKeyboard(const plat::Window& w) {
    auto hasIt = [&] { return w.isVisible() && w.isActive() && plat::testing::hasTheServersFocus(w); };
    int steady = 0;
    return plat::testing::runEventLoopUntil(
        [&] {
            if (!hasIt()) {
                steady = 0;
                plat::testing::runEventLoopFor(20);
                return false;
            }
            if (++steady >= 3) return true;
            plat::testing::runEventLoopFor(50);
            return false;
        },
        kAnswerMs);
}

// A point of a window's content area on the screen: a canvas fills its
// window's content area, which starts below the menu bar.
struct ScreenPoint {
    int x, y;
};
inline ScreenPoint onScreen(const plat::Window& w, double px, double py) {
    return {w.left() + int(px), w.top() + int(py)};
}
inline ScreenPoint onScreen(const uiCanvasRef& canvas, double px, double py) {
    return onScreen(*canvas->window(), px, py);
}
inline std::string mouseTo(ScreenPoint p) {
    return "mousemove " + std::to_string(p.x) + " " + std::to_string(p.y);
}

// The story has the keyboard: its window is the active one and its canvas
// has the focus.
inline bool hasTheKeyboard(const kivDocumentRef& story) {
    return story->theWindow()->isActive() && story->theCanvas()->hasFocus();
}

// The fixture of the tests on a display: the user's folders are scratch
// folders of the test's own, in the parent and in its child.
class OnScratchFolders : public ::testing::Test {
protected:
    plat::testing::ScratchUserFolders userFolders;
};

// The child ends here: the program's windows and stories are not taken down
// one by one at exit, as the program never does either.
[[noreturn]] inline void endTheChild() { plat::testing::endChildRun(); }

// The program started as it starts (no file named: one new story), its
// story window in front with the keyboard.
inline drelDocumentRef startWithAStory() {
    plat::Application::resetLaunchRequests();
    globApp::wantsANewDocument = false;
    EXPECT_TRUE(juxStartup::initApplication());
    auto d = std::dynamic_pointer_cast<drelDocument>(globApp::documentNew());
    EXPECT_TRUE(d);
    if (!d) return d;
    plat::Window* w = d->theWindow().get();
    w->activate();
    d->theCanvas()->SetFocus();
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return w->isActive() && d->theCanvas()->hasFocus(); }, 5000));
    plat::testing::runEventLoopFor(300);
    return d;
}

// The story's manuscript current, its page's editor holding the keyboard.
inline drelEditViewRef manuscriptTyping(const drelDocumentRef& d) {
    d->zoneGo(5);
    auto m = std::dynamic_pointer_cast<drelEditView>(d->editView);
    if (m) d->theCanvas()->activateEditor(d->theCanvas()->eventDraw, m->thePage->myEditor->asFocusABLE());
    return m;
}

// A point of the first line of the manuscript's page on the screen.
inline ScreenPoint onPageFirstLine(const drelDocumentRef& d, const drelEditViewRef& m) {
    bRectRef line = bRect::make();
    line->becomes(m->thePage->getBounds());
    mathAndGraphics::world2pixRect(line, m->ctx);
    return onScreen(d->theCanvas(), line->centerX(), line->y() + 12);
}

// The program started with a story (startWithAStory), its manuscript current
// and its page's editor holding the keyboard; fails when either is missing.
// Called through ASSERT_NO_FATAL_FAILURE.
inline void startOnTheManuscript(drelDocumentRef& d, drelEditViewRef& m) {
    d = startWithAStory();
    ASSERT_TRUE(d);
    m = manuscriptTyping(d);
    ASSERT_TRUE(m);
}

// The writer's tool, the one the page is typed with once the program has
// settled, and a point of the page's first line for the clicks; fails
// without a tool. Called through ASSERT_NO_FATAL_FAILURE.
struct WritersTool {
    uiSpriteRef own;
    ScreenPoint inPage{};
};
inline void takeTheWritersTool(const drelDocumentRef& d, const drelEditViewRef& m, WritersTool& tool) {
    plat::testing::runEventLoopFor(300);
    tool.own = theTools::curTool();
    ASSERT_TRUE(tool.own);
    tool.inPage = onPageFirstLine(d, m);
}

// Runs the child test on a display without and one with a window manager,
// their screens of that size; skipped inside a child run itself.
inline void onOwnDisplays(const char* childTest, int timeoutSeconds = 180, const std::vector<std::string>& environment = {},
                          const std::string& screenSize = "1280x800") {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    plat::testing::runOnOwnDisplays(childTest, timeoutSeconds, environment, screenSize);
}

}  // namespace onDisplay
