// The application's events: the documents asked for during the start-up
// (only the last one served), the one quit that a story can stop, and an
// exception that escapes an event.
#include "ShellFixture.h"

#include <stdexcept>

#include "app/globAppEvents.h"
#include "app/globAppQuit.h"
#include "platform/gui/Application.h"
#include "platform/loop/EventLoop.h"

namespace shellTest {
namespace {

// Counts the ends of the event loop instead of ending it, so that a test can go through a quit and
// still check what is left afterwards.
class AppEvents : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        globApp::duringInitialisation = false;
        globApp::wantsANewDocument = false;
        globApp::endEventLoop = [this] { ++loopEnds; };
    }
    void TearDown() override {
        globApp::duringInitialisation = false;
        globApp::wantsANewDocument = false;
        // The counting function holds a pointer to this fixture, so it is replaced by the real
        // quit before the fixture is destroyed.
        globApp::endEventLoop = [] { plat::Application::quit(); };
        plat::setUnhandledExceptionHandler(nullptr);
        plat::Application::setQuitRoutine(nullptr);
        plat::Application::onNewDocument(nullptr);
        plat::Application::onOpenDocument(nullptr);
        globApp::quitRoutine = nullptr;
        ShellFixture::TearDown();
    }
    std::vector<std::string> openNames() {
        std::vector<std::string> names;
        // Names come in registry order, and those of saved stories have no extension: Beta.jux is
        // listed as Beta.
        for (const auto& d : globApp::documentList) names.push_back(d->f->docName);
        return names;
    }
    int loopEnds = 0;
};

// While duringInitialisation is set, a request is only remembered, and a later one replaces it
// whatever its kind. Alpha.jux followed by "new" must give one untitled story and no Alpha.
TEST_P(AppEvents, DuringStartUpOnlyTheLastRequestIsServed) {
    plat::FolderItem a = savedStory("Alpha.jux"), b = savedStory("Beta.jux");
    const std::string untitled = globDrel::MU("Untitled-") + "1";
    struct Case {
        const char* name;
        std::vector<std::string> requests;  // "new" or a file name
        std::vector<std::string> opened;
    } cases[] = {
        {"two files", {"Alpha.jux", "Beta.jux"}, {"Beta"}},
        {"open then new", {"Alpha.jux", "new"}, {untitled}},
        {"new then open", {"new", "Beta.jux"}, {"Beta"}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        globApp::resetDocumentRegistry();
        globApp::wantsANewDocument = false;
        // The flag stays up until the remembered request has been served, as in a start-up. The
        // registry and the remembered wish for a new document are cleared first, so no case
        // inherits from the one before.
        globApp::duringInitialisation = true;
        for (const auto& r : c.requests) {
            if (r == "new") globApp::NewDocument();
            else globApp::OpenDocument(plat::FolderItem(folder.file(r)));
        }
        EXPECT_TRUE(globApp::documentList.empty()) << c.name;  // only remembered
        globApp::serveRememberedRequest();
        globApp::duringInitialisation = false;
        EXPECT_EQ(openNames(), c.opened) << c.name;
        // Walks a copy, because closing a window takes its document out of documentList and would
        // upset a loop over the list itself.
        for (auto d : std::vector<kivDocumentRef>(globApp::documentList)) d->theWindow()->close();
    }
    // After the start-up a request is served at once.
    globApp::resetDocumentRegistry();
    globApp::OpenDocument(a);
    EXPECT_EQ(openNames(), std::vector<std::string>{"Alpha"});
    globApp::NewDocument();
    EXPECT_EQ(globApp::documentList.size(), 2u);
    // A request served at once must leave nothing remembered, or it could be served a second time.
    EXPECT_FALSE(globApp::selectedFolderItem);
    (void)b;
}

// The quit asks before it closes anything. The second story was shown last and is in front, so its
// question comes first, and Cancel there must also spare the unchanged story behind it.
TEST_P(AppEvents, AQuitStopsAtAStoryWhoseSaveWasCancelled) {
    auto first = std::static_pointer_cast<TestStory>(globApp::documentNew());
    auto second = std::static_pointer_cast<TestStory>(globApp::documentNew());
    first->theWindow()->show();
    second->theWindow()->show();
    second->edit();  // the front one has changes
    globApp::installApplicationEvents();
    // Answers are button numbers taken from a queue, so they have to be set before the command
    // that asks: 2 cancels here, and 1 below closes without saving.
    plat::testing::answerNextMessageBoxes({2});  // Cancel in the save question
    EXPECT_TRUE(plat::testing::pickMenuItem("FileQuit", -1, second->theWindow().get()));
    EXPECT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(globApp::documentList.size(), 2u);  // nothing closed, not even the one behind
    EXPECT_FALSE(kiv::duringApplicationQuitting);
    EXPECT_EQ(loopEnds, 0);
    // Ctrl+Q, and "Close" without saving this time: every story goes, the loop ends.
    plat::testing::answerNextMessageBoxes({1});
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+Q", second->theWindow().get()));
    EXPECT_TRUE(globApp::documentList.empty());
    // The count covers both attempts: the cancelled quit added nothing and the second added one.
    EXPECT_EQ(loopEnds, 1);
}

TEST_P(AppEvents, AnEscapedExceptionIsToldAndEveryStoryStaysOpen) {
    // This installs the handler that tells of escaped exceptions, so it must come before
    // runHandler.
    globApp::installApplicationEvents();
    kivDocumentRef d = globApp::documentNew();
    plat::runHandler([] { throw std::runtime_error("broken command"); });
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text, globDrel::MU("unhandledError"));
    // Guards the line above: if a text missing from the table came back as its own key, both sides
    // would agree and the box would show no real message.
    EXPECT_NE(globDrel::MU("unhandledError"), "unhandledError");
    EXPECT_EQ(globApp::documentList.size(), 1u);
    EXPECT_FALSE(kiv::duringApplicationQuitting);
}

// The parameter is the language, 0 for English and 1 for French, so each test runs twice.
INSTANTIATE_TEST_SUITE_P(BothLanguages, AppEvents, ::testing::Values(0, 1));

}  // namespace
}  // namespace shellTest
