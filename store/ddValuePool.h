#pragma once
// Pooled memory for the store's value objects. A large story holds hundreds
// of thousands of small value objects (identifier lists, points, texts),
// made one by one when its file is read and freed together when it closes;
// through the general allocator each costs a search on making and a merge of
// free neighbours later. Here each block size has its own list of freed
// blocks, taken back first, and new blocks are cut from 64 KB chunks.
//
// Blocks may be freed by any thread (to that thread's lists). Chunks are kept
// for the next story rather than given back to the system. In sanitizer
// builds every block comes from the general allocator, so that the sanitizers
// still see each object (a leaked value, a use after free).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <vector>
#include "store/ddAskedAhead.h"

// The free lists of one thread. Not safe to share between threads.
class ddSmallPool {
public:
    static constexpr size_t kGrain = 16;     // block sizes are multiples of it
    static constexpr size_t kLargest = 512;  // larger blocks go to the general allocator
    static constexpr size_t kChunk = 64 * 1024;

    ddSmallPool() = default;
    ddSmallPool(const ddSmallPool&) = delete;
    ddSmallPool& operator=(const ddSmallPool&) = delete;
    // Gives every chunk back: only for a pool whose blocks are all freed.
    ~ddSmallPool();

    void* allocate(size_t bytes) {
        if (bytes > kLargest || bytes == 0) return ::operator new(bytes == 0 ? 1 : bytes);
        const size_t c = (bytes - 1) / kGrain;
        if (Block* b = free_[c]) {
            free_[c] = b->next;
            // Freed blocks lie anywhere: the next one is fetched now, for the
            // next block of this size (reading its link would wait otherwise).
            if (b->next) __builtin_prefetch(b->next);
            return b;
        }
        const size_t size = (c + 1) * kGrain;
        if (size_t(end_ - next_) < size) newChunk();
        void* p = next_;
        next_ += size;
        return p;
    }
    void deallocate(void* p, size_t bytes) noexcept {
        if (!p) return;
        if (bytes > kLargest || bytes == 0) {
            ::operator delete(p);
            return;
        }
        const size_t c = (bytes - 1) / kGrain;
        Block* b = static_cast<Block*>(p);
        b->next = free_[c];
        free_[c] = b;
    }
    size_t chunkCount() const { return chunks_.size() + large_.size(); }
    // Room for at least `bytes` more of blocks cut one after the other from
    // one piece of memory (a story file's values while it is read): what is
    // left of the current chunk is dropped unless it already has the room.
    void reserve(size_t bytes);

private:
    struct Block {
        Block* next;
    };
    // Cuts blocks from a new 64 KB chunk, or, inside a reserved piece, makes
    // the next stretch of the piece ready (see pieceEnd_).
    void newChunk();

    Block* free_[kLargest / kGrain] = {};
    char* next_ = nullptr;
    char* end_ = nullptr;
    // Inside a piece that reserve made: its end. Blocks are cut only up to
    // end_, which moves on a stretch at a time, each stretch backed with
    // pages in one call to the system (a fault at each page's first touch
    // costs far more); end_ outside a piece.
    char* pieceEnd_ = nullptr;
    // Inside a piece: the end of what was asked of the thread backing pages
    // ahead, or made ready here (see ddPagesAhead.h).
    ddAskedAhead<char*> asked_;
    std::vector<void*> chunks_;
    std::vector<void*> large_;  // the pieces reserve made (freed with std::free)
};

namespace ddValuePool {
// The calling thread's pool (made on first use, kept for the program's life),
// or the general allocator in sanitizer builds.
void* allocate(size_t bytes);
void deallocate(void* p, size_t bytes) noexcept;
// Room for about `bytes` of values in the calling thread's pool (nothing in
// sanitizer builds, where every block is the general allocator's).
void reserve(size_t bytes);
}  // namespace ddValuePool

// The size of a large page (2 MB): what ddAllocateLargePages aligns to.
inline constexpr size_t ddLargePage = size_t(2) << 20;
// `bytes` (rounded up to whole large pages) aligned to large pages: memory
// filled once from start to end (a store's record columns and values while
// its file is read). The system is not asked to back it with large pages
// (MADV_HUGEPAGE): measured on a shared machine, a cold read of a 200,000-
// record store took 44 ms of CPU with them against 26 ms without once other
// programs had freed memory, and never less. A large page is zeroed whole at
// its first touch and may have to be compacted first, where small pages come
// back from the memory just freed. Freed with std::free; null when none can
// be had.
void* ddAllocateLargePages(size_t bytes) noexcept;

// Asks the system to back the whole pages between at and at + bytes with
// memory now, in one call, instead of one fault at the first touch of each
// page (32 MB backed so in 20-24 ms against 29-40 ms touched page by page,
// measured on a shared machine). The memory must be
// the caller's and writable; its content is kept. Does nothing where the
// system cannot do it.
void ddPrefault(void* at, size_t bytes) noexcept;

// For the store's record columns: an array of a large page or more lies on
// large pages of its own (every page of it, not only the whole ones inside a
// block the general allocator placed anywhere); a smaller one comes from the
// general allocator.
template <class T>
struct ddLargePageAllocator {
    using value_type = T;
    ddLargePageAllocator() = default;
    template <class U>
    ddLargePageAllocator(const ddLargePageAllocator<U>&) {}
    T* allocate(size_t n) {
        if (n > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
        const size_t bytes = n * sizeof(T);
        if (bytes < ddLargePage) return static_cast<T*>(::operator new(bytes));
        void* p = ddAllocateLargePages(bytes);
        if (!p) p = std::malloc(bytes);
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t n) noexcept {
        if (n * sizeof(T) < ddLargePage)
            ::operator delete(p);
        else
            std::free(p);
    }
    template <class U>
    bool operator==(const ddLargePageAllocator<U>&) const {
        return true;
    }
};

template <class T>
struct ddPoolAllocator {
    using value_type = T;
    ddPoolAllocator() = default;
    template <class U>
    ddPoolAllocator(const ddPoolAllocator<U>&) {}
    T* allocate(size_t n) {
        static_assert(alignof(T) <= ddSmallPool::kGrain, "the pool aligns blocks to 16 bytes");
        return static_cast<T*>(ddValuePool::allocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { ddValuePool::deallocate(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const ddPoolAllocator<U>&) const {
        return true;
    }
};

// A value object (with its shared count) in pooled memory: what the value
// factories make for the store file reader.
template <class T, class... Args>
std::shared_ptr<T> ddMakeValue(Args&&... args) {
    return std::allocate_shared<T>(ddPoolAllocator<T>(), std::forward<Args>(args)...);
}
