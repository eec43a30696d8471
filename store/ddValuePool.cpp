#include "store/ddValuePool.h"

#include <cstdint>
#include <cstdlib>

namespace {
constexpr size_t kLargePage = ddLargePage;
}  // namespace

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
    if (size_t(end_ - next_) >= bytes || bytes <= kChunk) return;
    large_.reserve(large_.size() + 1);
    void* c = ddAllocateLargePages(bytes);
    if (!c) return;  // the chunks as usual
    large_.push_back(c);
    next_ = static_cast<char*>(c);
    end_ = next_ + ((bytes + kLargePage - 1) & ~(kLargePage - 1));
}

void ddSmallPool::newChunk() {
    // The rest of the current chunk (less than one block) is left unused.
    // The list has room before the chunk is made, so that it cannot be lost.
    if (chunks_.size() == chunks_.capacity()) chunks_.reserve(chunks_.size() * 2 + 8);
    char* c = static_cast<char*>(::operator new(kChunk, std::align_val_t(kGrain)));
    chunks_.push_back(c);
    next_ = c;
    end_ = c + kChunk;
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
