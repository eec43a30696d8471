// The Window menu follows the open stories by identity, item i for story i;
// the front story's item is disabled.
#include <gtest/gtest.h>

#include "ShellMenusFixture.h"
#include "product/globDrelTexts.h"

namespace {

using WindowMenu = ShellMenusTest;

TEST_F(WindowMenu, OpeningAndClosingKeepsTheRegistrysOrder) {
    const bool english = globDrel::theApplicationLanguage == 0;  // the build's edition
    EXPECT_EQ(windowTexts(), std::vector<std::string>{english ? "(no open story)" : "(aucune histoire ouverte)"});
    kivDocumentRef a = openStory("A"), b = openStory("B"), c = openStory("C");
    EXPECT_EQ(windowTexts(), (std::vector<std::string>{"A", "B", "C"}));
    closeStory(b);
    EXPECT_EQ(windowTexts(), (std::vector<std::string>{"A", "C"}));
    kivDocumentRef d = openStory("D");
    EXPECT_EQ(windowTexts(), (std::vector<std::string>{"A", "C", "D"}));
    // A revert takes the story's item away and gives it a new one at the end.
    closeStory(a);
    a->theWindow()->show();
    globApp::documentRegister(a);
    EXPECT_EQ(windowTexts(), (std::vector<std::string>{"C", "D", "A"}));
    for (const auto& doc : {c, d, a}) closeStory(doc);
    EXPECT_EQ(windowTexts(), std::vector<std::string>{globDrel::MU("noDocMenu")});
    EXPECT_FALSE(menuManagement::windowMenu->front()->tagged);
    // The splash came back when the last story went.
    EXPECT_TRUE(globApp::theSplashWindow()->isVisible());
}

TEST_F(WindowMenu, TheFrontStorysItemIsDisabledAndAllAreEnabledBehindAnotherWindow) {
    menuManagement::enableWindowMenu(registry, nullptr);
    EXPECT_EQ(windowEnabled(), std::vector<bool>{true});  // the placeholder
    EXPECT_FALSE(menuManagement::windowMenu->front()->action());
    kivDocumentRef a = openStory("A"), b = openStory("B");
    menuManagement::enableWindowMenu(registry, b->theWindow().get());
    EXPECT_EQ(windowEnabled(), (std::vector<bool>{true, false}));
    // Choosing A brings it to the front.
    EXPECT_TRUE((*menuManagement::windowMenu)[0]->action());
    menuManagement::enableWindowMenu(registry);
    EXPECT_EQ(windowEnabled(), (std::vector<bool>{false, true}));
    // The splash (or the find window) in front: every story is enabled.
    globApp::showAbout();
    menuManagement::enableWindowMenu(registry);
    EXPECT_EQ(windowEnabled(), (std::vector<bool>{true, true}));
}

TEST_F(WindowMenu, ClosingAStoryNeverResetsTheItemOfAStoryStillOpen) {
    kivDocumentRef a = openStory("A");
    // B's item could not be had (no menu at its registration).
    auto* menu = menuManagement::windowMenu;
    menuManagement::windowMenu = nullptr;
    TraceRecorder trace;
    kivDocumentRef b = openStory("B");
    EXPECT_EQ(trace.count("HUHUUUU?????"), 1);
    menuManagement::windowMenu = menu;
    EXPECT_EQ(windowTexts(), std::vector<std::string>{"A"});
    // Closing A leaves B, which the next enabling pass lists.
    closeStory(a);
    EXPECT_NE(windowTexts(), std::vector<std::string>{"A"});
    menuManagement::enableWindowMenu(registry, nullptr);
    EXPECT_EQ(windowTexts(), std::vector<std::string>{"B"});
    EXPECT_EQ(menuManagement::windowMenu->front()->document(), b);
}

TEST_F(WindowMenu, TwoStoriesSharingAPathAreToldApartByIdentity) {
    kivDocumentRef a = openStory("Conte"), b = openStory("Conte");
    plat::FolderItem same = storyFile("Conte.jux");
    a->f->vf = same;
    b->f->vf = same;
    closeStory(a);
    EXPECT_EQ(windowTexts(), std::vector<std::string>{"Conte"});
    EXPECT_EQ(menuManagement::windowMenu->front()->document(), b);
    EXPECT_TRUE(menuManagement::windowMenu->front()->action());
}

TEST_F(WindowMenu, ItemsHoldTheirStoryWeakly) {
    kivDocumentRef a = openStory("A");
    std::weak_ptr<kivDocument> watch = a;
    registry.clear();
    a->theWindow()->hide();
    a.reset();
    // The registry let it go: the menu does not keep it alive, and the item does nothing.
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(menuManagement::windowMenu->front()->action());
    menuManagement::enableWindowMenu(registry, nullptr);
    EXPECT_EQ(windowTexts(), std::vector<std::string>{globDrel::MU("noDocMenu")});
}

}  // namespace
