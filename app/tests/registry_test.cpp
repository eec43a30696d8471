// The open-document registry: untitled numbers, opening (the dialog, the
// revert question, a failed open), identity before paths, and the picture
// library that is never a story.
#include "ShellFixture.h"

#include "docframe/appLibrary.h"
#include "docframe/kivDocuments.h"
#include "docframe/kivFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/Clock.h"

namespace shellTest {
namespace {

using Registry = ShellFixture;

TEST_P(Registry, UntitledStoriesAreNumberedOnAndNeverReuseANumber) {
    std::vector<std::string> windowItems;
    shellHooks::addWindowMenuItem = [&](const kivDocumentRef& d, int32_t count) {
        windowItems.push_back(d->f->docName + " " + std::to_string(count));
    };
    int splashHides = 0;
    shellHooks::hideSplash = [&] { ++splashHides; };
    kivDocumentRef first = globApp::documentNew();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->f->docName, globDrel::MU("Untitled-") + "1");
    if (GetParam() == 1) {
        EXPECT_EQ(first->f->docName, "Sans titre 1");
    }
    EXPECT_EQ(first->theWindow()->title(), first->f->docName);
    first->theWindow()->close();  // closing unregisters it
    EXPECT_TRUE(globApp::documentList.empty());
    first.reset();
    kivDocumentRef second = globApp::documentNew();
    EXPECT_EQ(second->f->docName, globDrel::MU("Untitled-") + "2");
    EXPECT_EQ(windowItems, (std::vector<std::string>{globDrel::MU("Untitled-") + "1 1", globDrel::MU("Untitled-") + "2 1"}));
    EXPECT_EQ(splashHides, 2);
    shellHooks::hideSplash = nullptr;
}

TEST_P(Registry, IdentityComesBeforePathsAndUnregisterRemovesOnlyItsDocument) {
    plat::FolderItem file = savedStory("Conte.jux");
    auto a = kivDocument::makeOpen<TestStory>(file);
    auto b = kivDocument::makeOpen<TestStory>(file);  // the same file, another document
    globApp::documentList = {a, b};  // as if both had come in
    EXPECT_EQ(globApp::documentListIndexOf(b), 1);
    EXPECT_EQ(globApp::documentListIndexOf(a), 0);
    auto c = kivDocument::makeOpen<TestStory>(file);
    EXPECT_EQ(globApp::documentListIndexOf(c), 0);  // by its file
    globApp::documentRegister(c);                   // a story of that file is there
    EXPECT_EQ(globApp::documentList.size(), 2u);
    globApp::documentUnregister(c);                 // not registered itself: nothing goes
    EXPECT_EQ(globApp::documentList.size(), 2u);
    globApp::documentUnregister(b);
    ASSERT_EQ(globApp::documentList.size(), 1u);
    EXPECT_EQ(globApp::documentList[0], a);
    // Untitled stories never match each other.
    auto u1 = kivDocument::makeNew<TestStory>(1), u2 = kivDocument::makeNew<TestStory>(2);
    globApp::documentRegister(u1);
    EXPECT_EQ(globApp::documentListIndexOf(u2), -1);
}

TEST_P(Registry, AFileOpenAlreadyAsksToRevert) {
    plat::FolderItem file = savedStory("Conte.jux");
    std::vector<std::string> recents;
    shellHooks::docRecentRegister = [&](const plat::FolderItem& f) { recents.push_back(f.Name()); };
    globApp::documentOpen(file);
    ASSERT_EQ(globApp::documentList.size(), 1u);
    kivDocumentRef first = globApp::documentList[0];
    kivDocumentRef other = globApp::documentNew();

    // Cancel (the second button): nothing changes.
    plat::testing::answerNextMessageBoxes({1});
    globApp::documentOpen(plat::FolderItem(folder.path() / "." / "Conte.jux"));
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    const auto& box = plat::testing::shownMessageBoxes()[0];
    EXPECT_NE(box.text.find("Conte.jux"), std::string::npos);
    ASSERT_GE(box.buttons.size(), 2u);
    EXPECT_EQ(box.buttons[0], globDrel::MU("bRevert"));
    EXPECT_EQ(box.buttons[1], globDrel::MU("bCancel"));
    EXPECT_EQ(globApp::documentList, (std::vector<kivDocumentRef>{first, other}));

    // Revert: the story is read again and registered anew, last.
    plat::testing::answerNextMessageBoxes({0});
    globApp::documentOpen(file);
    ASSERT_EQ(globApp::documentList.size(), 2u);
    EXPECT_EQ(globApp::documentList[0], other);
    EXPECT_NE(globApp::documentList[1], first);
    EXPECT_EQ(recents, (std::vector<std::string>{"Conte.jux", "Conte.jux"}));
}

TEST_P(Registry, ARevertRefusedByTheWindowAsksAgainWithoutNesting) {
    plat::FolderItem file = savedStory("Conte.jux");
    globApp::documentOpen(file);
    auto story = std::static_pointer_cast<TestStory>(globApp::documentList.at(0));
    story->edit();  // changed: closing asks to save
    // Revert, then Cancel in the save question: the window stays, the
    // question comes again; Cancel there ends it.
    plat::testing::answerNextMessageBoxes({0, 2, 1});
    globApp::documentOpen(file);
    EXPECT_EQ(plat::testing::shownMessageBoxes().size(), 3u);
    ASSERT_EQ(globApp::documentList.size(), 1u);
    EXPECT_EQ(globApp::documentList[0], story);
    EXPECT_TRUE(story->theWindow()->isVisible());
}

TEST_P(Registry, AFailedOpenLeavesNoGhost) {
    std::vector<std::string> recents;
    shellHooks::docRecentRegister = [&](const plat::FolderItem& f) { recents.push_back(f.Name()); };
    struct Case {
        const char* name;
        const char* bytes;  // nullptr: no file
    } cases[] = {{"Absent.jux", nullptr}, {"Texte.jux", "not a story at all"}};
    for (const auto& c : cases) {
        plat::testing::clearMessageBoxes();
        if (c.bytes) std::ofstream(folder.file(c.name), std::ios::binary) << c.bytes;
        globApp::documentOpen(plat::FolderItem(folder.file(c.name)));
        EXPECT_TRUE(globApp::documentList.empty()) << c.name;
        // The user is told, with the file's name.
        ASSERT_FALSE(plat::testing::shownMessageBoxes().empty()) << c.name;
        EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find(c.name), std::string::npos) << c.name;
    }
    EXPECT_TRUE(recents.empty());
}

// A pipe named like a story, from the command line, the Open dialog or the
// recent files: refused at once with the read-error box and its reason, and
// the program goes on. (The test keeps the pipe's other end open, so that an
// open that waited would not block but read it.)
TEST_P(Registry, APipeNamedLikeAStoryIsRefusedAtOnce) {
    const std::string fifo = folder.file("x.jux").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const int holder = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::write(holder, "abc", 3), 3);
    for (const char* road : {"command line", "dialog"}) {
        SCOPED_TRACE(road);
        plat::testing::clearMessageBoxes();
        const double t0 = plat::Microseconds();
        if (std::string(road) == "dialog") {
            plat::testing::answerNextFileDialogs({plat::FolderItem(fifo)});
            globApp::documentOpen(std::nullopt);
        } else {
            globApp::documentOpen(plat::FolderItem(fifo));
        }
        EXPECT_LT(plat::Microseconds() - t0, 1e6);
        EXPECT_TRUE(globApp::documentList.empty());
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        const std::string& box = plat::testing::shownMessageBoxes()[0].text;
        EXPECT_NE(box.find("[x.jux]"), std::string::npos) << box;
        EXPECT_NE(box.find(globDrel::MU("fileWhyNotAFile")), std::string::npos) << box;
    }
    ::close(holder);
    // The program goes on: a story still opens.
    globApp::documentOpen(savedStory("Conte.jux"));
    EXPECT_EQ(globApp::documentList.size(), 1u);
}

TEST_P(Registry, WithoutAFileTheDialogOrTheStartUpFileIsOpened) {
    plat::FolderItem file = savedStory("Conte.jux");
    globApp::documentOpen(std::nullopt);  // the dialog, cancelled
    ASSERT_EQ(plat::testing::shownFileDialogs().size(), 2u);  // the save of savedStory, then this one
    EXPECT_EQ(plat::testing::shownFileDialogs()[1].filters.at(0).extensions, std::vector<std::string>{"jux"});
    EXPECT_TRUE(globApp::documentList.empty());
    EXPECT_FALSE(globApp::selectedFolderItem);
    globApp::selectedFolderItem = file;  // remembered from start-up
    globApp::documentOpen(std::nullopt);
    EXPECT_EQ(plat::testing::shownFileDialogs().size(), 2u);
    ASSERT_EQ(globApp::documentList.size(), 1u);
    EXPECT_FALSE(globApp::selectedFolderItem);
    plat::testing::answerNextFileDialogs({file});  // picked in the dialog: already open
    plat::testing::answerNextMessageBoxes({1});
    globApp::documentOpen(std::nullopt);
    EXPECT_EQ(globApp::documentList.size(), 1u);
    EXPECT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
}

TEST_P(Registry, ThePictureLibraryIsNeverAnOpenStory) {
    plat::FolderItem file = savedStory("Conte.jux");
    globApp::documentOpen(file);
    ASSERT_NE(globApp::documentIsRegistered(file), nullptr);
    auto keep = kiv::appLibrary;
    kiv::appLibrary = kivFile::make();
    kiv::appLibrary->vf = file;
    EXPECT_EQ(globApp::documentIsRegistered(file), nullptr);
    kiv::appLibrary = keep;
    // Letter case makes another file here.
    EXPECT_EQ(globApp::documentIsRegistered(plat::FolderItem(folder.file("conte.jux"))), nullptr);
}

TEST_P(Registry, SaveAsRenamesTheWindowItemAndListsTheNewFile) {
    std::vector<std::string> recents, renamed;
    shellHooks::docRecentRegister = [&](const plat::FolderItem& f) { recents.push_back(f.Name()); };
    shellHooks::renameWindowMenuItem = [&](const kivDocumentRef& d, int32_t i) {
        renamed.push_back(d->f->docName + " " + std::to_string(i));
    };
    globApp::documentNew();
    kivDocumentRef d = globApp::documentNew();
    plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("Dragon.jux"))});
    ASSERT_TRUE(d->saveAs());
    EXPECT_EQ(recents, std::vector<std::string>{"Dragon.jux"});
    EXPECT_EQ(renamed, std::vector<std::string>{"Dragon 1"});
    shellHooks::renameWindowMenuItem = nullptr;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Registry, ::testing::Values(0, 1));

}  // namespace
}  // namespace shellTest
