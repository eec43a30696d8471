#pragma once
// The system's alert sound (may be silent on a virtual display).
namespace plat {
void Beep();
// Beeps since the start of the run; lets tests see that one was asked for.
int beepCount();
}  // namespace plat
