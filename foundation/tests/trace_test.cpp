/*
 * Checks the trace's two outputs, the file and the developer console, and the folder the file is
 * written to. The file tests place or omit the marker trace.on, open the trace, write through put
 * and pyt, and read trace.out back as text. The console test swaps in a TraceCapture and fake
 * captions instead. The trace state is global, so each test closes the file or clears the captions
 * it set.
 */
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
    // Runs before the folder member is destroyed, so the global stream is closed while its folder
    // is still there.
    void TearDown() override { trace::closeTraceFile(); }
    plat::testing::ScratchAppFolder folder;
};

TEST_F(TraceFile, NothingWithoutTheMarker) {
    // An existing trace.out is not enough: without trace.on the file is neither opened nor
    // changed.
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

    // The second opening finds trace.out and appends, adding its own heading line after the first
    // run's text.
    trace::openTraceFile();
    trace::put(7);
    trace::pyt(3, "caption text");
    std::string all = folder.read("trace.out");
    // rfind with position 0 can only match at the start, so this is a prefix test.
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
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("jux-trace-place-" + std::to_string(::getpid()));
    // Copied into a string, since the pointer from getenv may no longer be valid after the setenv
    // calls below.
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
        // Three forms of the variable are tried. A plain name such as "state" becomes an absolute
        // path under root, while "relative/state" holds a slash and is passed on unchanged. That
        // relative value is expected to be ignored, like an unset one, in favour of .local/state
        // under HOME.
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
        // The first line is the opening heading; the traced text is the second.
        std::string first, second;
        std::getline(in, first);
        std::getline(in, second);
        EXPECT_EQ(second, "traced");
        // When the expected place does not begin with the application folder, nothing may have
        // been written beside the marker.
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
    // Ten rows fit in 200 pixels, so five rows give 5 - 10 = -5, which is raised to 0.
    EXPECT_EQ(console.scroll, 0);
    for (int i = 6; i <= 25; ++i) trace::put("row " + std::to_string(i));
    // 25 rows less the ten visible ones puts row 15 at the top, which keeps the newest row in
    // view.
    EXPECT_EQ(console.scroll, 15);
    EXPECT_EQ(console.lines().back(), "row 25");

    trace::PUTTRACEOFF = true;
    trace::put("hidden");
    EXPECT_EQ(console.ListCount(), 25);
    trace::PUTTRACEOFF = false;

    FakeCaption first, second;
    trace::caption = {&first, &second};
    // Indexes 0 and 1 both reach the first caption, because the slot is max(0, index - 1); index 2
    // reaches the second.
    trace::pyt(0, "zero");
    EXPECT_EQ(first.text, "zero");
    trace::pyt(1, "one");
    EXPECT_EQ(first.text, "one");
    trace::pyt(2, "two");
    EXPECT_EQ(second.text, "two");
    trace::pyt(3, "three");  // no third caption: nothing shown
    EXPECT_EQ(second.text, "two");
    EXPECT_EQ(console.ListCount(), 25);  // pyt adds no row
    // The list holds bare pointers to the two local captions, so it must be emptied before they go
    // out of scope.
    trace::caption.clear();
}

}  // namespace
