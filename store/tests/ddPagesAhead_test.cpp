// Pages backed ahead on a thread of their own: the ranges asked, what they
// hold, one per thread, none on one processor; the value pool and a large
// store file read with it.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "StoreFileTestSupport.h"
#include "store/ddArray.h"
#include "store/ddPagesAhead.h"
#include "store/ddValuePool.h"

namespace {

const size_t kPage = size_t(::sysconf(_SC_PAGESIZE));

// Fresh memory the system has not backed yet, given back at the end.
class FreshMemory {
public:
    explicit FreshMemory(size_t bytes) : bytes_(bytes) {
        void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        at_ = p == MAP_FAILED ? nullptr : static_cast<unsigned char*>(p);
    }
    ~FreshMemory() {
        if (at_) ::munmap(at_, bytes_);
    }
    unsigned char* at() const { return at_; }
    // Whether each page from the page at `from` on is backed.
    std::vector<bool> backed(size_t from, size_t pages) const {
        std::vector<unsigned char> in(pages);
        std::vector<bool> out(pages, false);
        if (::mincore(at_ + from, pages * kPage, in.data()) != 0) return out;
        for (size_t i = 0; i < pages; ++i) out[i] = (in[i] & 1) != 0;
        return out;
    }

private:
    unsigned char* at_;
    size_t bytes_;
};

// The thread, or the reason the test cannot run.
#define REQUIRE_THREAD(ahead) \
    if (!(ahead).running()) GTEST_SKIP() << "this test runs on one processor: no thread backs pages ahead"

TEST(PagesAhead, BacksTheWholePagesAskedAndKeepsWhatTheyHold) {
    FreshMemory memory(64 * kPage);
    ASSERT_NE(memory.at(), nullptr);
    // Pages written before they are asked for keep what they hold.
    for (size_t i = 0; i < kPage; ++i) memory.at()[10 * kPage + i] = (unsigned char)(i * 7);
    ddPagesAhead ahead;
    REQUIRE_THREAD(ahead);
    struct Range {
        size_t from, bytes;
    };
    // Pages 2-5 whole; 8-11 from inside page 8 (page 8 counts, the part of
    // page 12 does not); 20 alone; 40-47 in one.
    const Range ranges[] = {{2 * kPage, 4 * kPage}, {8 * kPage + 100, 4 * kPage}, {20 * kPage, kPage}, {40 * kPage, 8 * kPage}};
    for (const Range& r : ranges) ahead.ask(memory.at() + r.from, r.bytes);
    ahead.settle();
    EXPECT_EQ(ahead.done(), 4u);
    const std::vector<bool> backed = memory.backed(0, 64);
    for (size_t page = 0; page < 64; ++page) {
        const bool asked = (page >= 2 && page <= 5) || (page >= 8 && page <= 11) || page == 20 || (page >= 40 && page <= 47);
        // Page 10 was written by the test; every other page only if asked.
        EXPECT_EQ(backed[page], asked || page == 10) << "page " << page;
    }
    for (size_t i = 0; i < kPage; ++i) ASSERT_EQ(memory.at()[10 * kPage + i], (unsigned char)(i * 7)) << i;
    for (size_t i = 0; i < 4 * kPage; ++i) ASSERT_EQ(memory.at()[2 * kPage + i], 0) << i;
    memory.at()[45 * kPage] = 9;
    EXPECT_EQ(memory.at()[45 * kPage], 9);
}

// One per thread: the latest one, until it ends; another thread has its own.
TEST(PagesAhead, TheLatestOfTheCallingThreadUntilItEnds) {
    EXPECT_EQ(ddPagesAhead::ofThisThread(), nullptr);
    {
        ddPagesAhead outer;
        REQUIRE_THREAD(outer);
        EXPECT_EQ(ddPagesAhead::ofThisThread(), &outer);
        {
            ddPagesAhead inner;
            EXPECT_EQ(ddPagesAhead::ofThisThread(), &inner);
            EXPECT_NE(inner.serial(), outer.serial());
            ddPagesAhead* seenElsewhere = &inner;
            std::thread([&] { seenElsewhere = ddPagesAhead::ofThisThread(); }).join();
            EXPECT_EQ(seenElsewhere, nullptr);
        }
        EXPECT_EQ(ddPagesAhead::ofThisThread(), &outer);
    }
    EXPECT_EQ(ddPagesAhead::ofThisThread(), nullptr);
}

// What is still asked when it ends is dropped; its memory may go at once.
TEST(PagesAhead, EndsWithRangesStillAsked) {
    auto memory = std::make_unique<FreshMemory>(2048 * kPage);
    ASSERT_NE(memory->at(), nullptr);
    {
        ddPagesAhead ahead;
        REQUIRE_THREAD(ahead);
        for (size_t k = 0; k < 32; ++k) ahead.ask(memory->at() + k * 64 * kPage, 64 * kPage);
    }
    memory.reset();
    EXPECT_EQ(ddPagesAhead::ofThisThread(), nullptr);
}

// A thread that may run on one processor only starts none.
TEST(PagesAhead, NoneOnOneProcessor) {
    bool running = true;
    ddPagesAhead* current = reinterpret_cast<ddPagesAhead*>(1);
    std::thread([&] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        if (::sched_setaffinity(0, sizeof one, &one) != 0) return;
        ddPagesAhead ahead;
        running = ahead.running();
        current = ddPagesAhead::ofThisThread();
    }).join();
    EXPECT_FALSE(running);
    EXPECT_EQ(current, nullptr);
}

// With a thread, the pool asks it for the stretches ahead of the one in use
// and hands out its blocks as without: one after the other to the piece's end.
TEST(PagesAhead, TheValuePoolAsksForItsStretchesAhead) {
    for (const bool withThread : {false, true}) {
        SCOPED_TRACE(withThread ? "with the thread" : "without");
        std::unique_ptr<ddPagesAhead> ahead;
        if (withThread) {
            ahead = std::make_unique<ddPagesAhead>();
            if (!ahead->running()) GTEST_SKIP() << "this test runs on one processor: no thread backs pages ahead";
        }
        ddSmallPool pool;
        pool.reserve(2 * ddLargePage);  // a piece of two large pages (4 MB)
        std::vector<unsigned char*> blocks;
        const size_t size = 64;
        while (pool.chunkCount() == 1) {
            auto* p = static_cast<unsigned char*>(pool.allocate(size));
            std::memset(p, int(blocks.size() & 0xFF), size);
            blocks.push_back(p);
            ASSERT_LT(blocks.size(), 4 * ddLargePage / size);
            if (blocks.size() == 300 * 1024 / size && ahead) {
                // Past the first stretch: the thread was asked for the next ones.
                ahead->settle();
                EXPECT_GE(ahead->done(), 1u);
            }
        }
        const size_t inPiece = blocks.size() - 1;
        EXPECT_EQ(inPiece, 2 * ddLargePage / size);
        for (size_t i = 1; i < inPiece; ++i) ASSERT_EQ(blocks[i], blocks[i - 1] + size) << i;
        for (size_t i = 0; i < blocks.size(); ++i) ASSERT_EQ(blocks[i][size - 1], (unsigned char)(i & 0xFF)) << i;
        for (auto* p : blocks) pool.deallocate(p, size);
    }
}

// A store file of a megabyte and more is read with its pages backed ahead:
// it reads back to the same bytes, a copy cut short anywhere is refused and
// leaves the store empty and usable, and the good file reads again after.
TEST(PagesAhead, ALargeStoreFileReadsBackWholeOrNotAtAll) {
    registerTestValues();
    ddDepotRef dd = ddDepot::make();
    std::vector<ddIDRef> objects, properties;
    for (int p = 0; p < 12; ++p) properties.push_back(dd->asIDsystem("P" + std::to_string(p)));
    for (int o = 0; o < 4000; ++o) objects.push_back(dd->asID("object " + std::to_string(o)));
    for (int o = 0; o < 4000; ++o)
        for (int p = 0; p < 12; ++p) {
            plat::Variant v;
            switch (p % 3) {
                case 0: v = plat::Variant(objects[size_t((o + p) % 4000)]); break;
                case 1: v = plat::Variant(std::make_shared<TestText>("scene " + std::to_string(o) + "." + std::to_string(p))); break;
                default: {
                    auto list = ddArray::make();
                    for (int k = 0; k < 1 + (o + p) % 9; ++k) list->append(objects[size_t((o * 3 + k) % 4000)]);
                    v = plat::Variant(list);
                }
            }
            dd->directAdd(objects[size_t(o)], properties[size_t(p)], v);
        }
    const WriteResult w = writeToMemory(dd);
    ASSERT_FALSE(w.failed);
    ASSERT_GE(w.bytes.size(), size_t(1) << 20);

    ddDepotRef back = ddDepot::make();
    ReadResult r = readFromMemory(back, w.bytes);
    ASSERT_FALSE(r.failed) << r.failure;
    EXPECT_EQ(back->lastIndex(), 48000);
    EXPECT_EQ(writeToMemory(back).bytes, w.bytes);
    EXPECT_EQ(ddPagesAhead::ofThisThread(), nullptr);

    for (const size_t cut : {w.bytes.size() / 3, w.bytes.size() - 7}) {
        SCOPED_TRACE(cut);
        ddDepotRef damaged = ddDepot::make();
        r = readFromMemory(damaged, w.bytes.substr(0, cut));
        EXPECT_TRUE(r.failed);
        EXPECT_EQ(damaged->lastIndex(), 0);
        EXPECT_FALSE(damaged->isBusy());
        EXPECT_GT(damaged->directAdd(damaged->asID("x"), damaged->asID("y"), 1), 0);
        r = readFromMemory(damaged, w.bytes);
        ASSERT_FALSE(r.failed) << r.failure;
        EXPECT_EQ(writeToMemory(damaged).bytes, w.bytes);
    }
}

}  // namespace
