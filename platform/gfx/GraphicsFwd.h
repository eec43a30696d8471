#pragma once
// Forward declarations of the framework's drawing classes, for headers that
// only pass them around. Graphics.h and Picture.h define them.
#include <memory>

namespace plat {
class Graphics;
class Picture;
using GraphicsRef = std::shared_ptr<Graphics>;
using PictureRef = std::shared_ptr<Picture>;
}  // namespace plat
