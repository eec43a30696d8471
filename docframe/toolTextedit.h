#pragma once
// The text-edit tool: a click into an object's text selects that object
// alone, gives the keyboard focus to its editor and hands the press on to
// it (caret placement, Shift extends); a click where there is nothing to
// edit clears the selection and the focus. The pointer is the text cursor.
#include "canvas/uiSprite.h"
#include "foundation/bGContext.h"
#include "foundation/bPoint.h"

class toolTextedit : public uiSprite {
public:
    toolTextedit();

    bool mouseDown(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseMove(const uiEventRef& ev) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseUpDouble(const uiEventRef& pressEvent, const uiEventRef& current) override;

    bGContextRef ctx;  // unused
    bPointRef xy;      // unused
};
