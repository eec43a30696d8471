// The real program's Save As on an X server of its own, without and with a
// window manager, through the system's real save dialog typed in with real
// keys (xdotool): the dialog hands back the name as typed, without the
// story's extension and without a question about a file that exists
// (platform/tests/realFileDialogs_test.cpp), so the program adds the
// extension and asks its own question, once; Cancel there shows the dialog
// again, Replace writes over the story.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <fstream>
#include <iterator>
#include <string>

#include "OnDisplay.h"
#include "platform/gui/FileDialogs.h"
#include "store/textHook.h"
#include "testkit/DesktopAnswers.h"

namespace {

using namespace onDisplay;

using SaveAsRealDialog = OnScratchFolders;

namespace fs = std::filesystem;

std::string storyBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Save As of the story, the real dialog answered by typing the name over the
// proposed one and pressing Return, as often as it comes up (at most
// `shows` times; one more time, Escape): what Save As says, and how many
// times the dialog came up.
struct SaveAsRun {
    bool saved = false;
    int shown = 0;
};
// The texts of the boxes shown, for a failure's message.
std::string boxesShown() {
    std::string all;
    for (const plat::MessageBoxRequest& b : plat::testing::shownMessageBoxes()) all += "[" + b.text + " " + b.explanation + "]";
    return all;
}

SaveAsRun saveAsTyping(const drelDocumentRef& d, const std::string& name, int shows) {
    SaveAsRun run;
    // A wait for the dialog that outlives this Save As does nothing.
    auto over = std::make_shared<bool>(false);
    std::function<void()> atTheDialog = [&, over] {
        if (*over) return;
        ++run.shown;
        EXPECT_TRUE(plat::testing::runEventLoopUntil(plat::testing::aDialogHasTheKeyboard, kAnswerMs))
            << "the dialog does not take the keyboard";
        plat::testing::runEventLoopFor(300);
        if (run.shown > shows) {
            xdoHandled("key Escape");
            plat::testing::cancelTheDialog();
            return;
        }
        xdoHandled("key ctrl+a");
        xdoHandled("type --delay 12 '" + name + "'");
        xdoHandled("key Return");
        EXPECT_FALSE(plat::testing::aDialogIsUp()) << "the dialog stayed up, or asked a question of its own";
        plat::testing::cancelTheDialog();
        // Should the program show the dialog again.
        plat::testing::whenADialogIsUp(atTheDialog, 3000);
    };
    plat::testing::whenADialogIsUp(atTheDialog, kAnswerMs);
    run.saved = d->saveAs();
    *over = true;
    plat::testing::runEventLoopFor(200);
    return run;
}

TEST_F(SaveAsRealDialog, ChildTheProgramAddsTheExtensionAndAsksOnceBeforeReplacing) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of TheProgramAddsTheExtensionAndAsksOnceBeforeReplacing";
    // The system's own save dialog; the program's own question is recorded
    // and answered by the test main's double.
    plat::setFileDialogHandler(nullptr);
    const char* home = std::getenv("HOME");
    ASSERT_TRUE(home);
    // Empty at the start of each display's run.
    const fs::path documents = fs::path(home) / "Documents";
    fs::remove_all(documents);
    fs::create_directories(documents);
    drelDocumentRef d = startWithAStory();
    ASSERT_TRUE(d);

    // "conte" typed: the story is written as "conte.jux", where the dialog
    // opened, with no question.
    plat::testing::clearMessageBoxes();
    SaveAsRun run = saveAsTyping(d, "conte", 1);
    EXPECT_TRUE(run.saved);
    EXPECT_EQ(run.shown, 1);
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty()) << boxesShown();
    ASSERT_TRUE(fs::exists(documents / "conte.jux"));
    EXPECT_FALSE(fs::exists(documents / "conte"));
    EXPECT_EQ(d->f->docName, "conte");
    const std::string first = storyBytes(documents / "conte.jux");

    // Another story, "conte" typed again: the program asks once; Cancel
    // (the default) shows the dialog again, and Escape there saves nothing.
    drelDocumentRef other = std::dynamic_pointer_cast<drelDocument>(globApp::documentNew());
    ASSERT_TRUE(other);
    other->setChanged(true);
    plat::testing::clearMessageBoxes();
    run = saveAsTyping(other, "conte", 1);
    EXPECT_FALSE(run.saved);
    EXPECT_EQ(run.shown, 2);
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text,
              fileUtils::quotedName("conte.jux") + fileUtils::MU("fileExistsReplace"));
    EXPECT_EQ(storyBytes(documents / "conte.jux"), first);

    // Replace: written over, the question asked once.
    plat::testing::clearMessageBoxes();
    plat::testing::answerNextMessageBoxes({0});
    run = saveAsTyping(other, "conte", 1);
    EXPECT_TRUE(run.saved);
    EXPECT_EQ(run.shown, 1);
    EXPECT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(other->f->docName, "conte");
    EXPECT_EQ(fs::path(other->f->vf->path()), documents / "conte.jux");
    endTheChild();
}

TEST_F(SaveAsRealDialog, TheProgramAddsTheExtensionAndAsksOnceBeforeReplacing) {
    // The dialogs open in the documents folder of a home of the test's own.
    plat::testing::ScratchAppFolder home;
    onOwnDisplays("SaveAsRealDialog.ChildTheProgramAddsTheExtensionAndAsksOnceBeforeReplacing", 240,
                  {"HOME=" + home.path().string(), "XDG_CONFIG_HOME=" + (home.path() / ".config").string()});
}

}  // namespace
