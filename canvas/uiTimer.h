#pragma once
// The repeating timer that drives a canvas's frame tick. It switches itself
// off while its receiver works, so ticks never overlap or pile up, and it is
// re-armed after the work whatever the work did.
#include <cstdint>
#include <memory>

#include "canvas/uiInterfaces.h"
#include "platform/loop/Timer.h"

class uiTimer;
using uiTimerRef = std::shared_ptr<uiTimer>;

class uiTimer : public plat::Timer, public std::enable_shared_from_this<uiTimer> {
public:
    // The receiver ticked at every action; nil ticks nothing. Not owned: the
    // receiver owns its timer (a canvas) and clears this when it goes.
    uiBeaconable* caller = nullptr;
    double cycle = 0;    // ms between the starts of the last two actions
    double t = 0;        // microseconds at the start of the last action
    double appTime = 0;  // ms spent in the receiver during the last action

    // Starts at once.
    uiTimer(int32_t period, uiBeaconable* receiver);
    static uiTimerRef make(int32_t period, uiBeaconable* receiver) {
        return std::make_shared<uiTimer>(period, receiver);
    }

    // One tick. An exception of the receiver passes on, after the re-arming.
    // The timer holds itself for the tick; when its receiver went during the
    // tick (caller cleared), it stays off.
    void Action() override;
};
