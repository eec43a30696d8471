// The program's small windows on an X server of its own, without and with a
// window manager (openbox): the word count, the find window, the About box,
// the progress window and the splash that stands while no story is open are
// titled with their texts (the splash with the edition's name), ask for no
// minimise or maximise button and, framed by the window manager, are offered
// no maximise and, minimised all the same, come straight back; the word
// count closes with Escape; without a window manager the find window covers
// none of the story window's scroll bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "OnDisplay.h"
#include "app/furniture/FindReplace.h"
#include "app/furniture/SplashWindow.h"
#include "app/furniture/statistiquesWindow.h"
#include "docframe/globDrelView.h"
#include "editing/uiTextEditor.h"
#include "foundation/mathAndGraphics.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/core/Numbers.h"
#include "platform/gui/WindowFrames.h"
#include "product/globDrelTexts.h"

namespace {

using namespace onDisplay;

using SmallWindowsOnDisplay = OnScratchFolders;

// Shown, titled so, asking no window manager for minimise or maximise (its
// Motif hints) and, under a window manager, offered no maximise (the window
// manager's list of actions on it); minimised all the same (openbox offers
// minimise on every dialog, whatever its hints ask), it is shown again at
// once, and so is the story window it stands over.
void expectSmallWindow(plat::Window& w, const std::string& title, const plat::Window* story = nullptr) {
    SCOPED_TRACE(title);
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return w.isVisible(); }, 5000));
    EXPECT_EQ(w.title(), title);
    // flags, functions, decorations: the functions are those named (flag
    // 1), minimise (8) and maximise (16) not among them; the decorations,
    // when named (flag 2), hold neither button (32, 64).
    const std::vector<uint32_t> hints = plat::testing::motifHints(w);
    ASSERT_GE(hints.size(), 3u);
    EXPECT_EQ(hints[0] & 1u, 1u) << "the functions named";
    EXPECT_EQ(hints[1] & (1u | 8u | 16u), 0u) << "functions " << hints[1];
    if (hints[0] & 2u) {
        EXPECT_EQ(hints[2] & (1u | 32u | 64u), 0u) << "decorations " << hints[2];
    }
    if (!plat::windowManagerRuns()) return;
    std::vector<std::string> actions;
    plat::testing::runEventLoopUntil([&] {
        actions = plat::testing::allowedActions(w);
        return !actions.empty();
    }, 3000);
    EXPECT_FALSE(actions.empty());
    // openbox offers minimise to every window it decorates but toolbars and
    // menus, whatever its type and hints: only maximise can be refused.
    for (const char* refused : {"MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"})
        EXPECT_EQ(std::count(actions.begin(), actions.end(), refused), 0) << refused;
    std::string seen;
    for (const auto& a : actions) seen += " " + a;
    std::printf("measured: %s:%s\n", title.c_str(), seen.c_str());
    // Minimised as the window manager's button does it.
    ASSERT_TRUE(plat::testing::minimiseAsTheWindowManagerDoes(w));
    plat::testing::runEventLoopFor(300);
    EXPECT_TRUE(plat::testing::runEventLoopUntil(
        [&] { return w.isVisible() && !plat::testing::minimised(w) && !(story && plat::testing::minimised(*story)); },
        3000))
        << "minimised: " << plat::testing::minimised(w) << ", the story window: "
        << (story && plat::testing::minimised(*story));
}

struct WindowBox {
    int left, top, right, bottom;  // screen pixels, right and bottom excluded
    bool meets(const WindowBox& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

TEST_F(SmallWindowsOnDisplay, ChildTitledWithoutMinimiseOrMaximiseAndClearOfTheBars) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of TitledWithoutMinimiseOrMaximiseAndClearOfTheBars";
    drelDocumentRef d;
    drelEditViewRef m;
    ASSERT_NO_FATAL_FAILURE(startOnTheManuscript(d, m));
    // The splash of the start-up carried the edition's name.
    EXPECT_EQ(globApp::theSplashWindow()->title(), globDrel::theApplicationName);
    ASSERT_NO_FATAL_FAILURE(xdoHandled("type un deux"));

    // The word count, by its shortcut; Escape closes it.
    xdo("key ctrl+m", 0);
    plat::testing::runEventLoopUntil([] { return globApp::statistiquesWindowExists(); }, kAnswerMs);
    ASSERT_TRUE(globApp::statistiquesWindowExists());
    ASSERT_NO_FATAL_FAILURE(expectSmallWindow(*globApp::theStatistiquesWindow(), globDrel::MU("wordCountScreen"),
                                              d->theWindow().get()));
    EXPECT_TRUE(keepsTheKeyboard(*globApp::theStatistiquesWindow()));
    ASSERT_NO_FATAL_FAILURE(xdoHandled("key Escape"));
    plat::testing::runEventLoopUntil(
        [] { return !(globApp::statistiquesWindowExists() && globApp::theStatistiquesWindow()->isVisible()); }, kAnswerMs);
    EXPECT_FALSE(globApp::statistiquesWindowExists() && globApp::theStatistiquesWindow()->isVisible());

    // The find window; without a window manager it lies clear of both bars.
    xdo("key ctrl+f", 0);
    FindReplaceRef find = globApp::theFindReplaceWindow();
    ASSERT_NO_FATAL_FAILURE(expectSmallWindow(*find, globDrel::MU("findWindowTitle"), d->theWindow().get()));
    if (!plat::windowManagerRuns()) {
        const plat::Window& sw = *d->theWindow();
        // The whole find window, its menu bar included, with no frame.
        const WindowBox findBox{find->left(), find->top() - 40, find->left() + find->width(), find->top() + find->height()};
        for (int o = 0; o < 2; ++o) {
            const btnScrollerRef bar = d->viewScroller[size_t(o)];
            ASSERT_TRUE(bar);
            const int x = sw.left() + plat::toInt32(bar->loc->x), y = sw.top() + plat::toInt32(bar->loc->y);
            const WindowBox barBox{x, y, x + plat::toInt32(bar->wh->x), y + plat::toInt32(bar->wh->y)};
            EXPECT_FALSE(findBox.meets(barBox)) << (o ? "the vertical bar" : "the horizontal bar") << " at " << x
                                                << "," << y;
        }
    }
    find->hide();
    plat::testing::runEventLoopUntil([&] { return !find->isVisible(); }, kAnswerMs);

    // The About box.
    ASSERT_TRUE(plat::testing::pickMenuItem("AppleAboutMe", -1, d->theWindow().get()));
    SplashWindowRef splash = globApp::theSplashWindow();
    ASSERT_NO_FATAL_FAILURE(expectSmallWindow(*splash, splash->title(), d->theWindow().get()));
    EXPECT_EQ(splash->title().rfind(globDrel::theApplicationLanguage == 0 ? "About" : "À propos", 0), 0u);
    splash->hideAndSleep();

    // The progress window.
    progressWindowRef progress = globApp::theProgressWindow();
    progress->showAndWake();
    ASSERT_NO_FATAL_FAILURE(expectSmallWindow(*progress, globDrel::MU("progressScreen"), d->theWindow().get()));
    progress->hideAndSleep();

    // The splash once the story is closed.
    d->setChanged(false);
    d->theWindow()->close();
    ASSERT_TRUE(globApp::documentList.empty());
    ASSERT_NO_FATAL_FAILURE(expectSmallWindow(*splash, globDrel::theApplicationName));
    if (plat::windowManagerRuns()) {
        const std::vector<std::string> actions = plat::testing::allowedActions(*splash);
        EXPECT_EQ(std::count(actions.begin(), actions.end(), "CLOSE"), 1) << "the splash has its close button";
    }
    endTheChild();
}

TEST_F(SmallWindowsOnDisplay, TitledWithoutMinimiseOrMaximiseAndClearOfTheBars) {
    onOwnDisplays("SmallWindowsOnDisplay.ChildTitledWithoutMinimiseOrMaximiseAndClearOfTheBars");
}

// The find window as the window manager framed it, or as it stands without
// one, lies clear of the manuscript's text column (from the tool panel down
// to the strip at the bottom: the band its lines pass through as the text
// grows and scrolls) and of both scroll bars, on a screen of any size the
// child is given.
TEST_F(SmallWindowsOnDisplay, ChildTheFindWindowStandsClearOfTheTextAndTheBars) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of TheFindWindowStandsClearOfTheTextAndTheBars";
    drelDocumentRef d;
    drelEditViewRef m;
    ASSERT_NO_FATAL_FAILURE(startOnTheManuscript(d, m));
    ASSERT_TRUE(m->ctx);
    uiCanvasRef canvas = d->theCanvas();
    xdo("type un", 0);
    plat::testing::runEventLoopUntil([&] { return m->thePage->myEditor->text() == "un"; }, kAnswerMs);
    xdo("key ctrl+f", 0);
    FindReplaceRef find = globApp::theFindReplaceWindow();
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return find->isVisible() && find->isActive(); }, kAnswerMs));
    // Where it stands once placed (a window manager frames and places it a
    // moment after it is shown): the same over a few frames.
    WindowBox frame{};
    ASSERT_TRUE(plat::testing::frameOnScreen(*find, frame.left, frame.top, frame.right, frame.bottom));
    int still = 0;
    plat::testing::runEventLoopUntil(
        [&] {
            plat::testing::runEventLoopFor(50);
            WindowBox now{};
            if (!plat::testing::frameOnScreen(*find, now.left, now.top, now.right, now.bottom)) return false;
            const bool same = now.left == frame.left && now.top == frame.top && now.right == frame.right &&
                              now.bottom == frame.bottom;
            frame = now;
            still = same ? still + 1 : 0;
            return still >= 3;
        },
        kAnswerMs);
    const plat::Window& sw = *d->theWindow();
    std::printf("measured: screen %dx%d, story content at %d,%d %dx%d, find frame %d,%d..%d,%d\n",
                plat::mainScreenWidth(), plat::mainScreenHeight(), sw.left(), sw.top(), sw.width(), sw.height(),
                frame.left, frame.top, frame.right, frame.bottom);

    bRectRef text = m->thePage->myEditor->getBounds(nullptr);
    mathAndGraphics::world2pixRect(text, m->ctx);
    const WindowBox textBand{sw.left() + plat::toInt32(text->x()), sw.top() + int(globDrel::topPanelHeight),
                       sw.left() + plat::toInt32(text->x() + text->w()),
                       sw.top() + int(canvas->Height()) - int(globDrel::botPanelHeight)};
    std::printf("measured: text column %d..%d from %d\n", textBand.left, textBand.right, textBand.top);
    EXPECT_FALSE(frame.meets(textBand)) << "the text column " << textBand.left << "," << textBand.top << ".."
                                        << textBand.right << "," << textBand.bottom;
    for (int o = 0; o < 2; ++o) {
        const btnScrollerRef bar = d->viewScroller[size_t(o)];
        ASSERT_TRUE(bar);
        const int x = sw.left() + plat::toInt32(bar->loc->x), y = sw.top() + plat::toInt32(bar->loc->y);
        const WindowBox barBox{x, y, x + plat::toInt32(bar->wh->x), y + plat::toInt32(bar->wh->y)};
        EXPECT_FALSE(frame.meets(barBox)) << (o ? "the vertical bar" : "the horizontal bar") << " at " << x << ","
                                          << y << ".." << barBox.right << "," << barBox.bottom;
    }
    // Still usable where it stands: its field takes the typing.
    xdo("type loup", 0);
    plat::testing::runEventLoopUntil([&] { return find->SearchFor->text() == "loup"; }, kAnswerMs);
    EXPECT_EQ(find->SearchFor->text(), "loup");
    endTheChild();
}

TEST_F(SmallWindowsOnDisplay, TheFindWindowStandsClearOfTheTextAndTheBars) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    for (const char* screen : {"1024x700", "1280x800", "1920x1080"}) {
        SCOPED_TRACE(screen);
        onDisplay::onOwnDisplays("SmallWindowsOnDisplay.ChildTheFindWindowStandsClearOfTheTextAndTheBars", 180, {},
                                 screen);
    }
}

}  // namespace
