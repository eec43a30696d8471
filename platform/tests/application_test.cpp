// The application's launch documents, its one quit routine and the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gui/Application.h"
#include "platform/io/FolderItem.h"
#include "testkit/TestSupport.h"

namespace {

// The launch state and handlers belong to the whole process, so each test starts from a reset and
// records what it receives in events, in order of arrival.
struct Launch : ::testing::Test {
    std::vector<std::string> events;
    void SetUp() override {
        plat::Application::resetLaunchRequests();
        plat::Application::onOpenDocument([this](const plat::FolderItem& f) { events.push_back("open " + f.NativePath()); });
        plat::Application::onNewDocument([this] { events.push_back("new"); });
    }
    // The handlers capture this fixture, so they must be removed before it is destroyed.
    void TearDown() override {
        plat::Application::setLaunchFiles({});
        plat::Application::onOpenDocument(nullptr);
        plat::Application::onNewDocument(nullptr);
        plat::Application::resetLaunchRequests();
    }
};

TEST_F(Launch, APlainLaunchAsksForOneNewDocumentOnce) {
    plat::Application::setLaunchFiles({});
    plat::Application::deliverLaunchRequests();
    // The second delivery must add nothing to events.
    plat::Application::deliverLaunchRequests();
    EXPECT_TRUE(plat::Application::launchRequestsDelivered());
    EXPECT_EQ(events, std::vector<std::string>{"new"});
}

TEST_F(Launch, EachFileNamedReachesOpenDocumentAsOneAbsolutePath) {
    plat::testing::ScratchAppFolder scratch;
    scratch.touch("Conte.jux");
    std::filesystem::create_directory(scratch.path() / "sub");
    const auto cwd = std::filesystem::current_path();
    // The relative name only leads to Conte.jux from inside sub, so this must come before the
    // files are set and delivered; the old folder is restored afterwards for later tests.
    std::filesystem::current_path(scratch.path() / "sub");
    plat::Application::setLaunchFiles({"../Conte.jux", (scratch.path() / "./sub/../conte.jux").string()});
    plat::Application::deliverLaunchRequests();
    std::filesystem::current_path(cwd);
    // Canonical, because the scratch folder may be reached through a symbolic link.
    const std::string root = std::filesystem::canonical(scratch.path()).string();
    // Letter case is kept: on this system "conte.jux" is another file.
    EXPECT_EQ(events, (std::vector<std::string>{"open " + root + "/Conte.jux", "open " + root + "/conte.jux"}));
}

TEST(Application, QuitItemsGoThroughTheOneQuitRoutine) {
    int quits = 0;
    plat::Application::setQuitRoutine([&] { ++quits; });
    plat::Application::requestQuit();
    plat::Application::requestQuit();
    // The routine refers to the local quits, so it is removed before the test returns. Both
    // requests reach it; repeats are not merged.
    plat::Application::setQuitRoutine(nullptr);
    EXPECT_EQ(quits, 2);
}

TEST(Application, TheMainScreenHasAWidthAndLeavesSomeOfItToWindows) {
    EXPECT_GT(plat::mainScreenWidth(), 0);
    EXPECT_GT(plat::mainScreenAvailableWidth(), 0);
    // The two may be equal, as nothing need take up width at the screen's sides.
    EXPECT_LE(plat::mainScreenAvailableWidth(), plat::mainScreenWidth());
    EXPECT_LE(plat::mainScreenAvailableHeight(), plat::mainScreenHeight());
}

}  // namespace
