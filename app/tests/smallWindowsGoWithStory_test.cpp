// The real program on an X server of its own, without and with a window
// manager: a story's small windows leave nothing behind. Ctrl+W in the word
// count closes the word count and leaves the story working; a story closed
// while its word count or the find window stands over it takes them with it,
// and the window that says no story is open has the keyboard and its File
// menu opens on a click. Ctrl held over the page for Ctrl+N, then Ctrl+W on
// the new story: the story that comes back in front acts with the writer's
// tool, so the next click in its page and the letters typed reach its saved
// text, ten rounds; the same with Ctrl held through both and W typed while
// the new story still opens. Every window shows the program's icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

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
    ASSERT_NO_FATAL_FAILURE(xdoHandled("mousemove " + std::to_string(x) + " " + std::to_string(y)));
    xdo("click 1", 0);
    EXPECT_TRUE(plat::testing::runEventLoopUntil(
        [&] { return plat::testing::openMenuItemOnScreen(shown(globDrel::MU("mnuFileNew")), x, y); }, kAnswerMs))
        << "the File menu did not open";
    ASSERT_NO_FATAL_FAILURE(xdoHandled("key Escape"));
    plat::testing::runEventLoopUntil(
        [&] { return !plat::testing::openMenuItemOnScreen(shown(globDrel::MU("mnuFileNew")), x, y); }, kAnswerMs);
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
    xdo("type un-deux", 0);
    plat::testing::runEventLoopUntil([&] { return m->thePage->myEditor->text() == "un-deux"; }, kAnswerMs);

    // Ctrl+M, then Ctrl+W in the word count: the word count goes, the
    // story stays in front with the keyboard and its menus.
    xdo("key ctrl+m", 0);
    ASSERT_TRUE(plat::testing::runEventLoopUntil(wordCountShown, kAnswerMs));
    EXPECT_TRUE(keepsTheKeyboard(*globApp::theStatistiquesWindow()));
    // Every window shows the program's icon.
    expectTheProgramsIcon(*d->theWindow(), "the story window");
    expectTheProgramsIcon(*globApp::theStatistiquesWindow(), "the word count");
    ASSERT_NO_FATAL_FAILURE(xdoHandled("key ctrl+w"));
    EXPECT_TRUE(plat::testing::runEventLoopUntil([] { return !wordCountShown(); }, kAnswerMs)) << "the word count stays";
    ASSERT_EQ(globApp::documentList.size(), 1u) << "the story closed";
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return d->theWindow()->isActive(); }, kAnswerMs));
    ASSERT_NO_FATAL_FAILURE(expectTheFileMenuOpens(*d->theWindow()));
    plat::testing::runEventLoopUntil([&] { return hasTheKeyboard(d); }, kAnswerMs);
    xdo("type x", 0);
    plat::testing::runEventLoopUntil([&] { return m->thePage->myEditor->text() == "un-deuxx"; }, kAnswerMs);
    EXPECT_EQ(m->thePage->myEditor->text(), "un-deuxx");

    // The story closed while its word count stands over it: both go, and
    // the window that says no story is open works.
    xdo("key ctrl+m", 0);
    ASSERT_TRUE(plat::testing::runEventLoopUntil(wordCountShown, kAnswerMs));
    d->setChanged(false);
    d->theWindow()->close();
    plat::testing::runEventLoopUntil([] { return globApp::documentList.empty() && !wordCountShown(); }, kAnswerMs);
    ASSERT_TRUE(globApp::documentList.empty());
    EXPECT_FALSE(wordCountShown()) << "the word count stays without its story";
    SplashWindowRef splash = globApp::theSplashWindow();
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return splash->isVisible() && splash->isActive(); }, kAnswerMs));
    expectTheProgramsIcon(*splash, "the window that says no story is open");
    ASSERT_NO_FATAL_FAILURE(expectTheFileMenuOpens(*splash));

    // Ctrl+N from it; the find window over the new story goes with it.
    xdo("key ctrl+n", 0);
    ASSERT_TRUE(plat::testing::runEventLoopUntil([] { return globApp::documentList.size() == 1; }, kAnswerMs));
    kivDocumentRef second = globApp::documentList[0];
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return hasTheKeyboard(second); }, kAnswerMs));
    xdo("key ctrl+f", 0);
    FindReplaceRef find = globApp::theFindReplaceWindow();
    ASSERT_TRUE(keepsTheKeyboard(*find));
    // Escape from its field closes the find window, and so does its own
    // close control where no window manager gives it a close box; the story
    // has the keyboard again.
    ASSERT_NO_FATAL_FAILURE(xdoHandled("key Escape"));
    plat::testing::runEventLoopUntil([&] { return !find->isVisible(); }, kAnswerMs);
    EXPECT_FALSE(find->isVisible()) << "Escape left the find window";
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return second->theWindow()->isActive(); }, kAnswerMs));
    if (!plat::windowManagerRuns()) {
        plat::testing::runEventLoopUntil([&] { return hasTheKeyboard(second); }, kAnswerMs);
        xdo("key ctrl+f", 0);
        ASSERT_TRUE(keepsTheKeyboard(*find));
        ASSERT_TRUE(find->btnClose) << "no close control without a window manager";
        ASSERT_NO_FATAL_FAILURE(xdoHandled(mouseTo(onScreen(*find, find->btnClose->left() + find->btnClose->width() / 2,
                                                            find->btnClose->top() + find->btnClose->height() / 2))));
        ASSERT_NO_FATAL_FAILURE(xdoHandled("click 1"));
        plat::testing::runEventLoopUntil([&] { return !find->isVisible(); }, kAnswerMs);
        EXPECT_FALSE(find->isVisible()) << "its close control left the find window";
    }
    plat::testing::runEventLoopUntil([&] { return hasTheKeyboard(second); }, kAnswerMs);
    xdo("key ctrl+f", 0);
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return find->isVisible(); }, kAnswerMs));
    expectTheProgramsIcon(*find, "the find window");
    second->setChanged(false);
    second->theWindow()->close();
    plat::testing::runEventLoopUntil([&] { return globApp::documentList.empty() && !find->isVisible(); }, kAnswerMs);
    ASSERT_TRUE(globApp::documentList.empty());
    EXPECT_FALSE(find->isVisible()) << "the find window stays without its story";
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return splash->isVisible() && splash->isActive(); }, kAnswerMs));
    ASSERT_NO_FATAL_FAILURE(expectTheFileMenuOpens(*splash));
    endTheChild();
}

TEST_F(SmallWindowsGoWithStory, NothingIsLeftBehind) {
    onOwnDisplays("SmallWindowsGoWithStory.ChildNothingIsLeftBehind");
}

// A click in the first line of the page and "x" typed reach its text.
void clickAndType(const ScreenPoint& inPage, const uiTextEditorRef& editor, std::string& typed) {
    xdo(mouseTo(inPage), 0);
    xdo("click 1", 200);
    xdo("type x", 0);
    typed += "x";
    plat::testing::runEventLoopUntil([&] { return editor->text().size() == typed.size(); }, 5000);
    EXPECT_EQ(editor->text(), typed);
}

// The story saved as a file and read back holds the letters typed.
void expectSavedText(const drelDocumentRef& story, const std::filesystem::path& file, const std::string& typed) {
    std::filesystem::create_directories(file.parent_path());
    plat::testing::clearMessageBoxes();
    plat::testing::answerNextFileDialogs({plat::FolderItem(file)});
    EXPECT_TRUE(story->saveAs());
    auto back = std::dynamic_pointer_cast<drelDocument>(kivDocument::makeOpen<drelDocument>(plat::FolderItem(file)));
    ASSERT_TRUE(back);
    auto mBack = std::dynamic_pointer_cast<drelEditView>(back->editView);
    ASSERT_TRUE(mBack);
    EXPECT_EQ(mBack->thePage->myEditor->text(), typed);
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
        EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return theTools::curTool() != own; }, kAnswerMs))
            << "Ctrl lends its tool";
        xdo("key n", 0);
        ASSERT_TRUE(plat::testing::runEventLoopUntil([] { return globApp::documentList.size() == 2; }, kAnswerMs));
        kivDocumentRef second = globApp::documentList[1];
        // W goes to the new story once it has the keyboard.
        ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return hasTheKeyboard(second); }, kAnswerMs))
            << "the new story does not take the keyboard";
        // The new story under the pointer lends its own tool.
        plat::testing::runEventLoopUntil([&] { return theTools::curTool() != own; }, 1000);
        // W, and Ctrl let go right after it, as a person types.
        xdo("key w", 0);
        xdo("keyup ctrl", 0);
        ASSERT_TRUE(plat::testing::runEventLoopUntil([] { return globApp::documentList.size() == 1; }, kAnswerMs));
        ASSERT_EQ(globApp::documentList[0], first) << "Ctrl+W closed the first story";
        EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return hasTheKeyboard(first); }, kAnswerMs));
        EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return theTools::curTool() == own; }, kAnswerMs))
            << "the story in front keeps the lent tool";
        clickAndType(inPage, editor, typed);
        if (::testing::Test::HasFailure()) endTheChild();
    }

    // The letters are in the saved text.
    expectSavedText(first, userFolders.desktop() / "typed.jux", typed);
    endTheChild();
}

TEST_F(SmallWindowsGoWithStory, TheToolLentForAClosedStoryComesBack) {
    onOwnDisplays("SmallWindowsGoWithStory.ChildTheToolLentForAClosedStoryComesBack", 300);
}

// xdotool run while the program's loop goes on, as a person's keys reach the
// running program (each key as the program is at that moment, not all
// queued for when it next looks); true once xdotool has ended well.
bool xdoWhileRunning(const std::string& args) {
    static int serial = 0;
    const std::filesystem::path done =
        std::filesystem::temp_directory_path() / ("xdo-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::remove(done);
    const std::string command = "(xdotool " + args + "; echo $? > '" + done.string() + "') > /dev/null 2>&1 &";
    if (std::system(command.c_str()) != 0) return false;
    const bool ended = plat::testing::runEventLoopUntil([&] { return std::filesystem::exists(done); }, kAnswerMs);
    std::string status;
    if (ended) {
        plat::testing::runEventLoopFor(50);  // the status written whole
        std::ifstream(done) >> status;
    }
    std::filesystem::remove(done);
    return ended && status == "0";
}

TEST_F(SmallWindowsGoWithStory, ChildCtrlNThenCtrlWTypedFastLeaveTheFirstStoryWorking) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of CtrlNThenCtrlWTypedFastLeaveTheFirstStoryWorking";
    auto first = startWithAStory();
    ASSERT_TRUE(first);
    auto m = manuscriptTyping(first);
    ASSERT_TRUE(m);
    uiTextEditorRef editor = m->thePage->myEditor;
    plat::testing::runEventLoopFor(300);
    const uiSpriteRef own = theTools::curTool();
    ASSERT_TRUE(own);
    const ScreenPoint inPage = onPageFirstLine(first, m);

    std::string typed;
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        xdo(mouseTo(inPage), 100);
        const int32_t made = globApp::nextNumber;
        // Ctrl held through Ctrl+N and Ctrl+W, let go after: W comes while
        // the new story is still opening.
        ASSERT_TRUE(xdoWhileRunning("keydown ctrl key n key w keyup ctrl"));
        // The new story opened and went; the first is in front with the
        // keyboard and the writer's tool.
        EXPECT_TRUE(plat::testing::runEventLoopUntil(
            [&] {
                return globApp::nextNumber == made + 1 && globApp::documentList.size() == 1 &&
                       globApp::documentList[0] == first && hasTheKeyboard(first);
            },
            kAnswerMs))
            << "stories opened " << (globApp::nextNumber - made) << ", open " << globApp::documentList.size()
            << "; the first has the keyboard: " << hasTheKeyboard(first);
        EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return theTools::curTool() == own; }, kAnswerMs))
            << "the story in front keeps the lent tool";
        clickAndType(inPage, editor, typed);
        if (::testing::Test::HasFailure()) endTheChild();
    }
    expectSavedText(first, userFolders.desktop() / "typedFast.jux", typed);
    endTheChild();
}

TEST_F(SmallWindowsGoWithStory, CtrlNThenCtrlWTypedFastLeaveTheFirstStoryWorking) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    onOwnDisplays("SmallWindowsGoWithStory.ChildCtrlNThenCtrlWTypedFastLeaveTheFirstStoryWorking", 600);
}

}  // namespace
