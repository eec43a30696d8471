// A call asked of the handlers' end (AfterHandlers): at once when no handler
// runs; else never inside one, not even inside a nested event loop or when
// an inner handler ends, but once after the outermost handler, however many
// times it was asked; never once its holder is gone.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/AfterHandlers.h"
#include "platform/loop/EventLoop.h"
#include "testkit/TestSupport.h"

namespace {

// The calls run, each with the handler depth it ran at.
struct Calls {
    std::vector<int> depths;
    std::function<void()> count() {
        return [this] { depths.push_back(plat::handlerDepth()); };
    }
};

TEST(AfterHandlers, RunsAtOnceWhenNoHandlerRuns) {
    Calls calls;
    plat::AfterHandlers after(calls.count());
    after.ask();
    after.ask();
    EXPECT_EQ(calls.depths, (std::vector<int>{0, 0}));
    EXPECT_FALSE(after.waiting());
}

TEST(AfterHandlers, AskedInsideHandlersRunsOnceAfterTheOutermost) {
    Calls calls;
    plat::AfterHandlers after(calls.count());
    plat::runHandler([&] {
        after.ask();
        plat::runHandler([&] {
            after.ask();
            after.ask();
        });
        // The inner handler's end is no end of the handlers.
        QCoreApplication::processEvents();
        EXPECT_TRUE(calls.depths.empty());
        EXPECT_TRUE(after.waiting());
        // Nor is a nested event loop (a modal box, a yield).
        plat::testing::runEventLoopFor(20);
        EXPECT_TRUE(calls.depths.empty());
    });
    EXPECT_TRUE(calls.depths.empty()) << "ran as the handler ended, not from the event loop";
    plat::testing::runEventLoopFor(20);
    // Once, in a handler scope of its own.
    EXPECT_EQ(calls.depths, (std::vector<int>{1}));
    EXPECT_FALSE(after.waiting());
    // Asked again in a later handler: once more.
    plat::runHandler([&] { after.ask(); });
    plat::testing::runEventLoopFor(20);
    EXPECT_EQ(calls.depths, (std::vector<int>{1, 1}));
}

TEST(AfterHandlers, AGoneHolderIsNotCalled) {
    Calls calls;
    auto after = std::make_unique<plat::AfterHandlers>(calls.count());
    plat::runHandler([&] {
        after->ask();
        after.reset();
    });
    plat::testing::runEventLoopFor(20);
    EXPECT_TRUE(calls.depths.empty());
}

// The call may ask again (it runs once more, after itself, never inside
// itself) and may let its holder go while it runs.
TEST(AfterHandlers, TheCallMayAskAgainOrLetItsHolderGo) {
    int runs = 0;
    bool inside = false, nested = false;
    std::unique_ptr<plat::AfterHandlers> after;
    after = std::make_unique<plat::AfterHandlers>([&] {
        nested = nested || inside;
        inside = true;
        if (++runs == 1) after->ask();
        else after.reset();
        inside = false;
    });
    plat::runHandler([&] { after->ask(); });
    plat::testing::runEventLoopFor(30);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(nested);
    EXPECT_EQ(after, nullptr);
}

}  // namespace
