#pragma once
// The event loop's own services for the other platform classes.

class QObject;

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

// Takes the busy pointer a yield put up away until the next yield: a modal
// dialog coming up waits for the writer, not for the program.
void hideBusyCursor();

// A command chosen ahead (a shortcut typed, or a menu item picked, while the
// program was still busy) runs once no handler runs; the keys and clicks
// that come after it meanwhile are held, and given back in order once it has
// run: a letter typed right after Ctrl+W goes to the story in front once
// Ctrl+W has closed the story it was typed over. The command is pending for
// the life of the token (let go once the command has run, or dropped).
class CommandAhead {
public:
    CommandAhead();
    ~CommandAhead();
    // The command begins: what comes now is its own (the keys typed into
    // its dialogs), no longer held; what was held waits until it has run.
    void begins();
    CommandAhead(const CommandAhead&) = delete;
    CommandAhead& operator=(const CommandAhead&) = delete;

private:
    bool holding_ = true;
};
// Whether a command chosen ahead still waits to run.
bool commandAheadPending();

// Where a held key goes when it is given back: the control that has the
// keyboard in the window in front then (set by the windows' layer). A key
// typed into a control that has gone, or whose window is no longer in front,
// goes there, as a key typed at that moment would.
void setHeldKeyTarget(QObject* (*target)());

}  // namespace plat::detail
