// The value objects' pool: block sizes, reuse of freed blocks, alignment,
// large blocks, values made in it, and the record columns' large pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "store/ddArray.h"
#include "store/ddValuePool.h"

namespace {

bool aligned(const void* p) { return reinterpret_cast<uintptr_t>(p) % ddSmallPool::kGrain == 0; }

TEST(SmallPool, FreedBlocksAreTakenBackBySizeClass) {
    ddSmallPool pool;
    struct Case {
        size_t first, again;  // freed at first, asked again
        bool same;
    };
    const Case cases[] = {
        {16, 16, true}, {9, 16, true},    // one class: 1 .. 16 bytes
        {16, 17, false}, {32, 33, false},  // the next class starts at 17, 33
        {512, 497, true},                  // the largest class
    };
    for (const Case& c : cases) {
        void* a = pool.allocate(c.first);
        pool.deallocate(a, c.first);
        void* b = pool.allocate(c.again);
        EXPECT_EQ(a == b, c.same) << c.first << " then " << c.again;
        pool.deallocate(b, c.again);
    }
}

TEST(SmallPool, BlocksAreAlignedDistinctAndWholeAcrossChunks) {
    ddSmallPool pool;
    std::vector<unsigned char*> blocks;
    std::set<unsigned char*> distinct;
    // More than one chunk of 48-byte blocks, each filled with its own byte.
    const size_t count = 2 * ddSmallPool::kChunk / 48 + 10;
    for (size_t i = 0; i < count; ++i) {
        auto* p = static_cast<unsigned char*>(pool.allocate(48));
        ASSERT_TRUE(aligned(p));
        std::memset(p, int(i & 0xFF), 48);
        blocks.push_back(p);
        distinct.insert(p);
    }
    EXPECT_EQ(distinct.size(), count);
    EXPECT_GE(pool.chunkCount(), 2u);
    for (size_t i = 0; i < count; ++i)
        for (size_t k = 0; k < 48; ++k) ASSERT_EQ(blocks[i][k], (unsigned char)(i & 0xFF)) << i;
    for (auto* p : blocks) pool.deallocate(p, 48);
}

// A reserve gives one piece for all the blocks it has room for: they follow
// each other with no new chunk, whole, and the pool frees the piece at its end.
TEST(SmallPool, ReservedRoomHoldsTheBlocksInOnePiece) {
    ddSmallPool pool;
    const size_t count = 4 * ddSmallPool::kChunk / 48;
    pool.reserve(count * 48);
    EXPECT_EQ(pool.chunkCount(), 1u);
    std::vector<unsigned char*> blocks;
    for (size_t i = 0; i < count; ++i) {
        auto* p = static_cast<unsigned char*>(pool.allocate(48));
        ASSERT_TRUE(aligned(p));
        if (i > 0) {
            ASSERT_EQ(p, blocks.back() + 48) << i;
        }
        std::memset(p, int(i & 0xFF), 48);
        blocks.push_back(p);
    }
    EXPECT_EQ(pool.chunkCount(), 1u);
    for (size_t i = 0; i < count; ++i) ASSERT_EQ(blocks[i][47], (unsigned char)(i & 0xFF)) << i;
    // Room already there (or a small ask) makes no new piece.
    pool.reserve(16);
    EXPECT_EQ(pool.chunkCount(), 1u);
    for (auto* p : blocks) pool.deallocate(p, 48);
}

// A reserved piece is handed out a stretch at a time, each made ready in
// one call: blocks of one size follow each other across the stretches to the
// piece's end, whole; once the piece cannot hold a block, a chunk follows.
TEST(SmallPool, AReservedPieceIsUsedToItsEndAcrossItsStretches) {
    for (const size_t size : {size_t(48), size_t(512)}) {
        ddSmallPool pool;
        pool.reserve(3 * 256 * 1024);  // a piece of one large page
        ASSERT_EQ(pool.chunkCount(), 1u);
        std::vector<unsigned char*> blocks;
        while (pool.chunkCount() == 1) {
            auto* p = static_cast<unsigned char*>(pool.allocate(size));
            ASSERT_TRUE(aligned(p));
            std::memset(p, int(blocks.size() & 0xFF), size);
            blocks.push_back(p);
            ASSERT_LT(blocks.size(), 2 * ddLargePage / size) << size;
        }
        // The last block came from the chunk; every other one followed the previous.
        const size_t inPiece = blocks.size() - 1;
        EXPECT_EQ(inPiece, ddLargePage / size) << size;
        for (size_t i = 1; i < inPiece; ++i) ASSERT_EQ(blocks[i], blocks[i - 1] + size) << size << " " << i;
        for (size_t i = 0; i < blocks.size(); ++i) {
            ASSERT_EQ(blocks[i][0], (unsigned char)(i & 0xFF)) << size << " " << i;
            ASSERT_EQ(blocks[i][size - 1], (unsigned char)(i & 0xFF)) << size << " " << i;
        }
        for (auto* p : blocks) pool.deallocate(p, size);
    }
}

// Making pages ready keeps what they hold and leaves them writable, whatever
// the range's alignment (a column's free room starts anywhere in a page).
TEST(SmallPool, PagesMadeReadyKeepTheirContent) {
    std::vector<unsigned char> bytes(5 * 4096 + 100);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = (unsigned char)(i * 31);
    struct Case {
        size_t from, length;
    };
    for (const Case& c : {Case{0, bytes.size()}, Case{100, 3 * 4096}, Case{4000, 200}, Case{7, 0}}) {
        ddPrefault(bytes.data() + c.from, c.length);
        for (size_t i = 0; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], (unsigned char)(i * 31)) << c.from << " " << i;
    }
    bytes.back() = 1;
    EXPECT_EQ(bytes.back(), 1);
}

TEST(SmallPool, LargeAndEmptyBlocksGoToTheGeneralAllocator) {
    ddSmallPool pool;
    void* big = pool.allocate(ddSmallPool::kLargest + 1);
    void* none = pool.allocate(0);
    EXPECT_EQ(pool.chunkCount(), 0u);
    EXPECT_NE(big, nullptr);
    EXPECT_NE(none, nullptr);
    pool.deallocate(big, ddSmallPool::kLargest + 1);
    pool.deallocate(none, 0);
    pool.deallocate(nullptr, 16);
}

// The record columns' allocator: a column growing from a few entries past a
// large page keeps every entry, lies on large pages once it is that big,
// and gives each block back the way it was taken (the sanitizers check).
TEST(LargePageColumns, GrowPastALargePageKeepingTheirEntries) {
    std::vector<int64_t, ddLargePageAllocator<int64_t>> column;
    const size_t count = 3 * ddLargePage / sizeof(int64_t);
    for (size_t i = 0; i < count; ++i) column.push_back(int64_t(i) * 7);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(column.data()) % ddLargePage, 0u);
    for (size_t i = 0; i < count; i += 4099) {
        ASSERT_EQ(column[i], int64_t(i) * 7) << i;
    }
    EXPECT_EQ(column.back(), int64_t(count - 1) * 7);
    column.resize(10);
    column.shrink_to_fit();
    EXPECT_EQ(column[9], 63);
    std::vector<int64_t, ddLargePageAllocator<int64_t>> none;
    none.reserve(0);
    EXPECT_TRUE(none.empty());
}

// A value that hands out shared pointers to itself.
struct SelfShared : plat::Object, std::enable_shared_from_this<SelfShared> {};

TEST(ValuePool, ValuesMadeInItAreOrdinarySharedValues) {
    std::weak_ptr<ddArray> gone;
    {
        auto list = ddMakeValue<ddArray>();
        list->append(7);
        // A value's own shared pointer works as with any other maker.
        auto self = ddMakeValue<SelfShared>();
        EXPECT_EQ(self->weak_from_this().lock(), self);
        std::shared_ptr<plat::Object> asObject = list;
        EXPECT_EQ(asObject.use_count(), 2);
        gone = list;
        std::vector<std::shared_ptr<ddArray>> many;
        for (int i = 0; i < 1000; ++i) many.push_back(ddMakeValue<ddArray>());
        for (auto& m : many) EXPECT_TRUE(aligned(m.get()));
    }
    EXPECT_TRUE(gone.expired());
}

}  // namespace
