#pragma once
// A picture saved as a PNG file, with the write-error box shown when it
// cannot be written.
#include "platform/gfx/GraphicsFwd.h"
#include "platform/io/FolderItem.h"

namespace fileUtils {

// The store's saveAsPNG (store/pngCodec.h); a file that could not be written
// gets the write-error box with its reason. False when nothing was written.
bool saveAsPNG(const plat::FolderItem& file, const plat::PictureRef& picture, double gamma);

}  // namespace fileUtils
