/*
 * Asks the application for a cursor and falls back to the platform's; each hook is tested first
 * because calling an empty std::function throws.
 */
#include "editing/editorHooks.h"

namespace editorHooks {

std::function<plat::MouseCursorRef()> textCursor;
std::function<plat::MouseCursorRef()> fourArrowsCursor;

plat::MouseCursorRef callTextCursor() {
    plat::MouseCursorRef c = textCursor ? textCursor() : nullptr;
    return c ? c : plat::MouseCursor::textBeam();
}

plat::MouseCursorRef callFourArrowsCursor() {
    plat::MouseCursorRef c = fourArrowsCursor ? fourArrowsCursor() : nullptr;
    return c ? c : plat::MouseCursor::fourArrows();
}

}  // namespace editorHooks
