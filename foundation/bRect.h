#pragma once
// An axis-aligned rectangle in world units with an optional registration
// point (an anchor given as an offset from the origin). It may be undefined:
// holding no area yet, the start of a running union. All four edges count as
// inside for containment and intersection.
#include <memory>
#include <string>

#include "foundation/bPoint.h"

class bRect;
using bRectRef = std::shared_ptr<bRect>;

class bRect : public plat::Object {
public:
    bool unDef = true;
    bPointRef xy;   // origin: left and top edges
    bPointRef wh;   // size
    bPointRef reg;  // registration point, absent until first set

    // Undefined rectangle at (0, 0) of size 0 x 0.
    bRect();
    // Normalised, defined.
    bRect(double px, double py, double pw, double ph);
    // Holds the two point objects themselves (see encapsulate).
    bRect(const bPointRef& origin, const bPointRef& size);

    static bRectRef make() { return std::make_shared<bRect>(); }
    static bRectRef make(double px, double py, double pw, double ph) {
        return std::make_shared<bRect>(px, py, pw, ph);
    }

    // Takes the caller's point objects as origin and size (absent ones are
    // replaced by new points and leave the rectangle undefined), then normalises.
    virtual void encapsulate(const bPointRef& origin, const bPointRef& size);
    // Copies flag, origin and size (not the registration point); nil is ignored.
    virtual void becomes(const bRectRef& other);
    virtual void becomes(const bPointRef& origin, const bPointRef& size);
    // Sets the four values as given; defined; not normalised.
    virtual void becomes(double px, double py, double pw, double ph);
    // Undefined, origin and size (0, 0); the registration point is kept.
    virtual void empty();
    bool undefined() const { return unDef; }

    double x() const { return xy->x; }
    double y() const { return xy->y; }
    double w() const { return wh->x; }
    double h() const { return wh->y; }
    void setX(double v) { xy->x = v; }
    void setY(double v) { xy->y = v; }
    void setW(double v) { wh->x = v; }
    void setH(double v) { wh->y = v; }
    double centerX() const { return x() + w() / 2; }
    double centerY() const { return y() + h() / 2; }

    virtual void addXY(double px, double py);
    virtual void addPoint(const bPointRef& p);
    virtual void addPtDim(const bPointRef& p, const bPointRef& size);
    virtual void addRect(const bRectRef& other);
    virtual void inflateXY(double dx, double dy);
    virtual void moveXY(double dx, double dy);
    virtual void normalize();

    virtual bool contains(double px, double py);
    virtual bool contains(const bPointRef& p);
    virtual bool contains(const bRectRef& other);
    virtual bool intersects(const bRectRef& other);

    // Operations answering a point fill the one passed, or a new one when none is.
    bPointRef center(bPointRef p = nullptr) const;
    void setCenter(const bPointRef& p);
    // Corners: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
    bPointRef corner(int n, bPointRef p = nullptr) const;
    void setCorner(int n, const bPointRef& p);
    void setCornerLimit(int n, double minW, double minH, const bPointRef& p);
    bPointRef regPt(bPointRef p = nullptr) const;
    void setRegPt(const bPointRef& p);
    bPointRef loc(bPointRef p = nullptr) const;
    void setLoc(const bPointRef& p);

    // "[ rect is undefined? ]" or "[xy:x,y wh:w,h]".
    virtual std::string toStr() const;
};
