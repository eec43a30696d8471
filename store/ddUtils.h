#pragma once
// The store's shared run state: the one change counter of every store of
// every document (so that the change marks of different stores compare),
// and the hooks of the store's long loops, the yield and the progress.
#include <cstdint>
#include <functional>

namespace ddUtils {

// 0 when the application starts; only markChg increases it.
extern int32_t ddChangeMark;

// Adds 1 to the counter and returns the new value. Never fails: at the top of
// the range the counter stays where it is rather than wrapping to negative.
int32_t markChg();

// Hooks of the long store loops (reading and writing a store file), set at
// start-up by the layers that own the event loop and the progress display;
// none by default. The yield must process no user input; the store also
// refuses edits while it is being read or written.
extern std::function<void()> yieldHook;
// The yield of the long loops that go record by record or element by element
// (search, dumps, identifier lists): counted down, so that a step costs one
// decrement and the hook runs once every kYieldEvery steps.
constexpr int kYieldEvery = 64;
extern int yieldCountdown;
void yieldNow();
inline void yield() {
    if (--yieldCountdown <= 0) yieldNow();
}
// The same for a loop that goes a few steps at a time (at most kYieldEvery).
inline void yield(int steps) {
    if ((yieldCountdown -= steps) <= 0) yieldNow();
}
// The total against which the progress is reported, then a count of it.
extern std::function<void(double total)> progressTotalHook;
extern std::function<void(int32_t count)> progressRunHook;

}  // namespace ddUtils
