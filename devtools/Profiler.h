#pragma once
// The developer's timing counters: six numbered tracks. A measurement opens
// with start and closes with stop; between the two, work reports units of
// work. Each track keeps its count, total, mean, worst and best time and an
// average time per unit; dump writes one track's figures to the trace.
// start, work and stop sit on hot paths (every layout pass and full canvas
// redraw): a few array reads and writes and at most one clock read each.
// A track number outside 0 to 5 is ignored.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class Profiler {
public:
    static constexpr int32_t kTracks = 6;

    // Resets every track (yields to the event loop after each).
    static void init();
    static void start(int32_t track, const std::string& name);
    static void work(int32_t track, int32_t units);
    static void stop(int32_t track);
    // The track's report, figures in milliseconds; "profiler: no track n"
    // for a track that does not exist.
    static void dump(int32_t track);

    // The microsecond clock (tests replace it); unset, the platform's.
    static std::function<double()> clock;

    struct Track {
        double t = -1;        // start of the running measurement; -1 when not running
        std::string name;
        int32_t q = 0;        // completed measurements
        double tot = 0, moy = 0, maax = 0, miin = 0;
        int32_t acc = 0;      // units reported since the last stop
        double perUnit = 0;   // sum of time / units over the measurements with units
        int32_t withUnits = 0;  // measurements that had units
    };
    static const Track& track(int32_t n);

private:
    static std::array<Track, kTracks> tracks_;
    static double now();
};
