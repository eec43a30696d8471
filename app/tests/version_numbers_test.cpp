// Version texts read as three saturated numbers and their integer form.
#include <gtest/gtest.h>

#include <limits>

#include "app/globAppVersion.h"

namespace {

// Pins down how a version text becomes numbers and which version the program takes as its own.
// Only the digits that open each of the first three dot-separated parts count, and a part without
// any gives 0. The running version is shared state, so the second test resets it at both ends.
TEST(VersionNumbers, TheLeadingDigitsOfThreePartsAndTheirIntegerForm) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* text;
        globApp::VersionNumbers numbers;
        int32_t integer;
    } cases[] = {
        {"01.00.00", {1, 0, 0}, 10000},
        {"1.0.4", {1, 0, 4}, 10004},
        {"", {0, 0, 0}, 0},
        {"2.0", {2, 0, 0}, 20000},
        {"1.100.0", {1, 100, 0}, 20000},
        {"1.2.3.4", {1, 2, 3}, 10203},
        {"1.2beta.x", {1, 2, 0}, 10200},
        {"v1. 2.3", {0, 0, 3}, 3},
        {"99999999999", {kMax, 0, 0}, kMax},
        {"1.99999999999999999999.1", {1, kMax, 1}, kMax},
        {"...", {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(globApp::versionNumbers(c.text), c.numbers) << c.text;
        EXPECT_EQ(globApp::versionInteger(globApp::versionNumbers(c.text)), c.integer) << c.text;
    }
}

TEST(VersionNumbers, TheRunningVersionIsTheBuildsUnlessATestPretends) {
    globApp::resetRunningVersion();
    globApp::VersionNumbers build = globApp::runningVersion();
    EXPECT_EQ(globApp::shortVersion(), globApp::versionText(build));
    globApp::setRunningVersionForTesting({2, 10, 0});
    EXPECT_EQ(globApp::shortVersion(), "2.10.0");
    globApp::resetRunningVersion();
    EXPECT_EQ(globApp::runningVersion(), build);
}

}  // namespace
