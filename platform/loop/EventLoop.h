#pragma once
// How program code runs inside the framework's one event loop.
//
// Every platform event that calls into the program (a canvas event, a timer
// action, a window event) runs inside a HandlerScope. While one runs, a
// nested event loop (a modal box, a long loop's yield) may deliver further
// events; the platform then keeps them from re-entering the program:
//   - timer actions are skipped (a repeating timer simply fires next period);
//   - canvas input (mouse, keys, wheel) is dropped;
//   - a canvas paint shows the last finished picture without calling Paint;
//   - focus changes are delivered once no handler runs any more.
// So paints, input and ticks never overlap.
#include <exception>
#include <functional>

namespace plat {

// Number of program handlers running (nested ones included).
int handlerDepth();

class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// Runs fn as the handler of a platform event: inside a HandlerScope, with
// any exception handed to the unhandled-exception handler instead of
// crossing the framework's event loop.
void runHandler(const std::function<void()>& fn);

// The application's unhandled-exception handler; without one the exception
// is written to the standard error stream.
void setUnhandledExceptionHandler(std::function<void(std::exception_ptr)> handler);
void reportUnhandledException(std::exception_ptr e);

// Runs fn from the event loop once no handler is running.
void whenHandlersDone(std::function<void()> fn);

// The yield of long loops. Cheap: it does real work at most every
// kYieldIntervalMs; then it processes painting and timers, never user input.
// Escape or Command-. typed meanwhile asks the running long operation to stop;
// other keys and mouse clicks come once the handler that yielded has ended.
constexpr int kYieldIntervalMs = 50;
void yieldToEventLoop();

// A cancel belongs to the long operation that was running when it was asked.
// Every long operation (a layout pass, a store read or write, an export, a
// search) runs inside a CancelScope: the outermost scope starts with no
// cancel asked and forgets the cancel when it ends, so a cancel seen by one
// operation never reaches the next. A scope inside another (a layout during
// a store read) shares the outer one's cancel.
class CancelScope {
public:
    CancelScope();
    ~CancelScope();
    CancelScope(const CancelScope&) = delete;
    CancelScope& operator=(const CancelScope&) = delete;
};
// True when the user asked the running long operation to stop; always false
// outside every CancelScope.
bool userCancelled();
// What Escape typed during a yield does: asks the running long operation to
// stop. Outside every CancelScope it is forgotten at once.
void requestUserCancel();
void clearUserCancel();
// A short wait of the program: processes pending painting and timers as the
// yield does (never user input; the cancel keys raise the flag), sleeping
// until an event arrives or at most maxMs milliseconds have passed.
void waitForEvents(int maxMs);

// The framework's automatic busy cursor: shown while a long loop yields,
// unless switched off. The calls nest.
void DisableAutoWaitCursor();
void EnableAutoWaitCursor();
bool autoWaitCursorEnabled();

}  // namespace plat
