#pragma once
// The framework's picture reader: a picture file of any format Qt reads
// (PNG, JPEG, GIF, BMP, ... ; TIFF and WebP with Qt's image-format
// plug-ins), and HEIF photos (HEIC) through libheif. PICT, the old Mac
// picture format, has no reader on this platform.
#include <string>
#include <vector>

#include "platform/io/FolderItem.h"
#include "platform/gfx/GraphicsFwd.h"
#include "platform/gfx/Picture.h"

namespace plat {

// The file name extensions of the formats that can be read here, in lower
// case without the dot ("png", "jpg", "jpeg", "gif", "tif", ...).
std::vector<std::string> readablePictureExtensions();

// A 32-bit picture of the file; an alpha channel becomes its mask. It is
// turned as the file's orientation (EXIF: a phone's photo) says; one past
// Picture's limits is read at the largest size within them, keeping its
// shape (madeSmaller is then set). No picture for a file that cannot be read
// or decoded, or one far past those limits: the refusal says which. An SVG
// file's picture keeps the drawing as its vector source.
PictureRead OpenPictureFile(const FolderItem& file);

// Gives the picture the drawing of that SVG file (Picture::setVectorSource):
// drawn on a dense screen, the picture is rendered from it. False when the
// file cannot be read or is not an SVG document.
bool attachPictureDrawing(const PictureRef& picture, const FolderItem& svgFile);

}  // namespace plat
