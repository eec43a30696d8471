#include "canvas/uiTimer.h"

#include "platform/Clock.h"

uiTimer::uiTimer(int32_t period, uiBeaconable* receiver) : caller(receiver) {
    setPeriod(period);
    setEnabled(true);
    setMode(ModeMultiple);
    t = plat::Microseconds();
}

void uiTimer::Action() {
    setEnabled(false);
    setMode(ModeOff);
    double now = plat::Microseconds();
    cycle = (now - t) / 1000.0;
    t = now;
    struct Rearm {
        uiTimer* self;
        double start;
        ~Rearm() {
            self->appTime = (plat::Microseconds() - start) / 1000.0;
            self->setMode(ModeMultiple);
            self->Reset();
            self->setEnabled(true);
        }
    } rearm{this, now};
    if (caller) caller->nextFrame();
}
