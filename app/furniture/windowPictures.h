#pragma once
// The pictures of the splash and progress windows, read from the folder
// "windows" beside the application the first time they are asked for and
// kept for the run. A picture that cannot be read is nil and is asked for
// again at the next call.
#include "platform/gfx/GraphicsFwd.h"

namespace globApp {

// The credits (400 x 290), the splash (400 x 290) and the progress picture
// (368 x 98).
plat::PictureRef generiquePic();
plat::PictureRef splashPic();
plat::PictureRef progressPic();
// Forgets the kept pictures (tests change the application's folder).
void forgetWindowPictures();

}  // namespace globApp
