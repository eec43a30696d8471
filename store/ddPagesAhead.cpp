#include "store/ddPagesAhead.h"

#include <system_error>

#if defined(__linux__)
#include <sched.h>
#endif

#include "store/ddAskedAhead.h"
#include "store/ddValuePool.h"

namespace {
thread_local ddPagesAhead* tAhead = nullptr;
std::atomic<unsigned long> gSerials{0};

// Whether the calling thread may run on two processors or more. On one, the
// thread would only take turns with the reader: a cold read of 200,000
// records measured 10 % slower with it on one processor, 29 % faster on two.
bool severalProcessors() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set) >= 2;
#endif
    return std::thread::hardware_concurrency() >= 2;
}

}  // namespace

ddPagesAhead::ddPagesAhead() : serial_(++gSerials) {
    if (!severalProcessors()) return;
    asked_.reserve(64);
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        return;  // no thread: the callers back their stretches themselves
    }
    running_ = true;
    previous_ = tAhead;
    tAhead = this;
}

ddPagesAhead::~ddPagesAhead() {
    if (!running_) return;
    tAhead = previous_;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        asked_.clear();
        next_ = 0;
    }
    wake_.notify_one();
    thread_.join();
}

ddPagesAhead* ddPagesAhead::ofThisThread() { return tAhead; }

void ddPagesAhead::ask(void* at, size_t bytes) {
    if (bytes == 0) return;
    bool wasIdle;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wasIdle = !busy_ && next_ == asked_.size();
        asked_.push_back({at, bytes});
    }
    // A thread at work takes the next range without being woken.
    if (wasIdle) wake_.notify_one();
}

void ddPagesAhead::settle() {
    std::unique_lock<std::mutex> lock(mutex_);
    settled_.wait(lock, [this] { return stop_ || (!busy_ && next_ == asked_.size()); });
}

size_t ddPagesAhead::done() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

void ddPagesAhead::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || next_ < asked_.size(); });
        if (stop_) break;
        const Range r = asked_[next_++];
        if (next_ == asked_.size()) {
            asked_.clear();
            next_ = 0;
        }
        busy_ = true;
        lock.unlock();
        ddPrefault(r.at, r.bytes);
        lock.lock();
        busy_ = false;
        ++done_;
        if (next_ == asked_.size()) settled_.notify_all();
    }
    settled_.notify_all();
}

template <class Position>
ddPagesAhead* ddAskedAhead<Position>::current(Position reached) {
    ddPagesAhead* ahead = ddPagesAhead::ofThisThread();
    if (ahead && ahead->serial() != of_) {
        end_ = std::min(end_, reached);
        of_ = ahead->serial();
    }
    return ahead;
}

// The positions its owners count in: records (the store's columns) and bytes
// (the value pool's piece).
template class ddAskedAhead<size_t>;
template class ddAskedAhead<char*>;
