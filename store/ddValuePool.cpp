#include "store/ddValuePool.h"

ddSmallPool::~ddSmallPool() {
    for (void* c : chunks_) ::operator delete(c, std::align_val_t(kGrain));
}

void ddSmallPool::newChunk() {
    // The rest of the current chunk (less than one block) is left unused.
    chunks_.reserve(chunks_.size() + 1);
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

void deallocate(void* p, size_t bytes) noexcept {
    if constexpr (kPassThrough) {
        ::operator delete(p);
        return;
    }
    threadPool().deallocate(p, bytes);
}

}  // namespace ddValuePool
