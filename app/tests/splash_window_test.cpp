// The splash window as start-up display and About box, with its credits
// toggle, and the progress window that stays while a run shows on it.
#include <gtest/gtest.h>

#include "FurnitureFixture.h"
#include "canvas/ui.h"
#include "docframe/docHooks.h"
#include "docframe/progressScope.h"
#include "platform/gui/Application.h"
#include "platform/gui/Menus.h"
#include "platform/gfx/Picture.h"
#include "testkit/TestSupport.h"
#include "product/globDrelTexts.h"

namespace {

using SplashWindowTest = FurnitureTest;

TEST_F(SplashWindowTest, MadeHiddenOnceWithItsTitleSizeAndPicture) {
    SplashWindowRef s = globApp::theSplashWindow();
    EXPECT_EQ(globApp::theSplashWindow(), s);
    EXPECT_FALSE(s->isVisible());
    // Titled with the edition's name, not the window's inner name.
    EXPECT_EQ(s->title(), globDrel::theApplicationName.empty() ? globDrel::MU("appName") : globDrel::theApplicationName);
    EXPECT_NE(s->title(), globDrel::MU("splashScreen"));
    EXPECT_EQ(s->width(), 400);
    EXPECT_EQ(s->height(), 290);
    EXPECT_EQ(s->frame(), plat::Window::Frame::Fixed);
    ASSERT_NE(s->myViewerProgress->bgpic, nullptr);
    EXPECT_EQ(s->myViewerProgress->bgpic->Width(), 400);
    EXPECT_EQ(s->myViewerProgress->bgpic->Height(), 290);
    // Both sides must be the same picture, not merely one of equal size. The tests below rely on
    // this: they tell the splash from the credits by comparing bgpic with splashPic() and
    // generiquePic().
    EXPECT_EQ(s->myViewerProgress->bgpic, globApp::splashPic());

    progressWindowRef p = globApp::theProgressWindow();
    EXPECT_EQ(p->title(), globDrel::MU("progressScreen"));
    EXPECT_EQ(p->frame(), plat::Window::Frame::Fixed);
    EXPECT_EQ(p->width(), 368);
    EXPECT_EQ(p->height(), 98);
    ASSERT_NE(p->myViewerProgress->bgpic, nullptr);
    EXPECT_EQ(p->myViewerProgress->bgpic->Height(), 98);
}

TEST_F(SplashWindowTest, ClickOrSpaceShowsTheCreditsAndTheSecondHides) {
    SplashWindowRef s = globApp::theSplashWindow();
    // By click: the canvas declines the press, the window toggles at its release.
    s->showAndWake();
    // The viewer gets a text first, so that the empty info after the click shows that the switch
    // to the credits clears it.
    s->myViewerProgress->setText("Initialisation");
    EXPECT_FALSE(s->splashCanvas->MouseDown(10, 10));
    plat::testing::clickCanvas(*s->splashCanvas, 100, 100);
    EXPECT_EQ(s->myViewerProgress->bgpic, globApp::generiquePic());
    EXPECT_TRUE(s->myViewerProgress->info.empty());
    EXPECT_TRUE(s->isVisible());
    plat::testing::clickCanvas(*s->splashCanvas, 100, 100);
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(s->splashCanvas->havingBadDreams);  // asleep

    // By the space bar, after About brought it back with the count reset.
    EXPECT_TRUE(globApp::aboutEnabled());
    globApp::showAbout();
    EXPECT_FALSE(globApp::aboutEnabled());
    // With the count back at 0 the next space shows the credits again. Left over from the two
    // clicks before, it would not stand for a fresh first press.
    EXPECT_EQ(s->generique, 0);
    EXPECT_EQ(s->myViewerProgress->bgpic, globApp::splashPic());
    EXPECT_FALSE(s->splashCanvas->havingBadDreams);
    s->splashCanvas->KeyDown(" ");
    EXPECT_EQ(s->myViewerProgress->bgpic, globApp::generiquePic());
    s->splashCanvas->KeyDown(" ");
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(globApp::aboutEnabled());

    // Any other key hides it at once.
    globApp::showAbout();
    s->splashCanvas->KeyDown("x");
    EXPECT_FALSE(s->isVisible());
}

TEST_F(SplashWindowTest, AloneItStaysThroughKeysAndClicksAndItsCloseQuits) {
    int quits = 0;
    plat::Application::setQuitRoutine([&] {
        ++quits;
        kiv::duringApplicationQuitting = true;
    });
    // The routine captures the local quits by reference, so it must not outlive this test. The
    // destructor removes it on every way out of the body, and since back is declared after quits,
    // it goes before quits does.
    struct QuitBack {
        ~QuitBack() { plat::Application::setQuitRoutine(nullptr); }
    } back;
    SplashWindowRef s = globApp::theSplashWindow();
    s->showWithoutStory();
    EXPECT_EQ(s->myViewerProgress->info, globDrel::MU("initNoStory1") + "\n" + globDrel::MU("initNoStory2"));
    // Keys (Return, a letter, the space bar) and clicks toggle the credits.
    bool credits = false;
    // Each call flips the expected side, so it must be called exactly once after each key or
    // click. From false, the four keys expect credits, splash, credits, splash; the three clicks
    // then expect credits, splash, credits.
    auto expectShown = [&](const char* after) {
        credits = !credits;
        EXPECT_TRUE(s->isVisible()) << after;
        EXPECT_EQ(s->myViewerProgress->bgpic, credits ? globApp::generiquePic() : globApp::splashPic()) << after;
        // Coming back from the credits has to restore the no-story text, whereas the credits leave
        // the info line empty.
        EXPECT_EQ(s->myViewerProgress->info, credits ? "" : globApp::noStoryText()) << after;
    };
    // In this state all four keys act alike. In the test above, with the splash shown as the About
    // box, "x" hides the window at once.
    for (const char* key : {"\r", "x", " ", "\x1b"}) {
        s->splashCanvas->KeyDown(key);
        expectShown(key);
    }
    for (int i = 0; i < 3; ++i) {
        plat::testing::clickCanvas(*s->splashCanvas, 100, 100);
        expectShown("a click");
    }
    // Nothing to close from the menu; its close button quits.
    EXPECT_TRUE((*s->menuHandlers().find("FileClose"))(-1));
    // The handler returned true although it hid nothing: the command counts as handled, and the
    // quit routine is not reached either.
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(quits, 0);
    s->close();
    EXPECT_EQ(quits, 1);
    // As the About box over a story it hides again.
    kiv::duringApplicationQuitting = false;
    globApp::showAbout();
    // showAbout() has ended the no-story state, so Return hides the window instead of toggling the
    // credits, and the close below hides it without a second quit: the count stays at 1.
    s->splashCanvas->KeyDown("\r");
    EXPECT_FALSE(s->isVisible());
    globApp::showAbout();
    s->close();
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(quits, 1);
}

TEST_F(SplashWindowTest, FileCloseAndACloseAttemptHideUnlessQuitting) {
    SplashWindowRef s = globApp::theSplashWindow();
    s->showAndWake();
    // The lookup ignores case: the splash's handler is found here as "fileclose" and in the test
    // above as "FileClose".
    const plat::MenuHandler* fileClose = s->menuHandlers().find("fileclose");
    ASSERT_NE(fileClose, nullptr);
    EXPECT_TRUE((*fileClose)(-1));
    EXPECT_FALSE(s->isVisible());
    progressWindowRef p = globApp::theProgressWindow();
    p->showAndWake();
    ASSERT_NE(p->menuHandlers().find("FileClose"), nullptr);
    EXPECT_TRUE((*p->menuHandlers().find("FileClose"))(-1));
    EXPECT_FALSE(p->isVisible());
    s->showAndWake();
    s->close();
    EXPECT_FALSE(s->isVisible());  // hidden, not gone
    EXPECT_EQ(globApp::theSplashWindow(), s);
    kiv::duringApplicationQuitting = true;
    s->showAndWake();
    s->close();
    // Only the visibility is checked, so this holds whether a close during quitting hides the
    // window or really closes it.
    EXPECT_FALSE(s->isVisible());
}

TEST_F(SplashWindowTest, TheSplashCarriesTheMenuBarWithFileCloseEnabledInFront) {
    auto bar = std::make_shared<plat::MenuBar>();
    auto file = plat::MenuItem::make("FileMenu", "Fichier");
    plat::MenuItemRef close = plat::MenuItem::make("FileClose", "Fermer");
    file->append(close);
    bar->append(file);
    plat::setApplicationMenuBar(bar);
    // The application's enabling disables Close while no story is open.
    plat::setApplicationEnableMenuItems([close] { close->setEnabled(false); });
    // The bar is installed before this test first asks for the window, and the window then has to
    // report that same bar.
    SplashWindowRef s = globApp::theSplashWindow();
    EXPECT_EQ(s->menuBar(), bar);
    EXPECT_EQ(s->height(), 290);  // the content keeps its size below the bar
    s->showAndWake();
    // The application's routine switches this item off, so a true here means that its disabling
    // does not win while the splash is in front.
    EXPECT_TRUE(plat::testing::menuItemEnabled("FileClose", -1, s.get()));
    EXPECT_TRUE(plat::testing::pickMenuItem("FileClose", -1, s.get()));
    EXPECT_FALSE(s->isVisible());
    // The windows go first, while the bar they carry is still installed. Then the enabling
    // routine, which holds on to the close item, and the bar itself are taken out so that neither
    // reaches a later test.
    globApp::releaseFurnitureWindows();
    plat::setApplicationEnableMenuItems(nullptr);
    plat::setApplicationMenuBar(nullptr);
}

TEST_F(SplashWindowTest, AboutEmptiesTheInfoLineUnlessAProgressRunShowsOnIt) {
    SplashWindowRef s = globApp::theSplashWindow();
    s->myViewerProgress->info = "old";
    s->showAndWake();
    EXPECT_TRUE(s->myViewerProgress->info.empty());
    // The display is a weak reference, as lock() and expired() further down show: setting it marks
    // a run as showing on this viewer without keeping the viewer alive.
    ui::theProgressDisplay = s->myViewerProgress;
    ui::progressStart("Chargement", -1);
    s->toggleGenerique();
    // A message that arrives over the credits is drawn on them.
    ui::progressStart("Lecture", -1);
    EXPECT_EQ(s->myViewerProgress->bgpic, globApp::generiquePic());
    EXPECT_EQ(s->myViewerProgress->info, "Lecture");
    s->showAndWake();
    EXPECT_EQ(s->myViewerProgress->info, "Lecture");  // the run's message stays
    // Showing the window again returns it from the credits to the splash picture even during a
    // run; only the clearing of the info line is held back.
    EXPECT_EQ(s->myViewerProgress->bgpic, globApp::splashPic());
}

TEST_F(SplashWindowTest, AKeyOnTheProgressCanvasHidesOnlyTheSplash) {
    SplashWindowRef s = globApp::theSplashWindow();
    progressWindowRef p = globApp::theProgressWindow();
    s->showAndWake();
    p->showAndWake();
    p->progressCanvas->KeyDown("a");
    // The key went to the progress canvas, yet it is the splash that reacts.
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(p->isVisible());
    // A click on the progress window does nothing.
    plat::testing::clickCanvas(*p->progressCanvas, 10, 10);
    EXPECT_TRUE(p->isVisible());
}

TEST_F(SplashWindowTest, TheProgressWindowStaysWhileItsDisplayIsSet) {
    progressWindowRef p = globApp::theProgressWindow();
    p->showAndWake();
    ui::theProgressDisplay = p->progressDisplay();
    // Neither hiding nor closing may take effect while the display points at this window, and the
    // canvas must stay awake too. Once the display is reset, the same hideAndSleep() call works.
    p->hideAndSleep();
    p->close();
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(p->progressCanvas->havingBadDreams);
    ui::theProgressDisplay.reset();
    p->hideAndSleep();
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(p->progressCanvas->havingBadDreams);
}

TEST_F(SplashWindowTest, TheProgressProtocolEndsEvenWhenTheRunThrows) {
    juxStartup::wireServices();
    progressWindowRef p = globApp::theProgressWindow();
    struct Case {
        bool throws;
    };
    // The same checks run for a normal end and for a throw. The second round also shows that the
    // window comes up again after the first has hidden it.
    for (const Case& c : {Case{false}, Case{true}}) {
        try {
            // The scope object does the clean-up when it is destroyed. On a throw, unwinding
            // destroys it before the catch body runs, so the checks after the try block see the
            // finished state in both cases.
            progressScope run(globDrel::MU("docSave") + "conte]");
            EXPECT_TRUE(p->isVisible());
            EXPECT_EQ(ui::theProgressDisplay.lock(), p->progressDisplay());
            EXPECT_EQ(p->myViewerProgress->littleTitle, globDrel::MU("docSave") + "conte]");
            ui::progressStart(globDrel::MU("docWrite"), -1);
            ui::progressRun(-1);
            // One progressRun() call adds one dot to the message that progressStart() set.
            EXPECT_EQ(p->myViewerProgress->info, globDrel::MU("docWrite") + ".");
            if (c.throws) throw std::runtime_error("disk gone");
        } catch (const std::runtime_error&) {
        }
        EXPECT_TRUE(ui::theProgressDisplay.expired()) << c.throws;
        EXPECT_FALSE(p->isVisible()) << c.throws;
        EXPECT_TRUE(p->myViewerProgress->info.empty());
        EXPECT_TRUE(p->myViewerProgress->littleTitle.empty());
    }
    // The hook is global, so it is emptied here to keep later tests from reaching this test's
    // progress window through it.
    docHooks::progressWindow = nullptr;
}

}  // namespace
