#pragma once
// Calls from the canvas into higher layers, set by those layers at start-up.
// An unset hook does nothing (or answers nil).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/gfx/GraphicsFwd.h"
#include "platform/gfx/MouseCursor.h"

class bBitmap;
using bBitmapRef = std::shared_ptr<bBitmap>;

namespace uiHooks {

// The arrow cursor of the application's cursors (nil until they are loaded).
extern std::function<plat::MouseCursorRef()> arrowCursor;
// The pointing finger (over buttons and scroll bars), the open hand (over a
// scroll bar's thumb) and the dragging hand (while the thumb is dragged).
extern std::function<plat::MouseCursorRef()> fingerCursor;
extern std::function<plat::MouseCursorRef()> handCursor;
extern std::function<plat::MouseCursorRef()> draggingCursor;
// Called when the focused editor took a key or a wheel turn.
extern std::function<void()> obscureCursor;
// The internal clipboard takes over the system clipboard's content, unless
// the application put it there; called when a canvas gets the focus.
extern std::function<void()> getSystemClipboard;
// Saves the picture as a screenshot (flag 0) or copies it to the internal
// clipboard (any other flag).
extern std::function<void(const plat::PictureRef&, int32_t)> takeSnapShot;
// A picture of the application bitmap library by name, or nil.
extern std::function<bBitmapRef(const std::string&)> getAppBmp;
// The profiler's tracks (0 to 5).
extern std::function<void(int32_t, const std::string&)> profilerStart;
extern std::function<void(int32_t)> profilerStop;

// The same calls, doing nothing when the hook is unset.
plat::MouseCursorRef callArrowCursor();
plat::MouseCursorRef callFingerCursor();
plat::MouseCursorRef callHandCursor();
plat::MouseCursorRef callDraggingCursor();
void callObscureCursor();
void callGetSystemClipboard();
void callTakeSnapShot(const plat::PictureRef& picture, int32_t flag);
bBitmapRef callGetAppBmp(const std::string& name);
void callProfilerStart(int32_t track, const std::string& name);
void callProfilerStop(int32_t track);

}  // namespace uiHooks
