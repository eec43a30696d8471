#pragma once
// The quit timer of the demo programs: one shot that quits the application
// after the milliseconds given (the demos' first argument), so that a test or
// a screenshot script can run a demo unattended; none when 0 or less (the
// demo stays until closed).
#include <cstdint>

#include "platform/gui/Application.h"
#include "platform/loop/OneShot.h"

namespace plat {

class QuitTimer {
public:
    explicit QuitTimer(int32_t afterMs) : shot_(afterMs, [] { Application::quit(); }) {}

private:
    OneShot shot_;
};

}  // namespace plat
