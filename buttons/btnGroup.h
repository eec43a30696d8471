#pragma once
// A line of tool buttons laid out left to right with a fixed gap (margeX)
// and chosen spaces, placed in the area it draws into: left, centred or
// right (alignX 1, 2, 3) and top, centred or bottom (alignY 1, 2, 3), at
// the outer margins. A fixed part, marked once, keeps the buttons every
// view shows; a view puts its own behind it with fixedPartAdd. The group is
// no hit target; its buttons are found by their own hit colours. Drawing
// allocates nothing: the two surfaces and the transform are re-bound.
#include <cstdint>
#include <memory>
#include <string>

#include "buttons/btnTool.h"
#include "canvas/uiList.h"
#include "foundation/bGContext.h"

class btnGroup;
using btnGroupRef = std::shared_ptr<btnGroup>;

class btnGroup : public uiList {
public:
    bGraphicsRef BGF;
    bGraphicsRef BGV;
    bGContextRef ctxDraw;
    int32_t renduX = 0;
    int32_t renduY = 0;
    int32_t margeX = 0;
    int32_t margeY = 0;
    int32_t biggestHeight = 0;
    int32_t alignX = 0;
    int32_t outMargeX = 0;
    int32_t outMargeY = 0;
    int32_t alignY = 0;
    int32_t fixedPartX = 0;
    int32_t fixedPartTot = 0;

    btnGroup(int32_t gapX, int32_t gapY, int32_t alignX, int32_t alignY);
    static btnGroupRef make(int32_t gapX, int32_t gapY, int32_t alignX, int32_t alignY) {
        return std::make_shared<btnGroup>(gapX, gapY, alignX, alignY);
    }

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;

    virtual void newLine();
    // Places the button behind the last one and appends it. NilObjectException for nil.
    virtual void addButton(const btnToolRef& button);
    virtual btnToolRef createButton(const ActionnABLERef& responder, const std::string& kind, bool toggles,
                                    bool noGreyed, const std::string& iconName);
    virtual void addSpace(int32_t width);
    virtual int32_t height() const { return biggestHeight; }
    virtual int32_t width() const { return renduX; }
    virtual void setMarges(int32_t x, int32_t y);
    // The group's offsets in an area of that size.
    virtual void prepareCtx(int32_t areaWidth, int32_t areaHeight);
    virtual void fixedPartHere();
    virtual void fixedPartClean();
    // Cleans, then adds the list's tool buttons; any other entry is a space.
    virtual void fixedPartAdd(const uiListRef& list, int32_t space);
};
