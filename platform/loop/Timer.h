#pragma once
// The framework's timer: calls Action every Period milliseconds (Mode 2),
// once (Mode 1, which then turns to 0) or never (Mode 0), while Enabled.
// An action that falls while another program handler runs (a modal box or a
// long loop's yield) is skipped; see EventLoop.h.
#include <cstdint>
#include <functional>
#include <memory>

namespace plat {

class Timer {
public:
    static constexpr int32_t ModeOff = 0;
    static constexpr int32_t ModeSingle = 1;
    static constexpr int32_t ModeMultiple = 2;

    Timer();
    virtual ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int32_t Period() const;
    // Milliseconds, at least 1; a running timer starts its period again.
    void setPeriod(int32_t ms);
    int32_t Mode() const;
    void setMode(int32_t mode);
    bool Enabled() const;
    void setEnabled(bool on);
    // Starts the current period again from now.
    void Reset();
    // True while the timer will fire (enabled, mode not off).
    bool isArmed() const;

    // The event; by default calls the function given to onAction.
    virtual void Action();
    void onAction(std::function<void()> fn);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace plat
