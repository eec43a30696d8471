#pragma once
// A timer that runs its action once, the milliseconds given after it is
// made; never when they are 0 or less, nor once it is gone. The demo
// programs stage their scene and quit with it.
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/loop/Timer.h"

namespace plat {

class OneShot {
public:
    OneShot(int32_t afterMs, std::function<void()> action) {
        if (afterMs <= 0) return;
        timer_.setPeriod(afterMs);
        timer_.onAction(std::move(action));
        timer_.setMode(Timer::ModeSingle);
        timer_.setEnabled(true);
    }

private:
    Timer timer_;
};

}  // namespace plat
