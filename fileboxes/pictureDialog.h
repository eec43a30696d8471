#pragma once
// The picture open dialog: a chosen picture file of any format the platform
// reads (JPEG, GIF, TIFF, PNG, BMP, ...; the old Mac PICT format cannot be
// read here), as a 32-bit picture without mask, turned upright as its
// orientation says, within the platform's size limits; its PNG form is
// started on a worker at once, so that the next save need not encode it.
#include <vector>

#include "platform/gfx/GraphicsFwd.h"
#include "platform/gui/FileDialogs.h"

namespace fileUtils {

// Null when the dialog is cancelled; a file that is not a picture, is
// damaged or too large gets the read-error box with that reason, and null.
plat::PictureRef GetPictureDiaBox();
// The dialog's filters: every readable picture first, then one per common
// format that can be read here.
std::vector<plat::FileTypeFilter> pictureFileFilters();

}  // namespace fileUtils
