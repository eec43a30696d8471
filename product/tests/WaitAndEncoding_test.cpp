// The short wait that lets the event loop work, and the UTF-8, LF form of
// the plain-text exports.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/loop/EventLoop.h"
#include <ctime>
#include "testkit/TestSupport.h"
#include "product/globDrelWait.h"

namespace {

double elapsedMsOf(double milliseconds) {
    const double start = plat::Microseconds();
    globDrel::waitJustAWhile(milliseconds);
    return (plat::Microseconds() - start) / 1000.0;
}

// The shortest of a few waits: a busy machine may lengthen any one of them,
// never shorten it.
double shortestOf(double milliseconds) {
    double shortest = elapsedMsOf(milliseconds);
    for (int i = 0; i < 4; ++i) shortest = std::min(shortest, elapsedMsOf(milliseconds));
    return shortest;
}

TEST(WaitJustAWhile, WaitsAtLeastTheTimeAskedAndNoMore) {
    plat::clearUserCancel();
    EXPECT_LT(shortestOf(-5), 5);
    EXPECT_LT(shortestOf(0), 20);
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

TEST(ConvertEncodingAuto, GivesUtf8WithALineFeedEndingEveryLine) {
    struct Case {
        const char* what;
        std::string text, out;
    } cases[] = {
        {"ASCII", "Plain ASCII text, 0-9 ~!", "Plain ASCII text, 0-9 ~!"},
        {"accents", "L\u2019été, c\u0153ur « oui » \u2026", "L\u2019été, c\u0153ur « oui » \u2026"},
        {"beyond any old encoding", "\u2603 \u4E2D \U0001F600", "\u2603 \u4E2D \U0001F600"},
        {"paragraphs", "un\rdeux\r\rtrois\r", "un\ndeux\n\ntrois\n"},
        {"line ends of other systems", "a\r\nb\nc", "a\nb\nc"},
        {"a page break", "fin\r\fSuite\tici", "fin\n\fSuite\tici"},
        {"bytes that are not UTF-8", "a\xFF" "b\xC3", "a\uFFFD" "b\uFFFD"},
        {"nothing", "", ""},
        {"control characters an older story holds", std::string("a\x01" "b\x0B" "c\x1F" "d\x7F" "e\0f", 11),
         "abcdef"},
        {"C1 and no-break characters are text", "\u0085\u00A0x", "\u0085\u00A0x"},
    };
    for (const Case& c : cases) EXPECT_EQ(globDrel::convertEncondingAuto(c.text), c.out) << c.what;
}

}  // namespace
