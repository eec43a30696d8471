/*
 * Stands in for another sprite, its tool: a press here becomes a press on the tool.
 */
#include "buttons/btnHandOverToTool.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiHooks.h"
#include "platform/core/Exceptions.h"

btnHandOverToTool::btnHandOverToTool(const uiSpriteRef& owner, const uiSpriteRef& t) {
    plat::require(t);
    active();
    resp = owner;
    tool = t;
}

bool btnHandOverToTool::mouseDown(const uiEventRef& ev) {
    plat::require(ev);
    // The event is readdressed before the tool handles it.
    ev->target = tool;
    // The owner is held weakly, so this is null once it is gone.
    ev->sp = resp.lock();
    return tool->mouseDown(ev);
}

void btnHandOverToTool::mouseEnter(const uiEventRef& ev) {
    if (ev && ev->stage) ev->stage->cursor(uiHooks::callArrowCursor());
}
