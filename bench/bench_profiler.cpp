// The profiler's cost on its hottest caller: a full layout of a story of
// 100,000 words (2,000 paragraphs of 50 words at the manuscript's column
// width) with the layout's profiler hooks set (BM_LayoutProfiled) and unset
// (BM_LayoutUnprofiled), in one run, for the ratio.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/benchMain.h"
#include "bench/support/benchRuns.h"
#include "devtools/Profiler.h"
#include "foundation/bGraphics.h"
#include "platform/gfx/Picture.h"
#include "text/layout/textPresenter.h"
#include "text/model/textUtils.h"

namespace {

// Lays out the same generated story with the profiler hooks set or cleared, so that the two rows
// differ only in the hooks. Both benchmarks go through layout, which sets the hooks, rebuilds the
// text untimed for each iteration and times only the wrapping. The hooks are global state in
// textUtils, so they are cleared again at the end.
constexpr double kWidth = 468;

// A deterministic story of 100,000 made-up words.
const std::string& storyText() {
    static const std::string text = [] {
        static const char* syllables[] = {"ka", "lo", "mer", "tin", "sa", "vel", "dor", "ri", "an", "pe"};
        uint32_t seed = 12345;
        auto next = [&seed] {
            // Unsigned arithmetic wraps at 32 bits by definition, so the story is the same on
            // every platform.
            seed = seed * 1103515245u + 12345u;
            // Drops the low bits, which repeat with very short periods in such a generator;
            // unshifted, the remainder by 4 would cycle every four calls.
            return seed >> 8;
        };
        std::string s;
        for (int p = 0; p < 2000; ++p) {
            if (p) s += "\r";
            for (int w = 0; w < 50; ++w) {
                if (w) s += " ";
                // One to four syllables. The first draw is 13884438, remainder 2, so the first
                // word has three.
                const int n = 1 + int(next() % 4);
                for (int k = 0; k < n; ++k) s += syllables[next() % 10];
            }
            s += ".";
        }
        return s;
    }();
    return text;
}

textPresenterRef story() {
    textPresenterRef t = textPresenter::make();
    t->defaultTextStyle = textStyle::make();
    t->defaultTextStyle->tFont = "Verdana";
    t->defaultTextStyle->tSize = 12;
    t->chopInParags(storyText(), paragStyle::make(), t->defaultTextStyle);
    return t;
}

// Clears all three hooks first, so switching off needs nothing more.
void setHooks(bool on) {
    textUtils::profilerStart = nullptr;
    textUtils::profilerWork = nullptr;
    textUtils::profilerStop = nullptr;
    if (!on) return;
    textUtils::profilerStart = [](int32_t track, const std::string& name) { Profiler::start(track, name); };
    textUtils::profilerWork = [](int32_t track, int32_t units) { Profiler::work(track, units); };
    textUtils::profilerStop = [](int32_t track) { Profiler::stop(track); };
}

void layout(benchmark::State& state, bool profiled) {
    setHooks(profiled);
    Profiler::init();
    textPresenterRef t;
    for (auto _ : state) {
        state.PauseTiming();
        // Also releases the previous iteration's text while the clock is paused. A fresh story
        // keeps each pass from meeting text that is already laid out.
        t = story();
        state.ResumeTiming();
        t->setWrapAndWidth(kWidth, true);
        benchmark::DoNotOptimize(t->height);
    }
    // Read for both rows, after the timed loop.
    state.counters["measured"] = Profiler::track(1).q;
    setHooks(false);
}

void BM_LayoutProfiled(benchmark::State& state) { layout(state, true); }
void BM_LayoutUnprofiled(benchmark::State& state) { layout(state, false); }
BENCHMARK(BM_LayoutProfiled)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);
BENCHMARK(BM_LayoutUnprofiled)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return benchSupport::runBenchmarks(argc, argv, [] {
        bGraphicsRef m = bGraphics::make();
        // A one by one picture is target enough, since the benchmarks lay text out and do not draw
        // it.
        m->use(plat::Picture::NewPicture(1, 1, 8), nullptr);
        textUtils::PRIVbGraphics = m;
        return true;
    });
}
