#pragma once
#include <cstdint>
#include <random>

namespace plat {

// Uniform random numbers. A new generator is seeded from the system's entropy.
class Random {
public:
    Random();
    explicit Random(uint64_t seed);
    // Whole number from lo to hi, both included; lo > hi gives lo.
    int32_t InRange(int32_t lo, int32_t hi);
    // Double in [0, 1).
    double Number();
    void setSeed(uint64_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

}  // namespace plat
