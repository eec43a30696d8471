#pragma once
// Pictures to and from PNG data and PNG files. A gamma below -1 asks for the
// component's default (0.0); any other is narrowed to single precision. The
// component ignores it.
#include <string>

#include "platform/gfx/GraphicsFwd.h"
#include "platform/io/FolderItem.h"

namespace fileUtils {

float pngGamma(double gamma);
// The decoded picture (with its mask when mask is set and the PNG has
// transparency), or null when the data is not a PNG.
plat::PictureRef strpng2picture(const std::string& png, bool mask, double gamma);
// PNG data, or "" (with a trace line) when the picture cannot be encoded.
std::string picture2strpng(const plat::PictureRef& picture, double gamma);
// Null when the file cannot be opened (its LastErrorCode says why) or is no PNG.
plat::PictureRef openAsPNG(const plat::FolderItem& file, bool mask, double gamma);
// Writes the PNG in place of the file, or creates it, through a temporary
// file and one rename (plat::writeWholeFile: a read-only file, a folder or a
// device is refused, a link is followed); false when nothing was written.
// A file that could not be written gives the reason its write-error box
// tells (fileMessages) in failure; a picture that cannot be encoded leaves
// failure empty (the trace says why).
bool saveAsPNG(const plat::FolderItem& file, const plat::PictureRef& picture, double gamma, std::string& failure);

}  // namespace fileUtils
