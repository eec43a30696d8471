// The menu bar of the find window and of the word count window acts on the
// story behind it, in both editions: Save, Save As, Close, Import, Page
// Setup, Print and the view commands reach the story window's own handlers,
// and their enabling follows that story, so a command that cannot act is
// off there as in the story window.
#include "IdeaStoryFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/appMenuCommands.h"
#include "app/drelMenubar.h"
#include "app/furniture/FindReplace.h"
#include "app/furniture/statistiquesWindow.h"
#include "app/shell/shellMenuBinding.h"
#include "app/shell/shellMenus.h"
#include "docframe/findReplace.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Menus.h"
#include "testkit/PrinterDouble.h"

using namespace ideaStoryTest;

namespace {

std::string bytesOf(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SmallWindowCommands : public IdeaStory {
protected:
    void SetUp() override {
        IdeaStory::SetUp();
        // The application's bar, its commands and its enabling, as at start-up.
        menuManagement::resetShellMenus();
        drelMenubar::reset();
        plat::setApplicationMenuBar(drelMenubar::drelMenubar());
        plat::applicationMenuHandlers().clear();
        globApp::_ApplicationAddMenuHandlers();
        globApp::releaseFindReplaceWindow();
        globApp::releaseStatistiquesWindow();
        plat::testing::clearPrinterDialogs();
    }
    void TearDown() override {
        if (globApp::findReplaceWindowExists()) globApp::theFindReplaceWindow()->hide();
        if (globApp::statistiquesWindowExists()) globApp::theStatistiquesWindow()->hide();
        globApp::releaseFindReplaceWindow();
        globApp::releaseStatistiquesWindow();
        plat::testing::runEventLoopFor(1);
        plat::testing::clearPrinterDialogs();
        IdeaStory::TearDown();
        menuManagement::showShellMenusIn(nullptr);
        menuManagement::dropShellMenus();
        plat::applicationMenuHandlers().clear();
        plat::setApplicationEnableMenuItems(nullptr);
        plat::setApplicationMenuBar(nullptr);
        drelMenubar::reset();
    }
    // A saved story shown, then changed, with the find window in front.
    drelDocumentRef storyBehindTheFindWindow(std::filesystem::path& file) {
        auto d = newStory();
        d->theWindow()->show();
        file = saveAs(d, "Conte.jux");
        project(d)->findField("tplTit")->setValue("Le dragon");
        d->changedWithoutUndo();
        globApp::showFindReplaceWindow();
        EXPECT_EQ(plat::Window::frontToBack().front(), globApp::theFindReplaceWindow().get());
        return d;
    }
    plat::Window* findWindow() { return globApp::theFindReplaceWindow().get(); }
};

INSTANTIATE_TEST_SUITE_P(Editions, SmallWindowCommands, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) {
                             return std::string(productTest::languageName(i.param));
                         });

TEST_P(SmallWindowCommands, SaveFromTheFindWindowSavesTheStoryBehindIt) {
    std::filesystem::path file;
    auto d = storyBehindTheFindWindow(file);
    const std::string before = bytesOf(file);
    EXPECT_TRUE(plat::testing::menuItemEnabled("FileSave", -1, findWindow()));
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+S", findWindow()));
    EXPECT_FALSE(d->changed());
    EXPECT_NE(bytesOf(file), before);
    // Saved, the story has nothing to save: Save is off in the find window too.
    EXPECT_FALSE(plat::testing::menuItemEnabled("FileSave", -1, findWindow()));
    EXPECT_FALSE(plat::testing::typeShortcut("Cmd+S", findWindow()));

    // Save As asks for a name and writes the story there.
    const std::filesystem::path other = scratch->file("Autre.jux");
    plat::testing::answerNextFileDialogs({plat::FolderItem(other)});
    EXPECT_TRUE(plat::testing::pickMenuItem("FileSaveas", -1, findWindow()));
    EXPECT_TRUE(std::filesystem::exists(other));
    d->close();
}

TEST_P(SmallWindowCommands, ImportPageSetupPrintAndTheViewsActOnTheStoryBehind) {
    std::filesystem::path file;
    auto d = storyBehindTheFindWindow(file);
    // Import asks for the other story (answered with no file: nothing changes).
    plat::testing::shownFileDialogs().clear();
    plat::testing::answerNextFileDialogs({std::nullopt});
    plat::testing::pickMenuItem("FileImportRecords", 0, findWindow());
    EXPECT_EQ(plat::testing::shownFileDialogs().size(), 1u);
    // Page Setup and Print show their dialogs for the story (the print
    // dialog cancelled).
    plat::testing::answerNextPageSetups({{false, ""}, {true, ""}});
    EXPECT_TRUE(plat::testing::pickMenuItem("FilePageSetup", -1, findWindow()));
    EXPECT_TRUE(plat::testing::pickMenuItem("FilePrint", -1, findWindow()));
    ASSERT_GE(plat::testing::shownPrinterDialogs().size(), 2u);
    EXPECT_EQ(plat::testing::shownPrinterDialogs().front().kind, "page setup");
    EXPECT_EQ(plat::testing::shownPrinterDialogs().back().kind, "print");
    // The view menu shows the manuscript of that story.
    EXPECT_TRUE(plat::testing::pickMenuItem("ZoneGo", 5, findWindow()));
    EXPECT_EQ(d->theCanvas()->theDocument, manuscript(d));
    d->close();
}

// While the find window's own field has the keyboard, the Edit menu's text
// commands picked in that window act on the field (select all, copy, cut,
// undo, paste) and are enabled for it; the story behind keeps its text.
TEST_P(SmallWindowCommands, TheEditMenuOfTheFindWindowActsOnItsFieldWithTheKeyboard) {
    std::filesystem::path file;
    auto d = storyBehindTheFindWindow(file);
    auto w = globApp::theFindReplaceWindow();
    w->SearchFor->setText("dragon");
    w->SearchFor->setFocus();
    plat::testing::runEventLoopFor(20);
    auto clipboardText = [] {
        plat::Clipboard c;
        return c.Text();
    };
    EXPECT_TRUE(plat::testing::menuItemEnabled("EditSelectAll", -1, findWindow()));
    ASSERT_TRUE(plat::testing::pickMenuItem("EditSelectAll", -1, findWindow()));
    EXPECT_EQ(w->SearchFor->selectedText(), "dragon");
    ASSERT_TRUE(plat::testing::pickMenuItem("EditCopy", -1, findWindow()));
    EXPECT_EQ(clipboardText(), "dragon");
    ASSERT_TRUE(plat::testing::pickMenuItem("EditCut", -1, findWindow()));
    EXPECT_EQ(w->SearchFor->text(), "");
    EXPECT_FALSE(plat::testing::menuItemEnabled("EditCopy", -1, findWindow()));
    ASSERT_TRUE(plat::testing::pickMenuItem("EditUndo", -1, findWindow()));
    EXPECT_EQ(w->SearchFor->text(), "dragon");
    {
        plat::Clipboard c;
        c.setText("knight");
        c.Close();
    }
    ASSERT_TRUE(plat::testing::pickMenuItem("EditSelectAll", -1, findWindow()));
    ASSERT_TRUE(plat::testing::pickMenuItem("EditPaste", -1, findWindow()));
    EXPECT_EQ(w->SearchFor->text(), "knight");
    EXPECT_EQ(kiv::theSearchString, "knight");
    // The story behind is as it was.
    EXPECT_EQ(projectValue(d, "tplTit"), "Le dragon");
    d->close();
}

// File > Close in the word count closes the word count, and the story
// behind stays; the story closed while its word count or the find window
// stands over it takes them with it.
TEST_P(SmallWindowCommands, CloseFromTheWordCountClosesItAndTheStoryTakesItsWindows) {
    std::filesystem::path file;
    auto d = storyBehindTheFindWindow(file);
    ASSERT_TRUE(plat::testing::typeShortcut("Cmd+S", findWindow()));
    globApp::theFindReplaceWindow()->hide();
    globApp::compterLesMots(d->theCanvas().get());
    plat::Window* count = globApp::theStatistiquesWindow().get();
    ASSERT_EQ(plat::Window::frontToBack().front(), count);
    EXPECT_TRUE(plat::testing::menuItemEnabled("FileClose", -1, count));
    EXPECT_TRUE(plat::testing::pickMenuItem("FileClose", -1, count));
    plat::testing::runEventLoopFor(1);
    EXPECT_FALSE(globApp::statistiquesWindowExists()) << "the word count stays";
    ASSERT_TRUE(d->theWindow() && d->theWindow()->isVisible()) << "the story behind closed";

    globApp::compterLesMots(d->theCanvas().get());
    globApp::showFindReplaceWindow();
    ASSERT_TRUE(globApp::statistiquesWindowExists() && globApp::theStatistiquesWindow()->isVisible());
    ASSERT_TRUE(globApp::theFindReplaceWindow()->isVisible());
    d->theWindow()->close();
    plat::testing::runEventLoopFor(1);
    EXPECT_FALSE(d->theWindow() && d->theWindow()->isVisible());
    EXPECT_FALSE(globApp::statistiquesWindowExists() && globApp::theStatistiquesWindow()->isVisible())
        << "the word count stays without its story";
    EXPECT_FALSE(globApp::theFindReplaceWindow()->isVisible()) << "the find window stays without its story";
}

}  // namespace
