#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "foundation/trace.h"
#include "testkit/TestSupport.h"
#include "trace_capture.h"

namespace {

class TraceFile : public ::testing::Test {
protected:
    void TearDown() override { trace::closeTraceFile(); }
    plat::testing::ScratchAppFolder folder;
};

TEST_F(TraceFile, NothingWithoutTheMarker) {
    folder.touch("trace.out");
    EXPECT_EQ(trace::openTraceFile(), 0);
    EXPECT_EQ(trace::traceFile, nullptr);
    trace::put("hello");
    EXPECT_EQ(folder.read("trace.out"), "");
}

TEST_F(TraceFile, CreatedThenAppendedAcrossRuns) {
    folder.touch("trace.on");
    EXPECT_EQ(trace::openTraceFile(), 0);
    ASSERT_NE(trace::traceFile, nullptr);
    trace::put("first run");
    // Every line is flushed at once, so a crash keeps it.
    std::string afterOne = folder.read("trace.out");
    EXPECT_TRUE(std::regex_match(afterOne, std::regex("OPENING TRACE FILE on \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\n"
                                                      "first run\n")))
        << afterOne;
    trace::closeTraceFile();

    trace::openTraceFile();
    trace::put(7);
    trace::pyt(3, "caption text");
    std::string all = folder.read("trace.out");
    EXPECT_EQ(all.rfind(afterOne, 0), 0u) << "the old lines are kept";
    std::string added = all.substr(afterOne.size());
    EXPECT_TRUE(std::regex_match(added, std::regex("OPENING TRACE FILE on [^\n]+\n<<<< STEP --- 7 >>\npyt\\(3\\) caption text\n")))
        << added;
}

// Where the trace goes, by the program's folder: beside the marker in a
// build's folder, the user's state folder for an installed program, even
// one whose folder its user (root) can write.
TEST(TraceFilePlace, AnInstalledProgramTracesIntoTheUsersStateFolder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("jux-trace-place-" + std::to_string(::getpid()));
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* state = std::getenv("XDG_STATE_HOME");
    const std::string savedState = state ? state : "";
    const bool hadState = state != nullptr;
    const struct {
        const char* appFolder;  // under root
        const char* stateHome;  // nullptr: unset
        const char* traceAt;    // under root
    } cases[] = {
        {"build/test/bin", "state", "build/test/bin/trace.out"},
        {"usr/lib/juxzerore-fr", "state", "state/juxzerore/trace.out"},
        {"home/.local/lib/juxzerore-en", nullptr, "home/.local/state/juxzerore/trace.out"},
        {"usr/lib/juxzerore-en", "relative/state", "home/.local/state/juxzerore/trace.out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appFolder);
        fs::remove_all(root);
        const fs::path app = root / c.appFolder;
        fs::create_directories(app);
        std::ofstream(app / "trace.on") << "";
        ::setenv("HOME", (root / "home").c_str(), 1);
        if (!c.stateHome) ::unsetenv("XDG_STATE_HOME");
        else if (fs::path(c.stateHome).is_absolute() || std::string(c.stateHome).find('/') != std::string::npos)
            ::setenv("XDG_STATE_HOME", c.stateHome, 1);
        else ::setenv("XDG_STATE_HOME", (root / c.stateHome).c_str(), 1);
        plat::FolderItem::overrideApplicationFolder(app);
        trace::openTraceFile();
        trace::put("traced");
        trace::closeTraceFile();
        plat::FolderItem::overrideApplicationFolder({});
        std::ifstream in(root / c.traceAt);
        std::string first, second;
        std::getline(in, first);
        std::getline(in, second);
        EXPECT_EQ(second, "traced");
        if (std::string(c.traceAt).rfind(c.appFolder, 0) != 0) {
            EXPECT_FALSE(fs::exists(app / "trace.out"));
        }
    }
    ::setenv("HOME", savedHome.c_str(), 1);
    if (hadState) ::setenv("XDG_STATE_HOME", savedState.c_str(), 1);
    else ::unsetenv("XDG_STATE_HOME");
    fs::remove_all(root);
}

struct FakeCaption : trace::CaptionLabel {
    std::string text;
    void setText(const std::string& t) override { text = t; }
};

TEST(TraceConsole, RowsScrollAndCaptions) {
    TraceCapture console(200);
    for (int i = 1; i <= 5; ++i) trace::put("row " + std::to_string(i));
    EXPECT_EQ(console.scroll, 0);
    for (int i = 6; i <= 25; ++i) trace::put("row " + std::to_string(i));
    EXPECT_EQ(console.scroll, 15);
    EXPECT_EQ(console.lines().back(), "row 25");

    trace::PUTTRACEOFF = true;
    trace::put("hidden");
    EXPECT_EQ(console.ListCount(), 25);
    trace::PUTTRACEOFF = false;

    FakeCaption first, second;
    trace::caption = {&first, &second};
    trace::pyt(0, "zero");
    EXPECT_EQ(first.text, "zero");
    trace::pyt(1, "one");
    EXPECT_EQ(first.text, "one");
    trace::pyt(2, "two");
    EXPECT_EQ(second.text, "two");
    trace::pyt(3, "three");  // no third caption: nothing shown
    EXPECT_EQ(second.text, "two");
    EXPECT_EQ(console.ListCount(), 25);  // pyt adds no row
    trace::caption.clear();
}

struct BoxCase {
    bool reading;
    int language;
    trace::Cause cause;
    std::string detail;
    std::string expected;
};

// The sentence about access restrictions stands before a reason of access
// only; any other reason stands alone.
TEST(TraceMessages, ExactBilingualTexts) {
    using trace::Cause;
    plat::FolderItem file("/nowhere/notes.txt");
    const BoxCase cases[] = {
        {true, 0, Cause::Access, "access denied, error 13",
         "Cannot read the file [notes.txt]\n\nPossibly caused by access restrictions or because the file is owned by "
         "another user. (access denied, error 13)\nPlease choose another file..."},
        {false, 0, Cause::Access, "42",
         "Cannot write the file [notes.txt]\n\nPossibly caused by access restrictions or because the file is owned "
         "by another user. (42)\nPlease try saving it under another name or location..."},
        {false, 0, Cause::Other, "the disk is full, error 28",
         "Cannot write the file [notes.txt]\n\nthe disk is full, error 28\nPlease try saving it under another name "
         "or location..."},
        {true, 0, Cause::Other, "UTF8-101",
         "Cannot read the file [notes.txt]\n\nUTF8-101\nPlease choose another file..."},
        {true, 1, Cause::Access, "x",
         "Impossible de lire le fichier [notes.txt]\n\nCela vient peut-être de restrictions d'accès, ou le fichier "
         "appartient à un autre utilisateur. (x)\nChoisis un autre fichier."},
        {false, 1, Cause::Access, "",
         "Impossible d'écrire dans le fichier [notes.txt]\n\nCela vient peut-être de restrictions d'accès, ou le "
         "fichier appartient à un autre utilisateur. (0)\nEnregistre-le plutôt sous un autre nom ou à un autre "
         "endroit."},
        {false, 1, Cause::Other, "le fichier est endommagé",
         "Impossible d'écrire dans le fichier [notes.txt]\n\nle fichier est endommagé\nEnregistre-le plutôt sous un "
         "autre nom ou à un autre endroit."},
        {true, 7, Cause::Access, "y",
         "Impossible de lire le fichier [notes.txt]\n\nCela vient peut-être de restrictions d'accès, ou le fichier "
         "appartient à un autre utilisateur. (y)\nChoisis un autre fichier."},
    };
    for (const auto& c : cases) {
        plat::testing::clearMessageBoxes();
        if (c.reading) trace::msgReadError(file, c.language, c.detail, c.cause);
        else trace::msgWriteError(file, c.language, c.detail, c.cause);
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text, c.expected);
    }
}

TEST(TraceMessages, EmptyDetailShowsTheFilesErrorCode) {
    plat::FolderItem file("/nonexistent-folder/x/notes.txt");
    EXPECT_EQ(file.CreateTextFile(), nullptr);
    ASSERT_NE(file.LastErrorCode(), 0);
    std::string text = trace::writeErrorText(file, 0, "", trace::Cause::Access);
    EXPECT_NE(text.find("(" + std::to_string(file.LastErrorCode()) + ")"), std::string::npos) << text;
}

}  // namespace
