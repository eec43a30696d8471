#pragma once
// Screenshots of a canvas (the file utilities' fileUtils::takeSnapShot): the
// developer console's snapshot command and the canvas's Shift-held popups
// (uiHooks::takeSnapShot, set at start-up) take them. They live here since
// they need the canvas; the rest of fileUtils is the store's
// (store/textHook.h, fileboxes/).
#include <functional>

#include "platform/gfx/GraphicsFwd.h"

namespace fileUtils {

// Saves the picture as "Screen NNNN.PNG" (the first free number from
// ui::snapshots up to 999) in the application's write folder and says so in a
// box, or, with toClipboard, hands a copy to clipboardPictureHook. No free
// name: the error beep, nothing saved.
void takeSnapShot(const plat::PictureRef& picture, bool toClipboard);
// Set by the clipboard layer at start-up.
extern std::function<bool(const plat::PictureRef&)> clipboardPictureHook;

}  // namespace fileUtils
