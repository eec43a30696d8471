// The real program on an X server of its own, without and with a window
// manager: with the last story closed the splash stands as the program's
// window. It keeps the menu bar and the lines that say how to go on through
// Return and two clicks (the credits, then the splash again), File > New
// from it opens a story, and closing it as a window manager's close button
// does ends the program's event loop with status 0.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "OnDisplay.h"
#include "app/furniture/SplashWindow.h"
#include "app/furniture/windowPictures.h"
#include "editing/uiTextEditor.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "docframe/kiv.h"
#include "platform/base/Strings.h"
#include "platform/gui/Menus.h"
#include "platform/loop/Timer.h"
#include "product/globDrelTexts.h"

namespace {

using namespace onDisplay;

using NoStoryOpen = OnScratchFolders;

// The splash as the program's only window: shown, with the keyboard, the
// edition's name as its title, the menu bar, and how to go on (or the
// credits).
// The splash shows the credits, or the picture that says no story is open,
// once the program has handled what was typed or clicked.
void showsTheCredits(const SplashWindowRef& splash, bool credits) {
    plat::testing::runEventLoopUntil(
        [&] { return splash->myViewerProgress->bgpic == (credits ? globApp::generiquePic() : globApp::splashPic()); },
        kAnswerMs);
}

void expectTheSplashStands(const SplashWindowRef& splash, bool credits) {
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->title(), globDrel::theApplicationName);
    EXPECT_EQ(splash->menuBar(), plat::applicationMenuBar());
    EXPECT_NE(splash->menuBar(), nullptr);
    EXPECT_EQ(splash->myViewerProgress->bgpic, credits ? globApp::generiquePic() : globApp::splashPic());
    EXPECT_EQ(splash->myViewerProgress->info, credits ? "" : globApp::noStoryText());
}

TEST_F(NoStoryOpen, ChildTheSplashStaysAndClosingItQuits) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of TheSplashStaysAndClosingItQuits";
    // Started as the program starts: the launch asks for one new story.
    globApp::installApplicationEvents();
    plat::Application::resetLaunchRequests();
    globApp::wantsANewDocument = false;
    ASSERT_TRUE(juxStartup::initApplication());
    ASSERT_EQ(globApp::documentList.size(), 1u);
    plat::Window* story = globApp::documentList[0]->theWindow().get();
    story->activate();
    globApp::documentList[0]->theCanvas()->SetFocus();
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return story->isActive(); }, 5000));
    plat::testing::runEventLoopFor(300);

    // Ctrl+W on the only story: the splash comes back with the keyboard.
    xdo("key ctrl+w", 0);
    ASSERT_TRUE(plat::testing::runEventLoopUntil([] { return globApp::documentList.empty(); }, kAnswerMs));
    SplashWindowRef splash = globApp::theSplashWindow();
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return splash->isActive(); }, kAnswerMs));
    expectTheSplashStands(splash, false);
    // Return, then two clicks: never hidden.
    ASSERT_NO_FATAL_FAILURE(xdoHandled("key Return"));
    showsTheCredits(splash, true);
    expectTheSplashStands(splash, true);
    ASSERT_NO_FATAL_FAILURE(xdoHandled(mouseTo(onScreen(*splash, 200, 145))));
    ASSERT_NO_FATAL_FAILURE(xdoHandled("click 1"));
    showsTheCredits(splash, false);
    expectTheSplashStands(splash, false);
    ASSERT_NO_FATAL_FAILURE(xdoHandled("click 1"));
    showsTheCredits(splash, true);
    expectTheSplashStands(splash, true);
    // Closed from the menu bar it is not: there is nothing to close.
    EXPECT_FALSE(plat::testing::menuItemEnabled("FileClose", -1, splash.get()));

    // File > New from it: a story, in front; the splash leaves.
    xdo("key ctrl+n", 0);
    ASSERT_TRUE(plat::testing::runEventLoopUntil([] { return globApp::documentList.size() == 1; }, kAnswerMs));
    EXPECT_FALSE(splash->isVisible());
    // Closed, the splash stands again.
    globApp::documentList[0]->theWindow()->close();
    ASSERT_TRUE(globApp::documentList.empty());
    plat::testing::runEventLoopUntil([&] { return splash->isVisible(); }, kAnswerMs);
    expectTheSplashStands(splash, false);

    // Its close button (the window manager's close message) quits: the
    // program's event loop ends with status 0.
    bool timedOut = false;
    plat::Timer guard;
    guard.setPeriod(15000);
    guard.setMode(plat::Timer::ModeSingle);
    guard.setEnabled(true);
    guard.onAction([&] {
        timedOut = true;
        plat::Application::quit();
    });
    plat::Application::whenStarted([&] { EXPECT_TRUE(plat::testing::closeAsTheWindowManagerDoes(*splash)); });
    const int status = plat::Application::exec();
    EXPECT_FALSE(timedOut) << "the close did not quit";
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(kiv::duringApplicationQuitting);
    EXPECT_FALSE(splash->isVisible());
    endTheChild();
}

TEST_F(NoStoryOpen, TheSplashStaysAndClosingItQuits) {
    onOwnDisplays("NoStoryOpen.ChildTheSplashStaysAndClosingItQuits");
}

// A story written in, then closed: on the splash that stands for the program
// every command that acts on a story is off, and the closed story's undo is
// gone with it (Undo reads its plain word, Ctrl+Z does nothing).
TEST_F(NoStoryOpen, ChildNoCommandActsWithoutAStory) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of NoCommandActsWithoutAStory";
    globApp::installApplicationEvents();
    drelDocumentRef d;
    drelEditViewRef m;
    ASSERT_NO_FATAL_FAILURE(startOnTheManuscript(d, m));
    uiTextEditorRef editor = m->thePage->myEditor;
    xdo("type ab", 0);
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return editor->text() == "ab"; }, kAnswerMs));
    plat::Window* story = d->theWindow().get();
    // On while the story is open: what the splash must not keep.
    for (const char* name : {"EditUndo", "EditCopySpecial", "EditSelectAll", "FormatModifyStyles"})
        EXPECT_TRUE(plat::testing::menuItemEnabled(name, -1, story)) << name << " in the story";

    // Every story closed (the launch made one more, behind).
    while (!globApp::documentList.empty()) {
        kivDocumentRef open = globApp::documentList.back();
        open->setChanged(false);
        open->theWindow()->close();
        ASSERT_TRUE(globApp::documentList.empty() || globApp::documentList.back() != open);
    }
    SplashWindowRef splash = globApp::theSplashWindow();
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return splash->isVisible(); }, kAnswerMs));

    struct Command {
        const char* name;
        int index;
    };
    for (const Command& c : std::initializer_list<Command>{
             {"FileClose", -1}, {"FileSave", -1}, {"FileSaveas", -1}, {"FileImport", -1},
             {"FichierExporter", -1}, {"FilePageSetup", -1}, {"FilePrint", -1},
             {"EditUndo", -1}, {"EditRedo", -1}, {"EditCut", -1}, {"EditCopy", -1}, {"EditPaste", -1},
             {"EditDuplicate", -1}, {"EditClear", -1}, {"EditCopySpecial", -1}, {"EditCopySpecialText", -1},
             {"EditCopySpecialImage", -1}, {"EditSelectAll", -1}, {"EditDeselect", -1}, {"SearchText", -1},
             {"SearchTextNext", -1}, {"CompterLesMots", -1}, {"StylePlaintext", -1}, {"StyleBold", -1},
             {"StyleItalic", -1}, {"StyleUnderline", -1}, {"EditInsertPageBreak", -1},
             {"EditApplyStyleChapter", -1}, {"EditApplyStyleCitation", -1}, {"EditApplyStyleMainText", -1},
             {"FormatModifyStyles", -1}, {"ZoneGo", 0}, {"ZoneGo", 3}, {"ZoneGo", 6}})
        EXPECT_FALSE(plat::testing::menuItemEnabled(c.name, c.index, splash.get()))
            << c.name << " " << c.index << " with no story open";
    // Still on: what needs no story.
    for (const char* name : {"FileNew", "FileOpen", "FileQuit", "HelpOpenPDF"})
        EXPECT_TRUE(plat::testing::menuItemEnabled(name, -1, splash.get())) << name << " with no story open";

    plat::MenuItemRef undo = plat::applicationMenuBar()->find("EditUndo");
    ASSERT_TRUE(undo);
    EXPECT_EQ(undo->text(), plat::Trim(globDrel::MU("Undo")));
    EXPECT_FALSE(plat::testing::typeShortcut("Cmd+Z", splash.get()));
    EXPECT_TRUE(globApp::documentList.empty());
    endTheChild();
}

TEST_F(NoStoryOpen, NoCommandActsWithoutAStory) {
    onOwnDisplays("NoStoryOpen.ChildNoCommandActsWithoutAStory");
}

}  // namespace
