/*
 * Measures time from an origin taken at program start on the steady clock, so setting the system
 * time doesn't disturb it.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace plat {
namespace {
const auto kOrigin = std::chrono::steady_clock::now();
}

double Microseconds() {
    auto d = std::chrono::steady_clock::now() - kOrigin;
    return static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(d).count());
}

// Sixtieths of a second, with the fraction cut off: 500000 microseconds give 30.
long Ticks() { return static_cast<long>(Microseconds() * 60.0 / 1e6); }
}  // namespace plat
