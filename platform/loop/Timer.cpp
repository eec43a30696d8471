/*
 * Keeps a QTimer in step with three stored settings: period, mode and the enabled flag. The
 * setters store a value and let apply start or stop the QTimer, while its timeout goes to fire,
 * which runs Action as a program handler or skips it.
 */
#include "platform/loop/Timer.h"

#include <QTimer>

#include "platform/loop/EventLoop.h"

namespace plat {

struct Timer::Impl {
    Timer* owner = nullptr;
    QTimer qt;
    int32_t period = 1000;
    int32_t mode = ModeMultiple;
    bool enabled = false;
    std::function<void()> action;

    bool armed() const { return enabled && mode != ModeOff; }

    void apply(bool restart) {
        if (!armed()) {
            qt.stop();
            return;
        }
        qt.setSingleShot(mode == ModeSingle);
        qt.setInterval(period);
        if (restart || !qt.isActive()) qt.start();
    }

    void fire() {
        if (handlerDepth() > 0) {
            // A nested event loop runs: skip this action; a single-shot
            // timer tries again one period later.
            if (mode == ModeSingle && armed()) qt.start();
            return;
        }
        // Turned off before the action runs, so that an action calling setMode(ModeSingle) arms
        // the timer again and nothing undoes it afterwards.
        if (mode == ModeSingle) mode = ModeOff;
        runHandler([this] { owner->Action(); });
    }
};

Timer::Timer() : d_(std::make_unique<Impl>()) {
    d_->owner = this;
    d_->qt.setTimerType(Qt::PreciseTimer);
    QObject::connect(&d_->qt, &QTimer::timeout, [impl = d_.get()] { impl->fire(); });
}

Timer::~Timer() = default;

int32_t Timer::Period() const { return d_->period; }
void Timer::setPeriod(int32_t ms) {
    // A QTimer with period 0 fires on every turn of the event loop, hence the floor of 1.
    d_->period = ms < 1 ? 1 : ms;
    if (d_->armed()) d_->apply(true);
}
int32_t Timer::Mode() const { return d_->mode; }
void Timer::setMode(int32_t mode) {
    // An unknown mode, such as 7, becomes ModeOff and stops the timer.
    d_->mode = (mode == ModeSingle || mode == ModeMultiple) ? mode : ModeOff;
    d_->apply(false);
}
bool Timer::Enabled() const { return d_->enabled; }
void Timer::setEnabled(bool on) {
    d_->enabled = on;
    d_->apply(false);
}
void Timer::Reset() { d_->apply(true); }
bool Timer::isArmed() const { return d_->armed(); }

void Timer::Action() {
    if (d_->action) d_->action();
}
void Timer::onAction(std::function<void()> fn) { d_->action = std::move(fn); }

}  // namespace plat
