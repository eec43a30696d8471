// A test that runs its real part in a child process passes only when the
// child's output shows that part ran to its end: a child filter that matches
// no test (a renamed child), a child that skips and one cut short all fail
// their parent.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/OwnDisplay.h"

namespace {

// Feeds hand-written Google Test output to whyNotRunInChild, which answers with an empty string
// when each started child reached its own OK line, and otherwise with the reason. The last test
// then starts real children through runTestInChild. It picks ChildPasses and ChildSkips by name in
// a string, so renaming either means changing that string too. inChildRun keeps the roles apart:
// the parent skips itself inside a child, and ChildPasses skips itself outside one.
TEST(ChildRun, TheOutputShowsEachChildRanToItsOk) {
    const std::string run = "[ RUN      ] Suite.ChildDraws\n";
    const std::string ok = "[       OK ] Suite.ChildDraws (12 ms)\n";
    const struct {
        const char* what;
        std::string output;
        // Empty means the child counts as run; the text is compared whole, so rewording a reason
        // breaks its rows.
        std::string whyNot;
    } cases[] = {
        {"ran and passed", "Note: Google Test filter = Suite.ChildDraws\n" + run + "measured: 3\n" + ok, ""},
        {"two children, both passed",
         run + ok + "[ RUN      ] Suite.ChildTypes\n[       OK ] Suite.ChildTypes (0 ms)\n", ""},
        {"no test of that name", "Note: Google Test filter = Suite.ChildGone\n[  PASSED  ] 0 tests.\n",
         "no test ran (none of that name)"},
        {"nothing at all", "", "no test ran (none of that name)"},
        {"skipped", run + "[  SKIPPED ] Suite.ChildDraws (0 ms)\n",
         "Suite.ChildDraws started but did not pass (skipped, failed or cut short)"},
        {"failed", run + "[  FAILED  ] Suite.ChildDraws (5 ms)\n",
         "Suite.ChildDraws started but did not pass (skipped, failed or cut short)"},
        {"cut short", run + "AddressSanitizer: heap-use-after-free\n",
         "Suite.ChildDraws started but did not pass (skipped, failed or cut short)"},
        {"the second did not pass", run + ok + "[ RUN      ] Suite.ChildTypes\n",
         "Suite.ChildTypes started but did not pass (skipped, failed or cut short)"},
        {"the OK of another test", run + "[       OK ] Suite.ChildDrawsMore (1 ms)\n",
         "Suite.ChildDraws started but did not pass (skipped, failed or cut short)"},
        {"not a child's name", "[ RUN      ] Suite.Draws\n[       OK ] Suite.Draws (1 ms)\n",
         "Suite.Draws ran, not named Suite.Child..."},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::testing::whyNotRunInChild(c.output), c.whyNot) << c.what;
}

TEST(ChildRun, ChildPasses) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of ChildRun.AParentFailsUnlessItsChildRan";
    SUCCEED();
}

// Skips without a condition, so its child prints a RUN line and no OK.
TEST(ChildRun, ChildSkips) { GTEST_SKIP() << "a child that never runs its part"; }

TEST(ChildRun, AParentFailsUnlessItsChildRan) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    EXPECT_EQ(plat::testing::runTestInChild("ChildRun.ChildPasses", {}).status, 0);
    // A filter that matches nothing makes Google Test exit with 0 by default, so the status alone
    // would not show the missing child. The macro passes when the call raises exactly one
    // non-fatal failure containing this text.
    EXPECT_NONFATAL_FAILURE(plat::testing::runTestInChild("ChildRun.ChildRenamedAway", {}),
                            "ChildRun.ChildRenamedAway: no test ran");
    EXPECT_NONFATAL_FAILURE(plat::testing::runTestInChild("ChildRun.ChildSkips", {}),
                            "ChildRun.ChildSkips started but did not pass");
}

}  // namespace
