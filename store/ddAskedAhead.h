#pragma once
// The bookkeeping of what an owner of growing memory asked of the thread
// backing pages ahead (store/ddPagesAhead.h).
#include <algorithm>
#include <cstddef>

class ddPagesAhead;

// How far a growing stretch of memory (record columns, a pool's piece) was
// asked of the thread backing pages ahead, or made ready by its owner: a
// position in the owner's own count (records, bytes). What was asked of an
// earlier thread may have been dropped when it ended: the first call with
// another thread falls back to what the owner has reached itself.
template <class Position>
class ddAskedAhead {
public:
    // The calling thread's one (ddPagesAhead::ofThisThread), or null; with
    // one that was not asked before, the end falls back to reached.
    ddPagesAhead* current(Position reached);
    // Where what was asked or made ready ends.
    Position end() const { return end_; }
    // What was asked or made ready now ends at least there.
    void reach(Position at) { end_ = std::max(end_, at); }
    // A new stretch starts at: nothing of it was asked.
    void restartAt(Position at) { end_ = at; }

private:
    Position end_{};
    unsigned long of_ = 0;  // the serial of the one asked
};
