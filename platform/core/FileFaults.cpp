/*
 * Keeps one process-wide fault hook and one write pace. paceFileWrite books each write behind the
 * earlier ones by pushing busyUntil forward, then sleeps until its own share is done.
 */
#include "platform/core/FileFaults.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace plat {

namespace {
FileFaultHook& hook() {
    static FileFaultHook h;
    return h;
}

struct WritePace {
    std::mutex lock;
    double bytesPerSecond = 0;
    // When the paced disk is done with the writes given so far.
    std::chrono::steady_clock::time_point busyUntil{};
};
WritePace& pace() {
    static WritePace p;
    return p;
}
}  // namespace

void setFileFaultHook(FileFaultHook h) { hook() = std::move(h); }

int fileFault(FileCall call) { return hook() ? hook()(call) : 0; }

void setFileWritePace(double bytesPerSecond) {
    std::lock_guard<std::mutex> hold(pace().lock);
    pace().bytesPerSecond = bytesPerSecond;
    pace().busyUntil = std::chrono::steady_clock::now();
}

void paceFileWrite(size_t n) {
    std::chrono::steady_clock::time_point until;
    {
        std::lock_guard<std::mutex> hold(pace().lock);
        if (pace().bytesPerSecond <= 0 || n == 0) return;
        const auto now = std::chrono::steady_clock::now();
        // An idle disk saves up no credit: a write after a pause is timed from now.
        if (pace().busyUntil < now) pace().busyUntil = now;
        pace().busyUntil += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(double(n) / pace().bytesPerSecond));
        until = pace().busyUntil;
    }
    // Sleeps with the lock released, so other threads can book their writes meanwhile. At 1000
    // bytes a second, two writes of 500 given together end after 0.5 and 1 second.
    std::this_thread::sleep_until(until);
}

}  // namespace plat
