/*
 * Measures stretches of work on numbered tracks: start() notes the time, work() adds units, and
 * stop() folds the elapsed time into the track's totals, which dump() prints. Times are kept in
 * microseconds and turned into milliseconds only for the report.
 */
#include "devtools/Profiler.h"

#include "foundation/trace.h"
#include "platform/core/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/base/Strings.h"

std::array<Profiler::Track, Profiler::kTracks> Profiler::tracks_{};
std::function<double()> Profiler::clock;

namespace {
bool valid(int32_t track) { return track >= 0 && track < Profiler::kTracks; }
std::string ms(double microseconds) { return plat::Str(microseconds / 1000); }
}  // namespace

double Profiler::now() { return clock ? clock() : plat::Microseconds(); }

const Profiler::Track& Profiler::track(int32_t n) {
    // A bad number gets this shared blank track, so the returned reference is valid in every case.
    static const Track none;
    return valid(n) ? tracks_[size_t(n)] : none;
}

void Profiler::init() {
    for (Track& t : tracks_) {
        t = Track();
        plat::yieldToEventLoop();
    }
}

void Profiler::start(int32_t track, const std::string& name) {
    if (!valid(track)) return;
    Track& t = tracks_[size_t(track)];
    t.name = name;
    // Starting a running track again drops the earlier start time; units already reported stay and
    // count for the new measurement.
    t.t = now();
}

void Profiler::work(int32_t track, int32_t units) {
    if (valid(track)) tracks_[size_t(track)].acc += units;
}

void Profiler::stop(int32_t track) {
    if (!valid(track)) return;
    Track& t = tracks_[size_t(track)];
    // A negative start means "not running", so a replacement clock must not return negative times.
    if (t.t < 0) return;  // no measurement running
    const double elapsed = now() - t.t;
    t.t = -1;
    // The best is the smallest of all measurements, a 0 µs one included.
    if (t.q == 0 || elapsed < t.miin) t.miin = elapsed;
    if (elapsed > t.maax) t.maax = elapsed;
    t.tot += elapsed;
    ++t.q;
    // Times of 2000 and 4000 µs give 6000 / 2 = 3000, printed as 3 ms.
    t.moy = t.tot / t.q;
    if (t.acc >= 1) {
        // Sums rates, not units: 100 µs for 10 units and 100 µs for 50 add 10 + 2, which dump()
        // averages to 6 µs.
        t.perUnit += elapsed / t.acc;
        ++t.withUnits;
    }
    // Units belong to their own measurement: a total below 1 does not carry
    // into the next.
    t.acc = 0;
}

void Profiler::dump(int32_t track) {
    if (!valid(track)) {
        trace::put("profiler: no track " + plat::Str(int64_t(track)));
        return;
    }
    const Track& t = tracks_[size_t(track)];
    trace::put(">>>TRACK: " + t.name + " <<<");
    trace::put("      Moyenne (ms) : " + ms(t.moy));
    trace::put("      Pire      : " + ms(t.maax));
    trace::put("      Meilleure : " + ms(t.miin));
    // The average over the measurements that had units.
    if (t.perUnit > 0 && t.withUnits > 0) trace::put("  Par unités traitées : " + ms(t.perUnit / t.withUnits));
    trace::put("");
}
