#include "canvas/scrollMetrics.h"

#include <algorithm>

#include "platform/core/Numbers.h"

void scrollMetrics::worldChanged(double ws, double wd, double vs, double vd) {
    wStart = ws;
    wDim = wd;
    vStart = vs;
    vDim = vd;
    recalc();
}

void scrollMetrics::scrollerChanged(int32_t trackLength) {
    sDim = trackLength;
    recalc();
}

void scrollMetrics::recalc() {
    if (wDim == 0) return;
    const double lo = vStart < wStart ? vStart : wStart;
    const double hi = std::max(wStart + wDim, vStart + vDim);
    if (!(hi > lo)) return;  // no range to show (a negative extent)
    factor = sDim / (hi - lo);
    tStart = plat::RoundInt((vStart - lo) * factor);
    tDim = plat::RoundInt(vDim * factor);
}

double scrollMetrics::moveThumbBy(int32_t pixels) {
    if (factor == 0) return vStart;
    int64_t t = int64_t(tStart) + pixels;
    t = std::min<int64_t>(t, int64_t(sDim) - tDim);
    t = std::max<int64_t>(t, 0);
    if (t != tStart) {
        // At either end of the track the view stands at that end of the
        // range exactly, whatever the rounding of the thumb on the way.
        const double lo = std::min(vStart, wStart), hi = std::max(wStart + wDim, vStart + vDim);
        if (t == 0)
            vStart = lo;
        else if (t == int64_t(sDim) - tDim)
            vStart = hi - vDim;
        else
            vStart += double(t - tStart) / factor;
        recalc();
    }
    return vStart;
}
