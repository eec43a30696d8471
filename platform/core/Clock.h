#pragma once
// Monotonic clock in microseconds since an arbitrary origin in this run.
namespace plat {
double Microseconds();
// Sixtieths of a second since the same origin.
long Ticks();
}  // namespace plat
