#pragma once
// The two extents along a scroll bar's axis (the content, or world, and the
// visible part, in world units) and the thumb they give on a track of sDim
// pixels. The view fills it through worldChanged; the scroll bar moves the
// thumb by pixels and reads back the new visible start.
#include <cstdint>
#include <memory>

class scrollMetrics;
using scrollMetricsRef = std::shared_ptr<scrollMetrics>;

class scrollMetrics {
public:
    double wDim = 0;     // extent of the world on the axis
    double wStart = 0;   // start of the world
    double vDim = 0;     // extent of the visible part
    double vStart = 0;   // start of the visible part
    int32_t sDim = 0;    // track length in pixels
    int32_t tDim = 0;    // thumb length in pixels
    int32_t tStart = 0;  // thumb start in pixels, from the start of the track
    double factor = 0;   // pixels of track per world unit

    virtual ~scrollMetrics() = default;
    static scrollMetricsRef make() { return std::make_shared<scrollMetrics>(); }

    // Stores the four extents, then recalc.
    virtual void worldChanged(double wStart, double wDim, double vStart, double vDim);
    // Stores the track length, then recalc.
    virtual void scrollerChanged(int32_t trackLength);
    // The thumb from the extents, over the union of the world and the
    // visible part. Nothing changes while there is no extent (wDim 0, or an
    // empty union).
    virtual void recalc();
    // Moves the thumb by whole pixels, kept on the track, and the visible
    // start with it; answers the visible start. Before the first
    // calculation (factor 0) the thumb cannot move.
    virtual double moveThumbBy(int32_t pixels);
};
