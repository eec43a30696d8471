#pragma once
// How many times a benchmark runs its figure. A brief run (JUX_BENCH_BRIEF
// set, as the test command runs every benchmark: a check that each still
// builds and runs, its timings meaning nothing) takes every figure once.
#include <cstdint>
#include <cstdlib>

namespace benchSupport {

inline bool briefRun() { return std::getenv("JUX_BENCH_BRIEF") != nullptr; }

// The repetitions a figure asks, or 1 in a brief run.
inline int repetitions(int n) { return briefRun() ? 1 : n; }

// The iterations a figure asks, or 1 in a brief run.
inline int64_t iterations(int64_t n) { return briefRun() ? 1 : n; }

}  // namespace benchSupport
