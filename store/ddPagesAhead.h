#pragma once
// Memory backed with pages ahead of its use, on a thread of its own. A large
// story read from its file fills some 20 MB of fresh memory (record columns,
// value objects), and the kernel's work of backing each page (taking it,
// zeroing it, accounting for it) is nearly half of the read's time. While a
// large read runs, the record columns and the value pool hand their next
// stretches to this thread, which backs them on another core while the
// reader parses: the reader then finds them ready.
//
// Only address ranges cross to the thread, never the program's data: backing
// a page keeps what it holds (ddPrefault), so the reader may fill a stretch
// while the thread is still on it, and a stretch the thread has not reached
// yet is backed by the reader's own first touches, as without the thread.
// A range asked must stay the caller's memory while the object lives (or
// until settle() has answered).
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

class ddPagesAhead {
public:
    // Starts the thread and makes this the calling thread's until it ends.
    // Where no thread can be started, or the calling thread may run on one
    // processor only, there is none: ofThisThread() stays what it was, and
    // the callers back their stretches themselves.
    ddPagesAhead();
    // Drops what is still asked, waits for the range in progress, ends the
    // thread and gives the calling thread back the one it had before.
    ~ddPagesAhead();
    ddPagesAhead(const ddPagesAhead&) = delete;
    ddPagesAhead& operator=(const ddPagesAhead&) = delete;

    // The running one of the calling thread, or null.
    static ddPagesAhead* ofThisThread();
    // Whether this one has its thread.
    bool running() const { return running_; }

    // Backs the whole pages between at and at + bytes, on the thread, after
    // everything asked before.
    void ask(void* at, size_t bytes);
    // Waits until everything asked is done (before memory asked for is freed).
    void settle();
    // The ranges the thread has backed so far.
    size_t done() const;
    // A number of its own, never another's (a range asked of an earlier one
    // may have been dropped when it ended).
    unsigned long serial() const { return serial_; }

private:
    void run();
    struct Range {
        void* at;
        size_t bytes;
    };
    mutable std::mutex mutex_;
    std::condition_variable wake_;     // the thread: something asked, or stop
    std::condition_variable settled_;  // settle(): the queue is empty and idle
    std::vector<Range> asked_;
    size_t next_ = 0;  // the first range of asked_ not yet taken
    bool busy_ = false;
    bool stop_ = false;
    size_t done_ = 0;
    ddPagesAhead* previous_ = nullptr;
    bool running_ = false;
    unsigned long serial_;
    std::thread thread_;
};
