#pragma once
// The event loop's own services for the other platform classes.

namespace plat::detail {

// The calls deferred until no handler runs (whenHandlersDone) that still wait
// when the application ends: they run now, while the application object
// exists (a call may defer more: a bounded number of rounds), and whatever
// is left is let go here, never by the destruction of statics at exit.
void finishDeferredCalls();

// A widget's paint is running. Qt cannot paint while it paints: a yield or a
// wait made meanwhile (a long drawing yields like any long loop) must not run
// the event loop, where a resize or an expose would paint the window again
// inside this paint. Inside a paint they return at once (a wait sleeps), and
// a window's immediate redraw becomes a redraw at the next turn of the loop.
class PaintScope {
public:
    PaintScope();
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
};
bool painting();

}  // namespace plat::detail
