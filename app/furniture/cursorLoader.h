#pragma once
// Loads the program's cursors (canvas/theCursorUTILS.h) once at start-up,
// from the folder "cursors" beside the application: one picture a cursor,
// named after it, and "hotspots.tsv", the table of their hot spots.
#include <cstdint>
#include <string>

#include "platform/io/FolderItem.h"
#include "platform/gfx/MouseCursor.h"

namespace plat {
class Window;
}

namespace theCursorUTILS {

// Fills the 32 cursor values, in their order; a cursor whose picture or
// hot-spot row is missing stays nil. Writes "ERROR? cursLinkToBuggyResource...."
// to the trace when the pointing finger is missing; nothing else is reported.
void cursLinkToBuggyRessource();
// The same from another folder (tests).
void cursLinkToBuggyRessource(const plat::FolderItem& folder);

// The cursor to hand to a canvas: the loaded value of that name, else the
// platform's own drawn fallback for it (the arrow for any other name).
plat::MouseCursorRef cursorOrFallback(const std::string& name);

}  // namespace theCursorUTILS

namespace winMisc {

// The operating system's mark of unsaved changes on the window.
void MarkAsModified(plat::Window* window, bool modified);
// These two do nothing on this system: the cursor stays, the events wait.
void ObscureCursor();
void AppdoEvents(int32_t ignored);

}  // namespace winMisc
