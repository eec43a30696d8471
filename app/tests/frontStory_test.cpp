// The real program on an X server of its own, without and with a window
// manager: the story window in front has the keyboard, so the menu bar's
// shortcuts act on it. Ctrl+N then Ctrl+W closes the new story, not the one
// behind; a story chosen in the Window menu (real clicks on the menu bar)
// comes in front and takes the letters typed next, which its saved file
// holds.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <string>

#include "OnDisplay.h"
#include "docframe/kivFile.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "editing/uiTextEditor.h"
#include "platform/io/FolderItem.h"
#include "app/furniture/statistiquesWindow.h"
#include "docframe/theTools.h"
#include "product/globDrelTexts.h"

namespace {

using namespace onDisplay;

using FrontStory = OnScratchFolders;

std::string nameOf(const kivDocumentRef& d) { return d && d->f ? d->f->docName : std::string(); }

// Chooses an item of a menu of the front window's bar by real clicks (the
// menu named by its caption, its access key's mark left out as shown).
void chooseFromMenu(plat::Window& window, std::string menu, const std::string& item) {
    menu.erase(std::remove(menu.begin(), menu.end(), '&'), menu.end());
    int x = 0, y = 0;
    ASSERT_TRUE(plat::testing::menuTitleOnScreen(window, menu, x, y)) << menu;
    ASSERT_NO_FATAL_FAILURE(xdoHandled("mousemove " + std::to_string(x) + " " + std::to_string(y)));
    xdo("click 1", 0);
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return plat::testing::openMenuItemOnScreen(item, x, y); }, kAnswerMs))
        << item;
    ASSERT_NO_FATAL_FAILURE(xdoHandled("mousemove " + std::to_string(x) + " " + std::to_string(y)));
    ASSERT_NO_FATAL_FAILURE(xdoHandled("click 1"));
}

TEST_F(FrontStory, ChildTheStoryInFrontTakesTheKeysAndTheCommands) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of TheStoryInFrontTakesTheKeysAndTheCommands";
    drelDocumentRef first;
    drelEditViewRef m;
    ASSERT_NO_FATAL_FAILURE(startOnTheManuscript(first, m));
    xdo("type ab", 0);
    plat::testing::runEventLoopUntil([&] { return m->thePage->myEditor->text() == "ab"; }, kAnswerMs);
    ASSERT_EQ(m->thePage->myEditor->text(), "ab");

    // Ctrl+N, then Ctrl+W: the new story in front closes, the first stays.
    xdo("key ctrl+n", 0);
    ASSERT_TRUE(plat::testing::runEventLoopUntil([] { return globApp::documentList.size() == 2; }, kAnswerMs));
    kivDocumentRef second = globApp::documentList[1];
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return hasTheKeyboard(second); }, kAnswerMs));
    EXPECT_TRUE(second->theWindow()->isActive());
    xdo("key ctrl+w", 0);
    ASSERT_TRUE(plat::testing::runEventLoopUntil([] { return globApp::documentList.size() == 1; }, kAnswerMs));
    EXPECT_EQ(globApp::documentList[0], first) << "closed: " << nameOf(first);

    // A third story in front; the Window menu's first item brings the first
    // one in front with the keyboard: the letters go into its page.
    plat::testing::runEventLoopUntil([&] { return hasTheKeyboard(first); }, kAnswerMs);
    xdo("key ctrl+n", 0);
    ASSERT_TRUE(plat::testing::runEventLoopUntil([] { return globApp::documentList.size() == 2; }, kAnswerMs));
    kivDocumentRef third = globApp::documentList[1];
    ASSERT_TRUE(third->theWindow());
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return hasTheKeyboard(third); }, kAnswerMs));
    EXPECT_TRUE(third->theWindow()->isActive());
    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(*third->theWindow(), globDrel::MU("mnuWindowMenu"), nameOf(first)));
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return first->theWindow()->isActive(); }, kAnswerMs));
    EXPECT_EQ(plat::Window::frontToBack().front(), first->theWindow().get());
    plat::testing::runEventLoopUntil([&] { return hasTheKeyboard(first); }, kAnswerMs);
    xdo("type cd", 0);
    plat::testing::runEventLoopUntil([&] { return m->thePage->myEditor->text() == "abcd"; }, kAnswerMs);
    EXPECT_EQ(m->thePage->myEditor->text(), "abcd");

    // Saved and read back.
    const std::filesystem::path file = userFolders.desktop() / "first.jux";
    std::filesystem::create_directories(file.parent_path());
    plat::testing::clearMessageBoxes();
    plat::testing::answerNextFileDialogs({plat::FolderItem(file)});
    EXPECT_TRUE(first->saveAs());
    for (const auto& box : plat::testing::shownMessageBoxes()) ADD_FAILURE() << box.text;
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    auto back = std::dynamic_pointer_cast<drelDocument>(kivDocument::makeOpen<drelDocument>(plat::FolderItem(file)));
    ASSERT_TRUE(back);
    auto mBack = std::dynamic_pointer_cast<drelEditView>(back->editView);
    ASSERT_TRUE(mBack);
    EXPECT_EQ(mBack->thePage->myEditor->text(), "abcd");
    endTheChild();
}

TEST_F(FrontStory, TheStoryInFrontTakesTheKeysAndTheCommands) {
    onOwnDisplays("FrontStory.ChildTheStoryInFrontTakesTheKeysAndTheCommands");
}

// Ctrl+N, Ctrl+W and a letter typed in one go, as a person types them: the
// keys keep coming while the program opens and closes the new story (the
// letter reaches the server while the new story closes, still with the
// keyboard). The letter goes into the story left in front, and the Ctrl held
// for both shortcuts leaves the writer's tool there. Ten rounds, each with
// the keys sent all at once before the program handles any (a fast typist
// on a busy machine) and then while it runs.
TEST_F(FrontStory, ChildALetterTypedRightAfterCtrlNCtrlWReachesTheStoryLeftInFront) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of ALetterTypedRightAfterCtrlNCtrlWReachesTheStoryLeftInFront";
    drelDocumentRef first;
    drelEditViewRef m;
    ASSERT_NO_FATAL_FAILURE(startOnTheManuscript(first, m));
    WritersTool tool;
    ASSERT_NO_FATAL_FAILURE(takeTheWritersTool(first, m, tool));
    std::string typed;
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string letter(1, char('a' + round - 1));
        typed += letter;
        // Odd rounds: xdotool runs beside the program (its keys come in while
        // the program works); even rounds: all keys sent before it handles any.
        const std::string keys = "keydown ctrl key n key w keyup ctrl type " + letter;
        xdo(round % 2 ? keys + " &" : keys, 0);
        EXPECT_TRUE(plat::testing::runEventLoopUntil(
            [&] { return m->thePage->myEditor->text() == typed && globApp::documentList.size() == 1; }, kAnswerMs));
        EXPECT_EQ(m->thePage->myEditor->text(), typed);
        ASSERT_EQ(globApp::documentList.size(), 1u);
        EXPECT_EQ(globApp::documentList[0], first);
        EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return theTools::curTool() == tool.own; }, kAnswerMs))
            << "the writer's tool once Ctrl is up";
        if (::testing::Test::HasFailure()) endTheChild();
    }
    endTheChild();
}

TEST_F(FrontStory, ALetterTypedRightAfterCtrlNCtrlWReachesTheStoryLeftInFront) {
    onOwnDisplays("FrontStory.ChildALetterTypedRightAfterCtrlNCtrlWReachesTheStoryLeftInFront");
}

// The word count keeps the input from every other window while it is up:
// File > New chosen in its own menu bar (real clicks) closes it first, and
// the new story comes in front with the keyboard; Escape then reaches that
// story, and the first one stays behind.
TEST_F(FrontStory, ChildANewStoryFromTheWordCountsMenuComesInFront) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of ANewStoryFromTheWordCountsMenuComesInFront";
    drelDocumentRef first;
    drelEditViewRef m;
    ASSERT_NO_FATAL_FAILURE(startOnTheManuscript(first, m));
    xdo("key ctrl+m", 0);
    ASSERT_TRUE(plat::testing::runEventLoopUntil(
        [] { return globApp::statistiquesWindowExists() && globApp::theStatistiquesWindow()->isVisible(); }, kAnswerMs));
    plat::Window* count = globApp::theStatistiquesWindow().get();
    ASSERT_TRUE(keepsTheKeyboard(*count));
    std::string menu = globDrel::MU("mnuFileMenu"), item = globDrel::MU("mnuFileNew");
    std::erase(menu, '&');
    std::erase(item, '&');
    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(*count, menu, item));
    ASSERT_TRUE(plat::testing::runEventLoopUntil([] { return globApp::documentList.size() == 2; }, kAnswerMs));
    kivDocumentRef second = globApp::documentList[1];
    EXPECT_TRUE(plat::testing::runEventLoopUntil(
        [] { return !globApp::statistiquesWindowExists() || !globApp::theStatistiquesWindow()->isVisible(); }, kAnswerMs))
        << "the word count stays over the new story";
    EXPECT_TRUE(keepsTheKeyboard(*second->theWindow()));
    EXPECT_TRUE(hasTheKeyboard(second));
    EXPECT_EQ(plat::Window::frontToBack().front(), second->theWindow().get());
    xdoHandled("key Escape");
    plat::testing::runEventLoopFor(300);
    EXPECT_TRUE(hasTheKeyboard(second)) << "Escape brought the first story back in front";
    EXPECT_EQ(plat::Window::frontToBack().front(), second->theWindow().get());
    endTheChild();
}

TEST_F(FrontStory, ANewStoryFromTheWordCountsMenuComesInFront) {
    onOwnDisplays("FrontStory.ChildANewStoryFromTheWordCountsMenuComesInFront");
}

}  // namespace
