// The real program on an X server of its own, without and with a window
// manager: a story's small windows leave nothing behind. Ctrl+W in the word
// count closes the word count and leaves the story working; a story closed
// while its word count or the find window stands over it takes them with it,
// and the window that says no story is open has the keyboard and its File
// menu opens on a click. Ctrl held over the page for Ctrl+N, then Ctrl+W on
// the new story: the story that comes back in front acts with the writer's
// tool, so the next click in its page and the letters typed reach its saved
// text, ten rounds. Every window shows the program's icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "OnDisplay.h"
#include "app/furniture/FindReplace.h"
#include "app/furniture/SplashWindow.h"
#include "app/furniture/statistiquesWindow.h"
#include "docframe/theTools.h"
#include "editing/uiTextEditor.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/io/FolderItem.h"
#include "platform/gui/WindowFrames.h"
#include "product/globDrelTexts.h"

namespace {

using namespace onDisplay;

using SmallWindowsGoWithStory = OnScratchFolders;

std::string shown(std::string caption) {
    std::erase(caption, '&');
    return caption;
}

// A click on the File menu's title of a window opens the menu (its New
// item on the screen); Escape closes it again.
void expectTheFileMenuOpens(plat::Window& window) {
    int x = 0, y = 0;
    ASSERT_TRUE(plat::testing::menuTitleOnScreen(window, shown(globDrel::MU("mnuFileMenu")), x, y));
    xdo("mousemove " + std::to_string(x) + " " + std::to_string(y), 150);
    xdo("click 1", 500);
    EXPECT_TRUE(plat::testing::runEventLoopUntil(
        [&] { return plat::testing::openMenuItemOnScreen(shown(globDrel::MU("mnuFileNew")), x, y); }, 3000))
        << "the File menu did not open";
    xdo("key Escape", 300);
}

// The sizes of the icons a window gives the desktop: the program's own
// pictures come in 48, 128 and 256 pixels.
std::vector<uint32_t> iconSizes(const plat::Window& w) {
    const std::vector<uint32_t> v = plat::testing::windowIcon(w);
    std::vector<uint32_t> sizes;
    for (size_t i = 0; i + 1 < v.size(); i += 2 + size_t(v[i]) * v[i + 1]) sizes.push_back(v[i]);
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}
void expectTheProgramsIcon(const plat::Window& w, const char* what) {
    EXPECT_EQ(iconSizes(w), (std::vector<uint32_t>{48, 128, 256})) << what << " shows another icon";
}

bool wordCountShown() { return globApp::statistiquesWindowExists() && globApp::theStatistiquesWindow()->isVisible(); }

TEST_F(SmallWindowsGoWithStory, ChildNothingIsLeftBehind) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of NothingIsLeftBehind";
    drelDocumentRef d;
    drelEditViewRef m;
    ASSERT_NO_FATAL_FAILURE(startOnTheManuscript(d, m));
    xdo("type un-deux", 300);

    // Ctrl+M, then Ctrl+W in the word count: the word count goes, the
    // story stays in front with the keyboard and its menus.
    xdo("key ctrl+m", 800);
    ASSERT_TRUE(plat::testing::runEventLoopUntil(wordCountShown, 3000));
    EXPECT_TRUE(plat::testing::runEventLoopUntil([] { return globApp::theStatistiquesWindow()->isActive(); }, 3000));
    // Every window shows the program's icon.
    expectTheProgramsIcon(*d->theWindow(), "the story window");
    expectTheProgramsIcon(*globApp::theStatistiquesWindow(), "the word count");
    xdo("key ctrl+w", 800);
    EXPECT_TRUE(plat::testing::runEventLoopUntil([] { return !wordCountShown(); }, 3000)) << "the word count stays";
    ASSERT_EQ(globApp::documentList.size(), 1u) << "the story closed";
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return d->theWindow()->isActive(); }, 3000));
    ASSERT_NO_FATAL_FAILURE(expectTheFileMenuOpens(*d->theWindow()));
    xdo("type x", 300);
    EXPECT_EQ(m->thePage->myEditor->text(), "un-deuxx");

    // The story closed while its word count stands over it: both go, and
    // the window that says no story is open works.
    xdo("key ctrl+m", 800);
    ASSERT_TRUE(plat::testing::runEventLoopUntil(wordCountShown, 3000));
    d->setChanged(false);
    d->theWindow()->close();
    plat::testing::runEventLoopFor(500);
    ASSERT_TRUE(globApp::documentList.empty());
    EXPECT_FALSE(wordCountShown()) << "the word count stays without its story";
    SplashWindowRef splash = globApp::theSplashWindow();
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return splash->isVisible() && splash->isActive(); }, 5000));
    expectTheProgramsIcon(*splash, "the window that says no story is open");
    ASSERT_NO_FATAL_FAILURE(expectTheFileMenuOpens(*splash));

    // Ctrl+N from it; the find window over the new story goes with it.
    xdo("key ctrl+n", 800);
    ASSERT_TRUE(plat::testing::runEventLoopUntil([] { return globApp::documentList.size() == 1; }, 5000));
    kivDocumentRef second = globApp::documentList[0];
    EXPECT_TRUE(plat::testing::runEventLoopUntil(
        [&] { return second->theWindow()->isActive() && second->theCanvas()->hasFocus(); }, 5000));
    xdo("key ctrl+f", 800);
    FindReplaceRef find = globApp::theFindReplaceWindow();
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return find->isVisible(); }, 8000));
    // Escape from its field closes the find window, and so does its own
    // close control where no window manager gives it a close box; the story
    // has the keyboard again.
    xdo("key Escape", 500);
    EXPECT_FALSE(find->isVisible()) << "Escape left the find window";
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return second->theWindow()->isActive(); }, 3000));
    if (!plat::windowManagerRuns()) {
        xdo("key ctrl+f", 800);
        ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return find->isVisible(); }, 8000));
        ASSERT_TRUE(find->btnClose) << "no close control without a window manager";
        xdo(mouseTo(onScreen(*find, find->btnClose->left() + find->btnClose->width() / 2,
                             find->btnClose->top() + find->btnClose->height() / 2)),
            150);
        xdo("click 1", 500);
        EXPECT_FALSE(find->isVisible()) << "its close control left the find window";
    }
    xdo("key ctrl+f", 800);
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return find->isVisible(); }, 8000));
    expectTheProgramsIcon(*find, "the find window");
    second->setChanged(false);
    second->theWindow()->close();
    plat::testing::runEventLoopFor(500);
    ASSERT_TRUE(globApp::documentList.empty());
    EXPECT_FALSE(find->isVisible()) << "the find window stays without its story";
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return splash->isVisible() && splash->isActive(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(expectTheFileMenuOpens(*splash));
    endTheChild();
}

TEST_F(SmallWindowsGoWithStory, NothingIsLeftBehind) {
    onOwnDisplays("SmallWindowsGoWithStory.ChildNothingIsLeftBehind");
}

TEST_F(SmallWindowsGoWithStory, ChildTheToolLentForAClosedStoryComesBack) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of TheToolLentForAClosedStoryComesBack";
    drelDocumentRef first;
    drelEditViewRef m;
    ASSERT_NO_FATAL_FAILURE(startOnTheManuscript(first, m));
    uiTextEditorRef editor = m->thePage->myEditor;
    WritersTool tool;
    ASSERT_NO_FATAL_FAILURE(takeTheWritersTool(first, m, tool));
    const uiSpriteRef own = tool.own;
    const ScreenPoint inPage = tool.inPage;

    std::string typed;
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        xdo(mouseTo(inPage), 100);
        // Ctrl held over the page, as a person types Ctrl+N then Ctrl+W.
        xdo("keydown ctrl", 0);
        EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return theTools::curTool() != own; }, 2000))
            << "Ctrl lends its tool";
        xdo("key n", 0);
        ASSERT_TRUE(plat::testing::runEventLoopUntil([] { return globApp::documentList.size() == 2; }, 5000));
        kivDocumentRef second = globApp::documentList[1];
        plat::testing::runEventLoopUntil([&] { return second->theWindow()->isActive(); }, 3000);
        // The new story under the pointer lends its own tool.
        plat::testing::runEventLoopUntil([&] { return theTools::curTool() != own; }, 1000);
        // W, and Ctrl let go right after it, as a person types.
        xdo("key w", 0);
        xdo("keyup ctrl", 0);
        ASSERT_TRUE(plat::testing::runEventLoopUntil([] { return globApp::documentList.size() == 1; }, 5000));
        plat::testing::runEventLoopFor(300);
        EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return first->theWindow()->isActive(); }, 3000));
        EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return theTools::curTool() == own; }, 1000))
            << "the story in front keeps the lent tool";
        xdo(mouseTo(inPage), 0);
        xdo("click 1", 200);
        xdo("type x", 0);
        typed += "x";
        plat::testing::runEventLoopUntil([&] { return editor->text().size() == typed.size(); }, 2000);
        EXPECT_EQ(editor->text(), typed);
        if (::testing::Test::HasFailure()) endTheChild();
    }

    // The letters are in the saved text.
    const std::filesystem::path file = userFolders.desktop() / "typed.jux";
    std::filesystem::create_directories(file.parent_path());
    plat::testing::clearMessageBoxes();
    plat::testing::answerNextFileDialogs({plat::FolderItem(file)});
    EXPECT_TRUE(first->saveAs());
    auto back = std::dynamic_pointer_cast<drelDocument>(kivDocument::makeOpen<drelDocument>(plat::FolderItem(file)));
    ASSERT_TRUE(back);
    auto mBack = std::dynamic_pointer_cast<drelEditView>(back->editView);
    ASSERT_TRUE(mBack);
    EXPECT_EQ(mBack->thePage->myEditor->text(), typed);
    endTheChild();
}

TEST_F(SmallWindowsGoWithStory, TheToolLentForAClosedStoryComesBack) {
    onOwnDisplays("SmallWindowsGoWithStory.ChildTheToolLentForAClosedStoryComesBack", 300);
}

}  // namespace
