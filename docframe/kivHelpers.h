#pragma once
// The style toggles of the Style menu and two helpers of object lists.
#include <string>

#include "canvas/uiEvent.h"
#include "docframe/kivList.h"
#include "foundation/bRect.h"
#include "foundation/someParams.h"
#include "store/ddArray.h"

namespace kiv {

// The style request every toggle reuses; made empty at start-up.
extern someParamsRef styleQuery;

// Inverts one Boolean style key ("bold", "italic", "underline") of what the
// current view of the event's canvas reports, and hands the whole style back.
// Nothing when the canvas shows no document view.
void toggleSomeStyle(const uiEventRef& ev, const std::string& key);
// The same, with bold, italic and underline all set to false.
void toggleNoStyle(const uiEventRef& ev);

// Refills the stored list with the identifier numbers of the list's objects,
// in order. keep false leaves objects without an identifier out; keep true
// writes 0 for them.
void fillIDlist(const ddArrayRef& ids, const kivListRef& objects, bool keep);
// The smallest rectangle around the objects' bounds; undefined for none.
bRectRef getMinBoundsOf(const kivListRef& objects);

}  // namespace kiv
