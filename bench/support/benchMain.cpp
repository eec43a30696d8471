/*
 * Runs a benchmark program from platform start-up to tear-down.
 */
#include "bench/support/benchMain.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/gui/Application.h"

namespace benchSupport {

int runBenchmarks(int argc, char** argv, const std::function<bool()>& setUp, const std::function<void()>& tearDown) {
    // The 0 keeps a value already set; the call precedes the application, which picks its platform
    // when constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plat::Application app(argc, argv);
    if (setUp && !setUp()) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (tearDown) tearDown();
    return 0;
}

}  // namespace benchSupport
