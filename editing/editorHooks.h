#pragma once
// Calls from the editors into the application shell, set at start-up.
#include <functional>

#include "platform/gfx/MouseCursor.h"

namespace editorHooks {

// The application's text cursor (over text editors) and four-arrow cursor
// (over pictures being edited). Unset or answering nil: the platform's own
// drawn I-beam and four arrows.
extern std::function<plat::MouseCursorRef()> textCursor;
extern std::function<plat::MouseCursorRef()> fourArrowsCursor;

plat::MouseCursorRef callTextCursor();
plat::MouseCursorRef callFourArrowsCursor();

}  // namespace editorHooks
