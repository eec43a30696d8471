/*
 * Runs one receiver tick per timer action, measuring the gap between ticks and the time each
 * takes.
 */
#include "canvas/uiTimer.h"

#include "platform/core/Clock.h"

uiTimer::uiTimer(int32_t period, uiBeaconable* receiver) : caller(receiver) {
    setPeriod(period);
    setEnabled(true);
    setMode(ModeMultiple);
    t = plat::Microseconds();
}

void uiTimer::Action() {
    // Declared before rearm, so it is released after it: Rearm's destructor still has a live timer
    // even if the receiver dropped its own reference.
    const uiTimerRef alive = weak_from_this().lock();
    setEnabled(false);
    setMode(ModeOff);
    double now = plat::Microseconds();
    cycle = (now - t) / 1000.0;
    t = now;
    struct Rearm {
        uiTimer* self;
        double start;
        bool hadReceiver;
        ~Rearm() {
            self->appTime = (plat::Microseconds() - start) / 1000.0;
            if (hadReceiver && !self->caller) return;  // its owner is gone
            self->setMode(ModeMultiple);
            self->Reset();
            self->setEnabled(true);
        }
    } rearm{this, now, caller != nullptr};
    if (caller) caller->nextFrame();
}
