/*
 * Draws whole numbers and fractions from one seeded engine; every real draw advances it, so call
 * order shapes a seeded sequence.
 */
#include "platform/core/Random.h"

namespace plat {

Random::Random() : engine_(std::random_device{}()) {}
Random::Random(uint64_t seed) : engine_(seed) {}

int32_t Random::InRange(int32_t lo, int32_t hi) {
    // The distribution requires lo <= hi.
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int32_t> d(lo, hi);
    return d(engine_);
}

double Random::Number() {
    std::uniform_real_distribution<double> d(0.0, 1.0);
    return d(engine_);
}

}  // namespace plat
