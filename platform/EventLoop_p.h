#pragma once
// The event loop's own services for the other platform classes.

namespace plat::detail {

// The calls deferred until no handler runs (whenHandlersDone) that still wait
// when the application ends: they run now, while the application object
// exists (a call may defer more: a bounded number of rounds), and whatever
// is left is let go here, never by the destruction of statics at exit.
void finishDeferredCalls();

}  // namespace plat::detail
