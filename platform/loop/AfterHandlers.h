#pragma once
// A call that never runs inside a program handler: asked while one runs (a
// window activated, a canvas focused during a modal box or a yield), it
// runs once the outermost handler has ended, once however many times it
// was asked meanwhile; asked when none runs, it runs at once. It never runs
// once its AfterHandlers is gone, so an object that holds one (a window, a
// canvas) may let the call use the object.
//
// The call runs with nothing of the asking handler's left; inside a
// handler scope of its own when it waited (it may ask again: that runs
// once more, after it).
#include <functional>
#include <memory>

namespace plat {

class AfterHandlers {
public:
    explicit AfterHandlers(std::function<void()> call);
    ~AfterHandlers();
    AfterHandlers(const AfterHandlers&) = delete;
    AfterHandlers& operator=(const AfterHandlers&) = delete;

    // Runs the call now when no handler runs, else once they are done.
    void ask();
    // Whether a call asked still waits for the handlers.
    bool waiting() const { return state_->waiting; }

private:
    struct State {
        std::function<void()> call;
        bool waiting = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace plat
