#include "platform/loop/AfterHandlers.h"

#include <utility>

#include "platform/loop/EventLoop.h"

namespace plat {

AfterHandlers::AfterHandlers(std::function<void()> call) : state_(std::make_shared<State>()) {
    state_->call = std::move(call);
}

// The call waiting holds the state only weakly: let go here, it finds
// nothing and does nothing.
AfterHandlers::~AfterHandlers() = default;

void AfterHandlers::ask() {
    if (handlerDepth() == 0) {
        state_->call();
        return;
    }
    if (state_->waiting) return;
    state_->waiting = true;
    whenHandlersDone([weak = std::weak_ptr<State>(state_)] {
        // Kept while it runs: the call may let its owner, and this, go.
        const std::shared_ptr<State> state = weak.lock();
        if (!state) return;
        state->waiting = false;
        state->call();
    });
}

}  // namespace plat
