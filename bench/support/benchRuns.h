#pragma once
// How many times a benchmark runs its figure, and how large its story is. A
// brief run (JUX_BENCH_BRIEF set, as the test command runs every benchmark: a
// check that each still builds and runs, its timings meaning nothing) takes
// every figure once, on a story a tenth of the size.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace benchSupport {

inline bool briefRun() { return std::getenv("JUX_BENCH_BRIEF") != nullptr; }

// The repetitions a figure asks, or 1 in a brief run.
inline int repetitions(int n) { return briefRun() ? 1 : n; }

// The iterations a figure asks, or 1 in a brief run.
inline int64_t iterations(int64_t n) { return briefRun() ? 1 : n; }

// The size a figure's story asks (paragraphs, words, cards, characters), or
// a tenth of it (at least 1) in a brief run: the same code runs, on a story
// the sanitizers' build goes through in seconds rather than minutes.
inline int scaled(int n) { return briefRun() ? std::max(1, n / 10) : n; }

}  // namespace benchSupport
