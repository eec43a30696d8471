#pragma once
// Bringing a kept place back: the document of the event's window activates
// the view of a context, with the transform, selection and editor selection
// an undo record kept. Nothing for an event of any other window.
#include "canvas/uiEvent.h"
#include "docframe/bVContext.h"
#include "docframe/undoKIV.h"

namespace kiv {

void doViewActivate(const uiEventRef& ev, const undoKIVRef& record);
void doViewActivate(const uiEventRef& ev, const bVContextRef& context);

}  // namespace kiv
