/*
 * Builds a fresh shell around a test and takes it down again, since the document registry, the
 * recent list, the menu bar and the hooks are global and would leak into the next test. SetUp
 * wires the services and loads the texts first, then picks the language, and only after that makes
 * the bar and adds the application's handlers. The two factory hooks make TestStory documents.
 * Their windows write the commands they take into handled(), so a test can tell a command that
 * reached a window from one the application served.
 */
#pragma once
// The shell's tests: the real texts in either language, the application's
// one menu bar and its handlers, and story documents that are plain
// documents whose window shows the bar and records the commands it handles.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/appMenuCommands.h"
#include "app/documentRegistry.h"
#include "app/furniture/SplashWindow.h"
#include "app/shell/recentFiles.h"
#include "app/shell/shellMenuBinding.h"
#include "app/shell/shellMenus.h"
#include "app/drelMenubar.h"
#include "app/shellHooks.h"
#include "app/wiring.h"
#include "docframe/docHooks.h"
#include "docframe/kiv.h"
#include "docframe/kivDocument.h"
#include "docframe/kivDocumentWindow.h"
#include "platform/gui/Menus.h"
#include "testkit/TestSupport.h"
#include "product/globDrelTexts.h"

namespace shellTest {

// The commands the story windows handled, in order.
inline std::vector<std::string>& handled() {
    // One list for the whole process, which outlives the tests, so SetUp has to empty it.
    static std::vector<std::string> h;
    return h;
}

class StoryWindow : public kivDocumentWindow {
public:
    StoryWindow() {
        setMenuBar(plat::applicationMenuBar());
        for (const char* name : {"StylePlainText", "ZoneGo", "FileImportRecords", "FileClose"})
            addMenuHandler(name, [n = std::string(name)](int index) {
                // The entry is the name, a space and the index: StylePlainText with index 2 is
                // kept as "StylePlainText 2".
                handled().push_back(n + " " + std::to_string(index));
                return true;
            });
    }
};

class TestStory : public kivDocument {
public:
    kivDocumentWindowRef newWindow() override { return std::make_shared<StoryWindow>(); }
    void initViewContexts(int32_t, int32_t) override {}
    void edit() {
        // A record goes into the depot before the story is marked changed, so a later quit or
        // close finds something unsaved and asks the save question.
        depot->directAdd(depot->asID("story"), depot->asIDsystem("NOTE"), plat::Variant(nullptr));
        changedWithoutUndo();
    }
};

class ShellFixture : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // The tables must lie in the scratch folder before loadTexts runs. Files with other
        // extensions stay behind.
        for (const auto& e : std::filesystem::directory_iterator(built))
            if (e.path().extension() == ".tsv") std::filesystem::copy_file(e.path(), folder.file(e.path().filename().string()));
        juxStartup::wireServices();
        std::string why;
        // A failure here skips the rest of SetUp and the test body, but googletest still calls
        // TearDown, which therefore has to cope with a shell that is half built.
        ASSERT_TRUE(juxStartup::loadTexts(&why)) << why;
        globDrel::theApplicationLanguage = GetParam();
        kiv::documentFileExtension = ".jux";
        kiv::documentFileType = "document/jux";
        kiv::duringApplicationQuitting = false;
        globApp::resetDocumentRegistry();
        globApp::recentList.clear();
        menuManagement::resetShellMenus();
        drelMenubar::reset();
        plat::setApplicationMenuBar(drelMenubar::drelMenubar());
        // Emptied first, so that the handlers added next do not pile up on those of an earlier
        // test.
        plat::applicationMenuHandlers().clear();
        globApp::_ApplicationAddMenuHandlers();
        globApp::newStoryDocument = [](int32_t n) -> kivDocumentRef { return kivDocument::makeNew<TestStory>(n); };
        globApp::openStoryDocument = [](const plat::FolderItem& f) -> kivDocumentRef {
            return kivDocument::makeOpen<TestStory>(f);
        };
        handled().clear();
        plat::testing::clearMessageBoxes();
    }
    void TearDown() override {
        globApp::resetDocumentRegistry();
        globApp::recentList.clear();
        menuManagement::showShellMenusIn(nullptr);
        menuManagement::dropShellMenus();
        globApp::releaseFurnitureWindows();
        globApp::newStoryDocument = nullptr;
        globApp::openStoryDocument = nullptr;
        plat::applicationMenuHandlers().clear();
        plat::setApplicationEnableMenuItems(nullptr);
        plat::setApplicationMenuBar(nullptr);
        drelMenubar::reset();
        shellHooks::splashVisible = nullptr;
        shellHooks::recentCount = nullptr;
        shellHooks::docRecentRegister = nullptr;
        shellHooks::addWindowMenuItem = nullptr;
        shellHooks::removeWindowMenuItem = nullptr;
        kiv::documentFileExtension.clear();
        kiv::documentFileType.clear();
        plat::testing::clearMessageBoxes();
    }

    // A story saved as that file of the scratch folder, then closed.
    plat::FolderItem savedStory(const std::string& name) {
        auto d = kivDocument::makeNew<TestStory>(99);
        plat::FolderItem file(folder.file(name));
        // The answer has to be queued before saveAs, which takes it in place of a person choosing
        // a file.
        plat::testing::answerNextFileDialogs({file});
        // EXPECT and not ASSERT, because googletest's ASSERT macros need a function that returns
        // void.
        EXPECT_TRUE(d->saveAs());
        return file;
    }

    // The texts the build put beside the tests, copied into the scratch
    // folder that stands in for the application's.
    std::filesystem::path built = plat::FolderItem::applicationFolder().path();
    // Declared after built on purpose: members are initialised in order, so built reads the real
    // application folder before this one takes its place.
    plat::testing::ScratchAppFolder folder;
};

}  // namespace shellTest
