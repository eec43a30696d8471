/*
 * Holds the functions that higher layers plug into the canvas, with a guarded caller for each. The
 * variables start empty, and calling an empty std::function throws std::bad_function_call, so each
 * caller tests its hook before using it.
 */
#include "canvas/uiHooks.h"

namespace uiHooks {

std::function<plat::MouseCursorRef()> arrowCursor;
std::function<plat::MouseCursorRef()> fingerCursor;
std::function<plat::MouseCursorRef()> handCursor;
std::function<plat::MouseCursorRef()> draggingCursor;
std::function<void()> obscureCursor;
std::function<void()> getSystemClipboard;
std::function<void(const plat::PictureRef&, int32_t)> takeSnapShot;
std::function<bBitmapRef(const std::string&)> getAppBmp;
std::function<void(int32_t, const std::string&)> profilerStart;
std::function<void(int32_t)> profilerStop;

// Nil means either that no hook is set or that the hook itself answered nil; the caller cannot
// tell which and must be ready for both.
plat::MouseCursorRef callArrowCursor() { return arrowCursor ? arrowCursor() : nullptr; }
plat::MouseCursorRef callFingerCursor() { return fingerCursor ? fingerCursor() : nullptr; }
plat::MouseCursorRef callHandCursor() { return handCursor ? handCursor() : nullptr; }
plat::MouseCursorRef callDraggingCursor() { return draggingCursor ? draggingCursor() : nullptr; }
void callObscureCursor() {
    if (obscureCursor) obscureCursor();
}
void callGetSystemClipboard() {
    if (getSystemClipboard) getSystemClipboard();
}
void callTakeSnapShot(const plat::PictureRef& picture, int32_t flag) {
    if (takeSnapShot) takeSnapShot(picture, flag);
}
bBitmapRef callGetAppBmp(const std::string& name) { return getAppBmp ? getAppBmp(name) : nullptr; }
void callProfilerStart(int32_t track, const std::string& name) {
    if (profilerStart) profilerStart(track, name);
}
void callProfilerStop(int32_t track) {
    if (profilerStop) profilerStop(track);
}

}  // namespace uiHooks
