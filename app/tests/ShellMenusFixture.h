/*
 * Gives the tests of the recent files and the Window menu an empty global state on top of
 * FurnitureTest, and reads both menus back as plain lists in menu order. Stories made here have
 * their window and their registration changed together, so the menus see them come and go as in
 * the program. A file opened through the document hook is only noted in opened, and no document is
 * made for it. The recents file can be read and planted byte for byte.
 */
#pragma once
// A fixture for the recent files and the Window menu: texts and services
// wired, fresh menus, an empty recent list, scratch user folders and story
// documents made on demand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FurnitureFixture.h"
#include "app/shell/recentFiles.h"
#include "app/documentRegistry.h"
#include "app/shell/shellMenus.h"
#include "app/shell/windowMenu.h"
#include "docframe/docHooks.h"
#include "docframe/kivDocument.h"
#include "testkit/TestSupport.h"
#include "product/globDrelTexts.h"

class ShellMenusTest : public FurnitureTest {
protected:
    void SetUp() override {
        FurnitureTest::SetUp();
        juxStartup::wireServices();
        plat::testing::clearMessageBoxes();
        globApp::recentList.clear();
        globApp::resetDocumentRegistry();
        menuManagement::resetShellMenus();
        globApp::documentOpenHook = [this](const plat::FolderItem& f) { opened.push_back(f.NativePath()); };
    }
    void TearDown() override {
        // Must run before the reset below, because registry is the program's own document list and
        // would be empty afterwards.
        for (const kivDocumentRef& d : registry)
            if (d->theWindow()) d->theWindow()->hide();
        globApp::resetDocumentRegistry();
        globApp::recentList.clear();
        menuManagement::dropShellMenus();
        // The hook holds a pointer to this fixture, so it may not stay behind when the fixture is
        // destroyed.
        globApp::documentOpenHook = nullptr;
        plat::testing::clearMessageBoxes();
        FurnitureTest::TearDown();
    }

    // A story file of that name in the scratch folder (its content does not matter here).
    plat::FolderItem storyFile(const std::string& name) {
        std::filesystem::path p = users.desktop() / name;
        // The unnamed stream closes at the end of the statement, so the file is complete on disk
        // when its item is returned.
        std::ofstream(p) << "x";
        return plat::FolderItem(p);
    }
    // A new story named name, shown and registered.
    kivDocumentRef openStory(const std::string& name) {
        // The number is the count of registered stories plus one: with two open the next gets 3,
        // and after one of them closes it is 2 again. The name is then set by hand, so tests
        // should tell stories apart by name.
        kivDocumentRef d = kivDocument::makeNew<kivDocument>(int32_t(registry.size()) + 1);
        d->f->docName = name;
        d->theWindow()->show();
        globApp::documentRegister(d);
        return d;
    }
    void closeStory(const kivDocumentRef& d) {
        d->theWindow()->hide();
        globApp::documentUnregister(d);
    }
    std::vector<std::string> windowTexts() const {
        std::vector<std::string> t;
        for (const auto& item : *menuManagement::windowMenu) t.push_back(item->text);
        return t;
    }
    std::vector<bool> windowEnabled() const {
        std::vector<bool> e;
        for (const auto& item : *menuManagement::windowMenu) e.push_back(item->enabled);
        return e;
    }
    std::vector<std::string> recentTexts() const {
        std::vector<std::string> t;
        for (const auto& item : *menuManagement::recentMenu) t.push_back(item->text);
        return t;
    }
    std::string recentsFileBytes() const {
        std::ifstream in(recentsPath(), std::ios::binary);
        // A file that cannot be opened gives an empty string, so a missing recents file and an
        // empty one look the same here.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path recentsPath() const {
        // Worked out at each call from the current application name, so a test that changes the
        // name also moves this path.
        return users.preferences() / (globDrel::theApplicationName + " prefs") / "recents.txt";
    }
    void writeRecentsFile(const std::string& bytes) {
        std::filesystem::create_directories(recentsPath().parent_path());
        // Replaces the former content. Binary mode keeps line ends as given, so a test can plant
        // either kind.
        std::ofstream(recentsPath(), std::ios::binary) << bytes;
    }

    plat::testing::ScratchUserFolders users;
    // A reference to the global list and not a copy: it follows each registration.
    std::vector<kivDocumentRef>& registry = globApp::documentList;
    std::vector<std::string> opened;
};
