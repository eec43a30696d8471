#include "store/ddValuePool.h"

#include "store/ddPagesAhead.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {
constexpr size_t kLargePage = ddLargePage;
// A reserved piece is made ready this much at a time.
constexpr size_t kStretch = 256 * 1024;
// With a thread backing pages ahead (ddPagesAhead), the piece is asked of it
// this much at a time, at least this far ahead of the stretch in use.
constexpr size_t kAskedAhead = 1024 * 1024;
}  // namespace

void ddPrefault(void* at, size_t bytes) noexcept {
#if defined(__linux__)
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
    // Off for good once the system has said it cannot (before Linux 5.14).
    static std::atomic<bool> unsupported{false};
    if (bytes == 0 || unsupported.load(std::memory_order_relaxed)) return;
    static const uintptr_t page = uintptr_t(::sysconf(_SC_PAGESIZE));
    // The pages wholly or partly inside from the start on, and only whole
    // ones at the end: the page after the range may not be the caller's.
    const uintptr_t from = reinterpret_cast<uintptr_t>(at) & ~(page - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(at) + bytes) & ~(page - 1);
    if (to <= from) return;
    if (::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) != 0 && errno == EINVAL)
        unsupported.store(true, std::memory_order_relaxed);
#else
    (void)at;
    (void)bytes;
#endif
}

void* ddAllocateLargePages(size_t bytes) noexcept {
    bytes = (bytes + kLargePage - 1) & ~(kLargePage - 1);
    if (bytes == 0) bytes = kLargePage;
    return std::aligned_alloc(kLargePage, bytes);
}

ddSmallPool::~ddSmallPool() {
    for (void* c : chunks_) ::operator delete(c, std::align_val_t(kGrain));
    for (void* c : large_) std::free(c);
}

void ddSmallPool::reserve(size_t bytes) {
    if (size_t(pieceEnd_ - next_) >= bytes || bytes <= kChunk) return;
    large_.reserve(large_.size() + 1);
    void* c = ddAllocateLargePages(bytes);
    if (!c) return;  // the chunks as usual
    large_.push_back(c);
    next_ = static_cast<char*>(c);
    end_ = next_;
    pieceEnd_ = next_ + ((bytes + kLargePage - 1) & ~(kLargePage - 1));
    asked_.restartAt(next_);
    newChunk();
}

void ddSmallPool::newChunk() {
    if (end_ < pieceEnd_) {
        // The next stretch of the reserved piece, backed with pages at once,
        // unless the thread backing pages ahead already has it.
        const size_t stretch = std::min(kStretch, size_t(pieceEnd_ - end_));
        ddPagesAhead* ahead = asked_.current(end_);
        if (!ahead || asked_.end() < end_ + stretch) {
            ddPrefault(end_, stretch);
            asked_.reach(end_ + stretch);
        }
        end_ += stretch;
        if (ahead && asked_.end() < pieceEnd_ && size_t(asked_.end() - end_) < kAskedAhead) {
            const size_t more = std::min(kAskedAhead, size_t(pieceEnd_ - asked_.end()));
            ahead->ask(asked_.end(), more);
            asked_.reach(asked_.end() + more);
        }
        if (size_t(end_ - next_) >= kLargest) return;
        // The piece's last bytes hold no block of every size: a chunk instead.
    }
    // The rest of the current chunk (less than one block) is left unused.
    // The list has room before the chunk is made, so that it cannot be lost.
    if (chunks_.size() == chunks_.capacity()) chunks_.reserve(chunks_.size() * 2 + 8);
    char* c = static_cast<char*>(::operator new(kChunk, std::align_val_t(kGrain)));
    chunks_.push_back(c);
    next_ = c;
    end_ = c + kChunk;
    pieceEnd_ = end_;
}

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPassThrough = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPassThrough = true;
#else
constexpr bool kPassThrough = false;
#endif
#else
constexpr bool kPassThrough = false;
#endif

// Never destroyed: blocks of it may outlive the thread that made them. A
// plain pointer, so that reaching it costs no initialisation check.
thread_local ddSmallPool* tPool = nullptr;

ddSmallPool& threadPool() {
    if (!tPool) tPool = new ddSmallPool;
    return *tPool;
}
}  // namespace

namespace ddValuePool {

void* allocate(size_t bytes) {
    if constexpr (kPassThrough) return ::operator new(bytes);
    return threadPool().allocate(bytes);
}

void reserve(size_t bytes) {
    if constexpr (kPassThrough) return;
    threadPool().reserve(bytes);
}

void deallocate(void* p, size_t bytes) noexcept {
    if constexpr (kPassThrough) {
        ::operator delete(p);
        return;
    }
    threadPool().deallocate(p, bytes);
}

}  // namespace ddValuePool
