#pragma once
// A picture of the application's bitmap library placed at a point of a
// drawing surface, with an inset clickable area. Sprites that show pictures
// hold these and call draw from their own drawing.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/bColor.h"
#include "foundation/bGraphics.h"
#include "foundation/bPoint.h"
#include "store/pBitmap.h"

class uiEvent;
class uiBitmap;
using uiBitmapRef = std::shared_ptr<uiBitmap>;

class uiBitmap : public pBitmap {
public:
    int32_t privH = 0;
    bPointRef privLoc = bPoint::make();
    int32_t privW = 0;
    int32_t privX = 0;
    int32_t privY = 0;
    int32_t inset = 0;
    // The point of the picture, from its top-left corner, that sits on the
    // location; none centres the picture. Takes effect at the next moveTo.
    bPointRef regPoint;

    // The library picture of that name (shared, not copied; none when the
    // library has none), placed at the point when one is given.
    uiBitmap(const std::string& name, const bPointRef& point, int32_t inset);
    static uiBitmapRef make(const std::string& name, const bPointRef& point = nullptr, int32_t inset = 0) {
        return std::make_shared<uiBitmap>(name, point, inset);
    }

    // The picture on the view surface at (left, top), its clickable area in the
    // hit colour on the hit surface. Either surface may be none.
    virtual void draw(const std::shared_ptr<uiEvent>& event, const bGraphicsRef& view, const bGraphicsRef& hit,
                      const bColorRef& hitColour);
    // The location object itself.
    const bPointRef& loc() const { return privLoc; }
    virtual void moveTo(int32_t x, int32_t y);
    virtual void moveBy(int32_t dx, int32_t dy);
    int32_t width() const { return privW; }
    int32_t height() const { return privH; }
    int32_t top() const { return privY; }
    int32_t left() const { return privX; }

    void ajustWH();
    void ajustXY();
};
