#pragma once
// An outline made of Bezier vertices, flattened on request into a polygon of
// world coordinates (element 0 a placeholder, then x, y pairs) that the
// drawing surface outlines or fills.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/bPointplex.h"

class bGraphics;
class bShape;
using bShapeRef = std::shared_ptr<bShape>;

class bShape : public plat::Object {
public:
    std::vector<double> polygon;
    std::vector<bPointplexRef> lineTemp;  // rotated and scaled copies made by adjust
    std::vector<bPointplexRef> line;      // the vertices, shared with their makers
    double lastx = 0;
    double lasty = 0;
    double privStamp = 0;

    static bShapeRef make() { return std::make_shared<bShape>(); }
    virtual ~bShape() = default;

    // Rebuilds lineTemp and polygon: every vertex turned about the origin by
    // angle radians, then scaled; curved segments cut into steps.
    virtual void adjust(double angle, double scale, int32_t steps);
    virtual void adjust();
    virtual void adjust(double angle);
    virtual void adjust(double angle, double scale);
    // Empties line and polygon (placeholder included), not lineTemp.
    virtual void empty();
    // Appends the flattening of one curved segment from p1 to p2.
    virtual void calcCurve(const bPointplexRef& p1, const bPointplexRef& p2, double steps, bool close);
    // Adds the vertex object itself.
    virtual void append(const bPointplexRef& vertex);
    void addpoly(const bPoint& p);
    // Shifts the current polygon only; the next adjust drops the shift.
    virtual void moveTo(double dx, double dy);
    virtual void pointDraw(const std::shared_ptr<bGraphics>& g);
    // The command records the microsecond clock; the query (on a const
    // shape: std::as_const(shape).stamp()) reads it back.
    virtual void stamp();
    virtual double stamp() const;
    virtual void dump() const;
    virtual void dumpLine() const;
};
