// The Open Recent and Window menu items shown in a menu bar: one platform
// item each, updated in place, acting by themselves.
#include <gtest/gtest.h>

#include "ShellMenusFixture.h"
#include "app/shell/shellMenuBinding.h"
#include "platform/gui/Menus.h"

namespace {

class ShellMenuBinding : public ShellMenusTest {
protected:
    void SetUp() override {
        ShellMenusTest::SetUp();
        bar = std::make_shared<plat::MenuBar>();
        auto file = plat::MenuItem::make("FileMenu", "&Fichier");
        recent = plat::MenuItem::make("FileOpenRecent", "Ouvrir récent");
        recent->append(plat::MenuItem::make("RecentMenuList", "(aucun)"));
        file->append(recent);
        windows = plat::MenuItem::make("WindowMenu", "Fenêtres");
        windows->append(plat::MenuItem::make("WindowMenuList", "(aucune histoire ouverte)"));
        bar->append(file);
        bar->append(windows);
        menuManagement::showShellMenusIn(bar);
    }
    void TearDown() override {
        menuManagement::showShellMenusIn(nullptr);
        ShellMenusTest::TearDown();
    }
    static std::vector<std::string> texts(const plat::MenuItemRef& menu) {
        std::vector<std::string> t;
        for (const auto& item : menu->items()) t.push_back(item->text());
        return t;
    }
    plat::MenuBarRef bar;
    plat::MenuItemRef recent, windows;
};

TEST_F(ShellMenuBinding, TheBarShowsTheStoriesAndTheRecentFiles) {
    EXPECT_EQ(texts(windows), std::vector<std::string>{"(aucune histoire ouverte)"});
    kivDocumentRef a = openStory("Pierre & le loup"), b = openStory("B");
    EXPECT_EQ(texts(windows), (std::vector<std::string>{"Pierre && le loup", "B"}));  // no access key
    EXPECT_EQ(windows->item(0)->visibleText(), "Pierre & le loup");
    plat::MenuItemRef firstItem = windows->item(0);
    menuManagement::enableWindowMenu(registry, b->theWindow().get());
    EXPECT_EQ(windows->item(0), firstItem);  // updated in place
    EXPECT_TRUE(windows->item(0)->enabled());
    EXPECT_FALSE(windows->item(1)->enabled());
    // Choosing the item brings its story forward.
    EXPECT_TRUE(plat::chooseMenuItem(nullptr, windows->item(0)));
    EXPECT_EQ(plat::Window::frontToBack().front(), a->theWindow().get());

    plat::FolderItem f = storyFile("conte.jux");
    globApp::docRecentRegister(f);
    EXPECT_EQ(texts(recent), std::vector<std::string>{"conte.jux"});
    EXPECT_TRUE(plat::chooseMenuItem(nullptr, recent->item(0)));
    EXPECT_EQ(opened, std::vector<std::string>{f.NativePath()});
    closeStory(a);
    closeStory(b);
    EXPECT_EQ(texts(windows), std::vector<std::string>{globDrel::MU("noDocMenu")});
    EXPECT_FALSE(plat::chooseMenuItem(nullptr, windows->item(0)));
}

// A recent file's item is shortened in the middle when it is long (a name of
// 255 characters would make the submenu as wide as the screen, over the File
// menu); its tip keeps the whole path. A story's item in the Window menu is
// shown whole.
TEST_F(ShellMenuBinding, ARecentFilesItemIsShortenedInTheMiddleAndItsTipHoldsThePath) {
    const std::string longName = std::string(246, 'a') + "-fin.jux";
    ASSERT_EQ(longName.size(), 254u);
    plat::FolderItem f = storyFile(longName);
    globApp::docRecentRegister(f);
    ASSERT_EQ(recent->count(), 1);
    EXPECT_EQ(recent->item(0)->text(), longName);
    EXPECT_TRUE(recent->item(0)->shortenedInTheMiddle());
    EXPECT_EQ(recent->item(0)->tip(), f.NativePath());
    kivDocumentRef a = openStory("Pierre");
    EXPECT_FALSE(windows->item(0)->shortenedInTheMiddle());
    EXPECT_EQ(windows->item(0)->tip(), "");
    closeStory(a);
}

}  // namespace
