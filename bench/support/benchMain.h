#pragma once
// The main() of every benchmark program.
#include <functional>

namespace benchSupport {

// Runs the benchmarks the command line selects: the offscreen platform
// unless QT_QPA_PLATFORM names another, the application, then `setUp` (a
// false answer ends the program with 1 before any benchmark runs); a command
// line argument that neither the platform nor Google Benchmark takes ends it
// with 1 too. `tearDown` runs after the benchmarks, while the application
// still lives.
int runBenchmarks(int argc, char** argv, const std::function<bool()>& setUp = {},
                  const std::function<void()>& tearDown = {});

}  // namespace benchSupport
