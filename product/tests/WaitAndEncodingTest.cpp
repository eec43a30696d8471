// The short wait that lets the event loop work, and the Mac Roman form of
// the plain-text exports.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/MacRoman.h"
#include <ctime>
#include "platform/testing/TestSupport.h"
#include "product/globDrelWait.h"

namespace {

double elapsedMsOf(double milliseconds) {
    const double start = plat::Microseconds();
    globDrel::waitJustAWhile(milliseconds);
    return (plat::Microseconds() - start) / 1000.0;
}

TEST(WaitJustAWhile, WaitsAtLeastTheTimeAskedAndNoMore) {
    plat::clearUserCancel();
    EXPECT_LT(elapsedMsOf(-5), 5);
    EXPECT_LT(elapsedMsOf(0), 20);
    const double waited = elapsedMsOf(100);
    EXPECT_GE(waited, 100);
    EXPECT_LT(waited, 400);
}

TEST(WaitJustAWhile, TheEventLoopSleepsMeanwhileInsteadOfSpinning) {
    // Over 100 ms a spinning loop would use the whole of a core.
    const double cpuBefore = double(std::clock());
    globDrel::waitJustAWhile(100);
    const double cpuMs = (double(std::clock()) - cpuBefore) * 1000.0 / CLOCKS_PER_SEC;
    EXPECT_LT(cpuMs, 60);
}

TEST(WaitJustAWhile, ACancelEndsTheWaitAndIsTheWaitsOwn) {
    // Escape typed during the wait ends it at once, and the cancel goes with it.
    plat::clearUserCancel();
    plat::testing::postCancelKey();
    EXPECT_LT(elapsedMsOf(5000), 1000);
    EXPECT_FALSE(plat::userCancelled());

    // A cancel asked of an earlier operation does not cut this wait short.
    {
        plat::CancelScope earlier;
        plat::testing::postCancelKey();
        plat::waitForEvents(0);
        ASSERT_TRUE(plat::userCancelled());
        EXPECT_GE(elapsedMsOf(30), 30);
    }
    EXPECT_FALSE(plat::userCancelled());
}

TEST(ConvertEncodingAuto, GivesMacRomanBytes) {
    struct Case {
        const char* utf8;
        std::string macRoman;
    } cases[] = {
        {"Plain ASCII text, 0-9 ~!", "Plain ASCII text, 0-9 ~!"},
        {"é", "\x8E"},
        {"L\u2019été", "L\xD5\x8Et\x8E"},
        {"\u201Coui\u201D\u2026", "\xD2oui\xD3\xC9"},
        {"c\u0153ur", "c\xCFur"},
        {"\u2603 \u4E2D", "? ?"},  // no such characters in Mac Roman
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(globDrel::convertEncondingAuto(c.utf8), c.macRoman) << c.utf8;
        // Read back as text, through the same table: nothing but the unknown is lost.
        if (c.macRoman.find('?') == std::string::npos) {
            EXPECT_EQ(plat::MacRomanToUtf8(globDrel::convertEncondingAuto(c.utf8)), c.utf8) << c.utf8;
        }
    }
}

}  // namespace
